/*
 * Brings the program up in a fixed order: resources and translations before the form is built, and
 * the icon's hook before the form is shown.
 */
#include "ui/Application.h"

#include "platform/qt/QtTranslations.h"
#include "resources/KorvenaResources.h"
#include "ui/ApplicationIcon.h"
#include "ui/uMain.h"

#include <QApplication>

void SetUpApplication() {
    LoadKorvenaResources();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.korvena.Korvena"));
    InstallQtTranslations();
}

std::unique_ptr<TForm1> StartProgram() {
    SetUpApplication();
    auto form = std::make_unique<TForm1>();
    SetApplicationIconOnceShown(*form);
    form->show();
    return form;
}
