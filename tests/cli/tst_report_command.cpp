/*
 * Runs korvena-report as a separate process and compares its output, messages and exit code byte
 * for byte. The expected reports are built in the test process by the same calculation code, so
 * the tables check how arguments are read and text is written, while one test pins literal bytes
 * of the result. Reports are made in Windows-1251 and converted for the default UTF-8 output. Two
 * tests leave the common path: one hands raw bytes straight to the parser, the other sends output
 * to a device that cannot take it.
 */
#include "ProgramRun.h"
#include "calc/DoorSet.h"
#include "calc/OrderInputs.h"
#include "calc/PriceList.h"
#include "calc/Report.h"
#include "cli/report/ReportCommand.h"
#include "platform/Cp1251.h"

#include <QtTest>

namespace {

using Run = ProgramRun;

Run RunReport(const QStringList& arguments) {
    return RunProgram(REPORT_COMMAND, arguments);
}

// The sizes are texts and not numbers because the order is read from what was typed: " 120",
// "$9C4" and even an empty width go through ReadOrder as they are. The result is in Windows-1251.
QByteArray ReportFor(std::string_view profile, bool shlegel, const char* width, const char* height, const char* doors,
                     const char* middle, int fill) {
    const TOrderParams order = ReadOrder({std::string(profile), shlegel, width, height, doors, middle, fill});
    return QByteArray::fromStdString(BuildReport(order, CalculateDoorSet(order)));
}

// Turns an expected report into what the program prints by default; the windows-1251 row below
// uses ReportFor without it.
QByteArray Utf8(const QByteArray& windows1251) {
    return QByteArray::fromStdString(cp1251::ToUtf8(windows1251.toStdString()));
}

}  // namespace

