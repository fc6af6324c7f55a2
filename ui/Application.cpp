#include "ui/Application.h"

#include "platform/qt/QtTranslations.h"
#include "resources/KorvenaResources.h"
#include "ui/uMain.h"

#include <QApplication>
#include <QIcon>

void SetUpApplication() {
    LoadKorvenaResources();
    QIcon icon;
    for (const int size : {16, 32, 48, 256})
        icon.addFile(QStringLiteral(":/icons/korvena-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.korvena.Korvena"));
    InstallQtTranslations();
}

std::unique_ptr<TForm1> StartProgram() {
    SetUpApplication();
    auto form = std::make_unique<TForm1>();
    Form1 = form.get();
    form->show();
    return form;
}
