/*
 * Saves texts through SaveResultsFile into a temporary folder, then compares the bytes on disk
 * and, where saving must fail, the exception's message. The text comes from a QPlainTextEdit, as
 * toPlainText gives it, or straight from a data table. The tests share one folder path, which
 * cleanup empties after each run, so the checks of what the folder holds see nothing from an
 * earlier test or row.
 */
#include "SavedFiles.h"
#include "Typing.h"
#include "calc/DoorSet.h"
#include "calc/OrderInputs.h"
#include "calc/Report.h"
#include "output/ResultsFile.h"
#include "platform/qt/Cp1251Text.h"
#include "platform/qt/PlatformErrors.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include <cerrno>

class TestResultsFile : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(folder_.isValid()); }
    // removeRecursively deletes the folder itself too, so mkpath has to make it again at the same
    // path for the next run.
    void cleanup() { QVERIFY(QDir(folder_.path()).removeRecursively() && QDir().mkpath(folder_.path())); }

    void reportInTheBoxIsSavedByteForByte_data() {
        QTest::addColumn<bool>("lastLineEnd");
        QTest::newRow("box holding the report's last line end") << true;
        QTest::newRow("box showing just the report's lines") << false;
    }

    void reportInTheBoxIsSavedByteForByte() {
        QFETCH(bool, lastLineEnd);
        const QByteArray report = DefaultReportBytes();
        QPlainTextEdit box;
        // The report ends in CR LF. Chopping those two characters leaves a text without a last
        // line end, which saving must then add; chopping none leaves it there, and saving must not
        // add a second.
        box.setPlainText(FromCp1251(report.toStdString()).chopped(lastLineEnd ? 0 : 2));
        const QString path = folder_.filePath("report.txt");

        SaveResultsFile(path, box.toPlainText());

        const QByteArray saved = Contents(path);
        // The expected report comes from a helper, so the first line is also held against fixed
        // bytes that depend on no conversion function.
        QVERIFY(saved.startsWith(QByteArray::fromHex("C8D1D5CEC4CDDBC520C4C0CDCDDBC50D0A")));
        QVERIFY(saved.endsWith("\r\n"));
        QCOMPARE(saved, report);
    }

    void lineEnds_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // No text gives a file of zero bytes, whereas the single "\n" further down counts as one
        // empty line and gives CR LF.
        QTest::newRow("empty box") << QString() << QByteArray();
        QTest::newRow("last line without a line end") << QStringLiteral("a") << QByteArray("a\r\n");
        QTest::newRow("last line with a line end") << QStringLiteral("a\n") << QByteArray("a\r\n");
        QTest::newRow("one empty line") << QStringLiteral("\n") << QByteArray("\r\n");
        // Four line ends go in and four come out: the last "\n" closes the empty fourth line and
        // does not open a fifth.
        QTest::newRow("blank lines") << QStringLiteral("a\n\nb\n\n") << QByteArray("a\r\n\r\nb\r\n\r\n");
        QTest::newRow("paragraph separator") << QStringLiteral("a\u2029b") << QByteArray("a\r\nb\r\n");
        QTest::newRow("pasted line separator") << QStringLiteral("a\u2028b") << QByteArray("a\r\nb\r\n");
        QTest::newRow("CR LF not doubled") << QStringLiteral("a\r\nb\r\n") << QByteArray("a\r\nb\r\n");
        // Six characters become six bytes, one each, followed by the added 0D 0A. The no-break
        // space must stay A0 and not turn into a plain space, 20.
        QTest::newRow("Windows-1251 letters and signs")
            << QStringLiteral("Ёё №€\u00A0") << QByteArray::fromHex("A8B820B988A00D0A");
    }

    void lineEnds() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        const QString path = folder_.filePath("r.txt");
        SaveResultsFile(path, text);
        // Checked apart from the bytes, because the row for an empty box expects no content and so
        // could not show by content that a file was made.
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(Contents(path), bytes);
    }

    void replacesALongerFileWithoutQuestionOrTrace() {
        const QString path = folder_.filePath("old.txt");
        // The old file is far longer than the seven bytes that replace it, so writing over its
        // start without shortening it would leave a tail of "x".
        WriteFile(path, QByteArray(10000, 'x'));
        SaveResultsFile(path, QStringLiteral("Итого\n"));
        QCOMPARE(Contents(path), QByteArray::fromHex("C8F2EEE3EE0D0A"));
        // A temporary or backup file left beside the target would show up here as a second entry.
        QCOMPARE(Entries(folder_.path()), QStringList{"old.txt"});
    }

    // Wrapping belongs to the layout and must not reach the file. The box is narrow and really
    // shown so that its 264 typed characters are laid out over several lines while remaining one
    // block.
    void wrappedLineStaysOneLine() {
        QPlainTextEdit box;
        box.resize(160, 120);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QString typed = QStringLiteral("Примечание заказчика: ").repeated(12);
        TypeText(&box, typed);
        // Without this the test could pass on a line that never wrapped and would prove nothing.
        QVERIFY2(box.document()->firstBlock().layout()->lineCount() > 1, "the box should wrap the line");

        const QString path = folder_.filePath("typed.txt");
        SaveResultsFile(path, box.toPlainText());
        // The result can be dereferenced unchecked because the Cyrillic letters, colon and spaces
        // typed here exist in Windows-1251.
        QCOMPARE(Contents(path), QByteArray::fromStdString(*ToCp1251IfWritable(typed)) + "\r\n");
    }

    void refusesACharacterWindows1251Lacks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("check mark") << QStringLiteral("Итого\nДвери 2\nГотово ✓\n")
                                    << QStringLiteral(
                                           "The character \"✓\" (U+2713) in line 3 cannot be saved in Windows-1251");
        // Two characters are missing from the code page here; the message names the first of them.
        QTest::newRow("Chinese") << QStringLiteral("门 и 窗")
                                 << QStringLiteral(
                                        "The character \"门\" (U+95E8) in line 1 cannot be saved in Windows-1251");
        QTest::newRow("outside the BMP, after a paragraph separator")
            << QStringLiteral("a\u2029b 😀")
            << QStringLiteral("The character \"😀\" (U+1F600) in line 2 cannot be saved in Windows-1251");
    }

    void refusesACharacterWindows1251Lacks() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        const QString path = folder_.filePath("kept.txt");
        WriteFile(path, "old content");
        try {
            SaveResultsFile(path, text);
            QFAIL("saved a character Windows-1251 lacks");
        } catch (const EPlatformError& error) {
            QCOMPARE(error.message(), message);
        }
        // A refusal must leave the target as it was, so the old file may not be emptied before the
        // text is known to be writable.
        QCOMPARE(Contents(path), QByteArray("old content"));
        QCOMPARE(Entries(folder_.path()), QStringList{"kept.txt"});
    }

    void cannotCreate_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("error");
        QTest::newRow("folder that does not exist") << QStringLiteral("missing/r.txt") << ENOENT;
        QTest::newRow("folder of that name") << QStringLiteral("taken.txt") << EISDIR;
    }

    void cannotCreate() {
        QFETCH(QString, name);
        QFETCH(int, error);
        // Made for both rows, so the checks at the end are the same: this folder stays, stays
        // empty, and gets no neighbour such as "missing".
        QVERIFY(QDir(folder_.path()).mkdir("taken.txt"));
        const QString path = folder_.filePath(name);
        try {
            SaveResultsFile(path, QStringLiteral("Итого\n"));
            QFAIL("saved where no file can be created");
        } catch (const EFCreateError& failure) {
            // The system's text for the error is built with qt_error_string, so the comparison
            // does not depend on the language it is given in.
            QCOMPARE(failure.message(),
                     QStringLiteral("Cannot create file \"%1\". %2").arg(path, qt_error_string(error)));
        }
        QCOMPARE(Entries(folder_.path()), QStringList{"taken.txt"});
        QCOMPARE(Entries(folder_.filePath("taken.txt")), QStringList());
    }

private:
    QTemporaryDir folder_;
};

QTEST_MAIN(TestResultsFile)
#include "tst_results_file.moc"