class TestReportCommand : public QObject {
    Q_OBJECT

private slots:
    void printsTheReport_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("report");
        // The values that apply when no option is given: profile Н, no --schlegel, 1200 by 2500,
        // two doors, no middle frames, fill 4. A change of any default shows in the first row.
        const QByteArray standard = Utf8(ReportFor(kProfileH, false, "1200", "2500", "2", "0", 4));
        QTest::newRow("defaults") << QStringList{} << standard;
        // Latin H and Cyrillic Н look alike but are different characters; both have to select the
        // same profile.
        QTest::newRow("Latin H") << QStringList{"--profile", "H"} << standard;
        QTest::newRow("full profile name") << QStringList{"--profile=Профиль Н"} << standard;
        // Mixes "--name value" with "--name=value", so both forms are covered in one command line,
        // with each value differing from its default.
        QTest::newRow("every option") << QStringList{"--profile", "С",    "--schlegel",
                                                     "--width",   "1600", "--height=2400",
                                                     "--doors",   "3",    "--middle-frames=2",
                                                     "--fill",    "10"}
                                      << Utf8(ReportFor(kProfileS, true, "1600", "2400", "3", "2", 10));
        // Fill is given twice, 8 and then 4, and the report is the one for 4: a repeated option
        // replaces the earlier value and is no error.
        QTest::newRow("Latin C, last value wins") << QStringList{"--profile=C", "--fill=8", "--fill", "4"}
                                                  << Utf8(ReportFor(kProfileS, false, "1200", "2500", "2", "0", 4));
        QTest::newRow("negative width after =")
            << QStringList{"--width=-5"} << Utf8(ReportFor(kProfileH, false, "-5", "2500", "2", "0", 4));
        // An option that needs a value takes the next argument even when it starts with a minus;
        // otherwise "-5" would be refused as an unknown option.
        QTest::newRow("negative width as next argument")
            << QStringList{"--width", "-5"} << Utf8(ReportFor(kProfileH, false, "-5", "2500", "2", "0", 4));
        QTest::newRow("spaces before a size, as typed in the window")
            << QStringList{"--width", " 120", "--height= 250"}
            << Utf8(ReportFor(kProfileH, false, " 120", " 250", "2", "0", 4));
        // A dollar sign marks a hexadecimal number: 9C4 is 9 × 256 + 12 × 16 + 4 = 2500. An empty
        // width is accepted here too.
        QTest::newRow("empty and hexadecimal sizes") << QStringList{"--width=", "--height", "$9C4"}
                                                     << Utf8(ReportFor(kProfileH, false, "", "$9C4", "2", "0", 4));
        QTest::newRow("windows-1251") << QStringList{"--encoding", "windows-1251"}
                                      << ReportFor(kProfileH, false, "1200", "2500", "2", "0", 4);
    }
    void printsTheReport() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, report);
        const Run run = RunReport(arguments);
        // Compared first, so that a refusal shows its message in the test log before the exit code
        // fails.
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, report);
    }

    // The table above takes its expected text from the report code itself, so a change there would
    // alter both sides alike. These fixed bytes and the closing number are independent of it.
    void savedFileBytesStartTheWindows1251Report() {
        const Run run = RunReport({"--encoding=windows-1251"});
        QVERIFY(run.out.startsWith(QByteArray::fromHex("C8D1D5CEC4CDDBC520C4C0CDCDDBC50D0A")));
        QVERIFY(run.out.endsWith("13235\r\n"));
    }

    // Two kinds of message: a size that is no number gives the bare sentence, and a wrong option
    // starts with the program's name. Both end with exit code 2.
    void refusesBadInput_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("lone minus") << QStringList{"--width", "-"} << QByteArray("'-' is not a valid integer value.\n");
        // Both sizes are wrong, yet only the height is named: it is converted first and the first
        // failure ends the run.
        QTest::newRow("height named before width")
            << QStringList{"--width=1-2", "--height=x"} << QByteArray("'x' is not a valid integer value.\n");
        // Spaces are accepted before a number, as printsTheReport shows with " 120", but not after
        // it.
        QTest::newRow("space after a width, as the window refuses it")
            << QStringList{"--width", "12 "} << QByteArray("'12 ' is not a valid integer value.\n");
        QTest::newRow("space after a height")
            << QStringList{"--height=250 "} << QByteArray("'250 ' is not a valid integer value.\n");
        QTest::newRow("cyrillic text") << QStringList{"--height=абв"}
                                       << QByteArray("'абв' is not a valid integer value.\n");
        // 12345 is a valid integer, so it is the length that refuses it, before any conversion.
        QTest::newRow("five characters") << QStringList{"--width", "12345"}
                                         << QByteArray(
                                                "korvena-report: --width accepts a text of at most 4 characters, "
                                                "as the window's size field holds, not '12345'\n");
        // The window holds four characters of any script and takes those its code page lacks for '?'.
        QTest::newRow("outside Windows-1251")
            << QStringList{"--height=✓"} << QByteArray("'?' is not a valid integer value.\n");
        QTest::newRow("digits of another script")
            << QStringList{"--width", "١٢٣"} << QByteArray("'?\?\?' is not a valid integer value.\n");
        QTest::newRow("six doors") << QStringList{"--doors=6"}
                                   << QByteArray("korvena-report: --doors accepts 2, 3, 4 or 5, not '6'\n");
        // The value is matched as text and not as a number, so "01" is not taken for 1.
        QTest::newRow("middle frames") << QStringList{"--middle-frames", "01"}
                                       << QByteArray(
                                              "korvena-report: --middle-frames accepts 0, 1, 2, 3 or 4, not '01'\n");
        QTest::newRow("fill") << QStringList{"--fill", "5"}
                              << QByteArray("korvena-report: --fill accepts 4, 8 or 10, not '5'\n");
        QTest::newRow("profile") << QStringList{"--profile", "X"}
                                 << QByteArray(
                                        "korvena-report: --profile accepts Н, С, H, C, \"Профиль Н\" or "
                                        "\"Профиль С\", not 'X'\n");
        QTest::newRow("encoding") << QStringList{"--encoding=koi8-r"}
                                  << QByteArray(
                                         "korvena-report: --encoding accepts utf-8 or windows-1251, not 'koi8-r'\n");
        QTest::newRow("missing value") << QStringList{"--doors"}
                                       << QByteArray("korvena-report: --doors needs a value\n");
        QTest::newRow("flag with value") << QStringList{"--schlegel=yes"}
                                         << QByteArray("korvena-report: --schlegel takes no value\n");
        QTest::newRow("unknown option") << QStringList{"--shade", "red"}
                                        << QByteArray("korvena-report: unknown option '--shade'; see --help\n");
        QTest::newRow("stray argument") << QStringList{"1200"}
                                        << QByteArray("korvena-report: unknown option '1200'; see --help\n");
        // A quoted value is cut after 40 characters and its full length given, so a huge argument
        // cannot flood the terminal.
        QTest::newRow("100,000 characters") << QStringList{"--width", QString(100000, u'7')}
                                            << "korvena-report: --width accepts a text of at most 4 characters, as the "
                                               "window's size field holds, not '" +
                                                   QByteArray(40, '7') + "...' (100000 characters)\n";
    }
    void refusesBadInput() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);
        const Run run = RunReport(arguments);
        QCOMPARE(run.err, message);
        // A refused command prints no part of a report, so whatever reads its output never gets a
        // partial one.
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.exitCode, 2);
    }

    // Bytes a QProcess argument cannot carry: the parser is given them directly.
    void usageErrorsQuoteArgumentsSafely_data() {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<QByteArray>("message");
        // The 5 is written as \x35 because in "\xFF5" the compiler would take the digit into the
        // escape. In the message only the invalid byte is escaped and the 5 stays readable.
        QTest::newRow("invalid UTF-8") << QByteArrayList{"--doors", "\xFF\x35"}
                                       << QByteArray("--doors accepts 2, 3, 4 or 5, not '\\xFF5'");
        // The byte D0 begins a two-byte UTF-8 character whose second byte is absent, so it is
        // shown escaped.
        QTest::newRow("sequence cut short")
            << QByteArrayList{"--fill", "1\xD0"} << QByteArray("--fill accepts 4, 8 or 10, not '1\\xD0'");
        // U+0085 is valid UTF-8, the bytes C2 85, but it is a control character, so it is escaped
        // byte by byte like the escape and the tab.
        QTest::newRow("terminal control") << QByteArrayList{"--middle-frames", "\x1B[2J\t\u0085"}
                                          << QByteArray(
                                                 "--middle-frames accepts 0, 1, 2, 3 or 4, not "
                                                 "'\\x1B[2J\\x09\\xC2\\x85'");
        QTest::newRow("Windows-1251 option") << QByteArrayList{"--\xEF\xF0\xEE\xF4\xE8\xEB\xFC"}
                                             << QByteArray(
                                                    "unknown option '--\\xEF\\xF0\\xEE\\xF4\\xE8\\xEB\\xFC'; "
                                                    "see --help");
        // Exactly at the limit: 40 characters are quoted whole, without dots or a count; the next
        // row has one more.
        QTest::newRow("40 characters kept whole")
            << QByteArrayList{"--encoding", QByteArray(40, 'x')}
            << "--encoding accepts utf-8 or windows-1251, not '" + QByteArray(40, 'x') + "'";
        // The limit counts characters and not bytes: 41 letters take 82 bytes, and the cut falls
        // after 80, between two letters.
        QTest::newRow("cut between Cyrillic characters") << QByteArrayList{"--profile", QString(41, u'Ж').toUtf8()}
                                                         << "--profile accepts Н, С, H, C, \"Профиль Н\" or "
                                                            "\"Профиль С\", not '" +
                                                                QString(40, u'Ж').toUtf8() + "...' (41 characters)";
    }
    void usageErrorsQuoteArgumentsSafely() {
        QFETCH(QByteArrayList, arguments);
        QFETCH(QByteArray, message);
        std::vector<std::string> given;
        // Copied as plain bytes; going through QString would replace the invalid ones before the
        // parser saw them.
        for (const QByteArray& argument : arguments) given.push_back(argument.toStdString());
        try {
            ParseReportCommand(given);
            QFAIL("no usage error");
        } catch (const UsageError& error) {
            // The exception carries the bare text: the program's name and the line break seen in
            // refusesBadInput are not part of it.
            QCOMPARE(QByteArray(error.what()), message);
        }
    }

    void helpGoesToStandardOutput() {
        const Run run = RunReport({"--help"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.startsWith("Usage: korvena-report"));
        QCOMPARE(run.err, QByteArray());
    }

    // Writing to /dev/full on Linux fails as if the disk were full. The run has to end with 1,
    // which tells failed output from the 2 of bad arguments, and not pass as a success with a lost
    // report.
    void failedOutputIsReported() {
        QProcess process;
        process.setStandardOutputFile("/dev/full");
        process.start(REPORT_COMMAND, {});
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(process.readAllStandardError(),
                 QByteArray("korvena-report: cannot write the report to standard output\n"));
    }
};

QTEST_GUILESS_MAIN(TestReportCommand)
#include "tst_report_command.moc"
