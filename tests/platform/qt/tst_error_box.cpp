// Built as "KORVENA_Error.Box" so that the title rule has a dot and capitals to work on.

#include "ModalDialogs.h"
#include "platform/ConvertError.h"
#include "platform/Cp1251.h"
#include "platform/qt/ErrorBox.h"
#include "platform/qt/PlatformErrors.h"

#include <QMessageBox>
#include <QtTest>

#include <stdexcept>

// The first tests take the text rules one at a time: the title, the final full stop and the text
// of an error. The last two run RunGuarded, where these rules meet in one message box.
class TestErrorBox : public QObject {
    Q_OBJECT

private slots:
    // The name is cut at its first dot, which leaves "KORVENA_Error"; then the first letter stays
    // a capital and the others become small.
    void titleIsTheFileNameUpToItsFirstDot() { QCOMPARE(ApplicationTitle(), "Korvena_error"); }

    // The rule goes by character order, not by punctuation: a stop is added when the last
    // character comes after '.' in the code table. So '/' (47) gets one, while '.' (46), '-' (45),
    // ')' (41) and '!' (33) do not. An empty message stays empty.
    void fullStop_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");
        QTest::newRow("letter") << "'-' is not a valid integer value"
                                << "'-' is not a valid integer value.";
        QTest::newRow("Cyrillic letter") << "Ошибка"
                                         << "Ошибка.";
        QTest::newRow("digit") << "code 5"
                               << "code 5.";
        QTest::newRow("slash, just above the stop") << "C:/"
                                                    << "C:/.";
        QTest::newRow("full stop") << "Done."
                                   << "Done.";
        QTest::newRow("minus, just below the stop") << "a -"
                                                    << "a -";
        QTest::newRow("exclamation mark") << "Stop!"
                                          << "Stop!";
        QTest::newRow("closing parenthesis") << "(none)"
                                             << "(none)";
        QTest::newRow("empty") << ""
                               << "";
    }

    void fullStop() {
        QFETCH(QString, message);
        QFETCH(QString, expected);
        QCOMPARE(WithFullStop(message), expected);
    }

    void messageOfEachKindOfError() {
        // The error carries its text in code page 1251, so MessageOf has to turn it back into
        // Unicode; the Cyrillic letter shows whether it did.
        QCOMPARE(MessageOf(EConvertError(cp1251::FromUtf8("'ж' is not a valid integer value").value())),
                 "'ж' is not a valid integer value");
        QCOMPARE(MessageOf(EWriteError("Stream write error")), "Stream write error");
        QCOMPARE(MessageOf(std::runtime_error("plain")), "plain");
    }

    // The box is shown before the guard returns, and what the handler did before its error stays.
    void guardShowsTheBoxAndGoesOn() {
        SeenMessageBox seen;
        // Must come before RunGuarded, which does not return until the box is closed.
        CloseNextMessageBox(seen);
        int stepsDone = 0;
        RunGuarded(nullptr, [&stepsDone] {
            ++stepsDone;
            throw EConvertError("'-' is not a valid integer value");
        });
        QCOMPARE(stepsDone, 1);
        QVERIFY(seen.seen);
        QCOMPARE(seen.caption, "Korvena_error");
        // The thrown text had no full stop; the box adds it by the rule tested above.
        QCOMPARE(seen.text, "'-' is not a valid integer value.");
        QCOMPARE(seen.icon, int(QMessageBox::Critical));
        QCOMPARE(seen.buttons, QStringList{"OK"});
    }

    void guardShowsNothingWithoutAnError() {
        UnexpectedModalWatchdog watchdog;
        int runs = 0;
        RunGuarded(nullptr, [&runs] { ++runs; });
        // Runs the event loop for a while, so that a box opened late would still be noticed by the
        // watchdog.
        QTest::qWait(100);
        QCOMPARE(runs, 1);
        QVERIFY(!watchdog.sawUnexpectedModal());
    }
};

QTEST_MAIN(TestErrorBox)
#include "tst_error_box.moc"
