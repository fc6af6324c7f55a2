/*
 * Opens the save dialog under a Russian locale and checks that its buttons carry Russian texts.
 */
#include "ModalDialogs.h"
#include "output/SaveDialog.h"
#include "platform/qt/QtTranslations.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLocale>
#include <QtTest>

class TestQtTranslations : public QObject {
    Q_OBJECT

private slots:
    void russianDesktopGetsRussianButtons() {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        InstallQtTranslations();
        TSaveDialog saveDialog;
        QStringList buttons;
        // Set up before execute, which waits until the dialog is closed; reject at the end of the
        // callback closes it.
        WhenModalAppears([&](QWidget* dialog) {
            for (QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons())
                buttons << button->text().remove(u'&');
            qobject_cast<QDialog*>(dialog)->reject();
        });
        saveDialog.execute(nullptr);
        // The order of the buttons differs between desktops, so they are compared sorted.
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"Отмена", "Сохранить"}));
    }
};

QTEST_MAIN(TestQtTranslations)
#include "tst_qt_translations.moc"
