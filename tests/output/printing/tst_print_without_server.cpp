// The print command through the main window on a desk whose print server cannot be reached: the
// window tells so in Russian, like the rest of it.
#include "ModalDialogs.h"
#include "WindowFixture.h"
#include "platform/qt/ErrorBox.h"
#include "ui/uMain.h"

#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestPrintWithoutServer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(home_.isValid());
        // A socket no scheduler listens on; CUPS reads the variable at the first print.
        qputenv("CUPS_SERVER", home_.filePath("cups.sock").toUtf8());
    }
    void init() { window_.start(); }
    void cleanup() { window_.finish(); }

    void printShowsInRussianThatTheServerCannotBeReached() {
        SeenMessageBox box;
        CloseNextMessageBox(box);
        QTest::mouseClick(window_.form()->Button2, Qt::LeftButton);

        QVERIFY(box.seen);
        QCOMPARE(box.caption, ApplicationTitle());
        QCOMPARE(box.icon, int(QMessageBox::Critical));
        const QRegularExpression russian("^Сервер печати «" + QRegularExpression::escape(home_.filePath("cups.sock")) +
                                         "» недоступен: ошибка CUPS \\d+\\.$");
        QVERIFY2(russian.match(box.text).hasMatch(), qPrintable(box.text));
    }

private:
    QTemporaryDir home_;
    WindowFixture window_;
};

QTEST_MAIN(TestPrintWithoutServer)
#include "tst_print_without_server.moc"
