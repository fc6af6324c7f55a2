// The files korvena-report and korvena-plan write are whole or not there at all, and what they
// read cannot be lost: a full disk or a folder without the right to write leaves the old file as
// it was, an output naming an input is refused, and an unreadable input is a message.
#include "ProgramRun.h"
#include "TestFiles.h"

#include <QDir>
#include <QtTest>

#include <unistd.h>

namespace {

// FILE in a row's arguments stands for the output file's path.
const QString kFile = QStringLiteral("FILE");

QStringList WithFile(QStringList arguments, const QString& path) {
    arguments.replaceInStrings(kFile, path);
    return arguments;
}

// Runs the program through the shell, which first does `setup` (a limit, a closed stream).
ProgramRun RunIn(const QString& setup, const QString& program, const QStringList& arguments) {
    // After the script, sh takes the next word as $0 and the rest as "$@", so the program and its
    // arguments reach exec without being split at spaces. exec puts the program in place of the
    // shell: it inherits the limit, the ignored signal or the closed stream, and its exit status
    // is the one returned.
    return RunProgram("sh", QStringList{"-c", setup + "; exec \"$0\" \"$@\"", program} + arguments);
}

// As root every file may be written, so the program runs as "nobody" there.
ProgramRun RunUnprivileged(const QString& program, const QStringList& arguments) {
    // Root passes the permission checks of ordinary files, so a read-only file or folder would
    // stop nothing. setpriv also clears the supplementary groups, which could otherwise still
    // grant access, and then becomes the program, so the exit status is the program's own.
    if (geteuid() != 0) return RunProgram(program, arguments);
    return RunProgram("setpriv",
                      QStringList{"--reuid=nobody", "--regid=nogroup", "--clear-groups", program} + arguments);
}

struct Output {
    QString program;
    QStringList arguments;
    QString name;
    // The exit status expected when the output cannot be written: 1 for the report program, 2 for
    // the plan program.
    int failureStatus;
};

// Every kind of file the commands write: the sketch, the quote's page, the cutting diagram and the plan.
std::vector<Output> Outputs() {
    const QStringList sketch{"--doors", "3", "--sketch", kFile};
    const QStringList quote{"--doors", "3", "--quote-pdf", kFile};
    const QStringList plan{"--doors", "5", "--middle-frames", "4", "--output", kFile, "--format"};
    return {{REPORT_COMMAND, sketch, "sketch.pdf", 1},
            {REPORT_COMMAND, sketch, "sketch.svg", 1},
            {REPORT_COMMAND, quote, "quote.pdf", 1},
            {PLAN_COMMAND, plan + QStringList{"pdf"}, "diagram.pdf", 2},
            {PLAN_COMMAND, plan + QStringList{"svg"}, "diagram.svg", 2},
            {PLAN_COMMAND, plan + QStringList{"json"}, "plan.json", 2},
            {PLAN_COMMAND, plan + QStringList{"text"}, "plan.txt", 2}};
}

const QByteArray kOldContent = "old content\n";
// Mode 0555: a file can be read but not written, and a folder can be entered but takes no new
// entries. Owner, group and others get the same rights, because under root the program runs as
// "nobody", for whom the bits of the others count. kEveryRight is 0777.
const QFile::Permissions kReadAndEnter =
    QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
const QFile::Permissions kEveryRight = kReadAndEnter | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;

}  // namespace

class TestCommandFiles : public QObject {
    Q_OBJECT

    QTemporaryDir root_;
    // The folder of the current row, set by init() and removed by cleanup(), so what one row
    // leaves behind cannot show up in another row's Entries().
    QString folder_;

    static void AddOutputColumns() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("failureStatus");
    }

    static void AddProgramRows() {
        QTest::addColumn<QString>("program");
        QTest::newRow("report") << REPORT_COMMAND;
        QTest::newRow("plan") << PLAN_COMMAND;
    }

private slots:
    void initTestCase() {
        QVERIFY(root_.isValid());
        // QTemporaryDir makes its folder for the owner alone. This opens it to 0755, without which
        // "nobody" could not reach the files below it.
        QVERIFY(QFile::setPermissions(root_.path(), kReadAndEnter | QFile::WriteOwner));  // "nobody" must enter
    }

    void init() {
        // Gives names such as "fullDiskLeavesTheOldFile-sketch.pdf". The row's name becomes part
        // of a path, so a slash in it would make one folder inside another.
        folder_ = root_.filePath(QString(QTest::currentTestFunction()) + "-" + QTest::currentDataTag());
        QVERIFY(QDir().mkpath(folder_));
    }

    void cleanup() {
        // Qt Test calls cleanup() after a failed row too. A folder left read-only by the row would
        // not let its files be deleted, so the rights are given back first.
        QFile::setPermissions(folder_, kEveryRight);
        QVERIFY(QDir(folder_).removeRecursively());
    }

    void fullDiskLeavesTheOldFile_data() {
        AddOutputColumns();
        for (const auto& [program, arguments, name, failureStatus] : Outputs())
            QTest::newRow(qPrintable(name)) << program << arguments << name << failureStatus;
    }

    void fullDiskLeavesTheOldFile() {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, name);
        QFETCH(int, failureStatus);
        const QString path = folder_ + '/' + name;
        WriteFile(path, kOldContent);

        // Files of at most 512 bytes; the signal for a longer one is ignored, so writes fail instead.
        const ProgramRun run = RunIn("ulimit -f 1; trap '' XFSZ", program, WithFile(arguments, path));

        QCOMPARE(run.exitCode, failureStatus);
        QVERIFY2(run.err.contains(path.toUtf8()) && run.err.contains("File too large"), run.err);
        QCOMPARE(Contents(path), kOldContent);
        // The old name has to be the only entry, so a temporary file left beside it fails the row
        // as well.
        QCOMPARE(Entries(folder_), QStringList{name});
    }

    void noRightToWriteLeavesTheOldFile_data() {
        AddOutputColumns();
        QTest::addColumn<QFile::Permissions>("fileRights");
        QTest::addColumn<QFile::Permissions>("folderRights");
        // The old file may be written, but its replacement could only be put in the folder.
        for (const auto& [program, arguments, name, failureStatus] : Outputs())
            QTest::addRow("%s, folder read-only", qPrintable(name))
                << program << arguments << name << failureStatus << kEveryRight << kReadAndEnter;
        // Replacing a read-only file would go round the right its owner took away.
        for (const auto& [program, arguments, name, failureStatus] : Outputs())
            QTest::addRow("%s, file read-only", qPrintable(name))
                << program << arguments << name << failureStatus << kReadAndEnter << kEveryRight;
    }

    void noRightToWriteLeavesTheOldFile() {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, name);
        QFETCH(int, failureStatus);
        QFETCH(QFile::Permissions, fileRights);
        QFETCH(QFile::Permissions, folderRights);
        const QString path = folder_ + '/' + name;
        // The file is made while the folder can still be written, and the rights are taken away
        // after that.
        WriteFile(path, kOldContent);
        QVERIFY(QFile::setPermissions(path, fileRights));
        QVERIFY(QFile::setPermissions(folder_, folderRights));

        const ProgramRun run = RunUnprivileged(program, WithFile(arguments, path));

        QCOMPARE(run.exitCode, failureStatus);
        QVERIFY2(run.err.contains(path.toUtf8()) && run.err.contains("Permission denied"), run.err);
        QCOMPARE(Contents(path), kOldContent);
        QCOMPARE(Entries(folder_), QStringList{name});
    }

    void outputNamingAnInputIsRefused_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("input");
        const QStringList planOptions{"--format", "json", "--output"};
        // The rows name one file in different ways: through a symbolic link, by the same name, and
        // as ../in/./in.csv, which leads out of the folder and back. Comparing the two arguments
        // as text would miss the first and the last.
        QTest::newRow("sketch over the orders, through a link")
            << REPORT_COMMAND << QStringList{"--orders", "in.csv", "--input-format", "csv", "--sketch", "link.pdf"}
            << "in.csv";
        QTest::newRow("plan over its orders")
            << PLAN_COMMAND << QStringList{"--orders", "in.csv"} + planOptions + QStringList{"in.csv"} << "in.csv";
        QTest::newRow("plan over its pieces, by another path")
            << PLAN_COMMAND << QStringList{"--pieces", "in.csv"} + planOptions + QStringList{"../in/./in.csv"}
            << "in.csv";
        QTest::newRow("plan over its offcuts")
            << PLAN_COMMAND << QStringList{"--doors", "2", "--offcuts", "in.csv"} + planOptions + QStringList{"in.csv"}
            << "in.csv";
    }

    void outputNamingAnInputIsRefused() {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, input);
        const QString in = folder_ + "/in";
        QVERIFY(QDir().mkpath(in));
        // These are not the columns of an order, yet the rows with --orders must also get the
        // message about the output and not just one about the header.
        const QByteArray content = "kind,length,count\n";
        WriteFile(in + '/' + input, content);
        // The link holds the bare name, which is resolved from the link's own folder.
        QVERIFY(QFile::link(input, in + "/link.pdf"));

        // The rows give relative paths, so the process is started directly, with the folder of the
        // input as its working directory.
        QProcess process;
        process.setWorkingDirectory(in);
        process.start(program, arguments);
        QVERIFY(process.waitForFinished(60000));

        QCOMPARE(process.exitCode(), 2);
        const QByteArray err = process.readAllStandardError();
        QVERIFY2(err.contains("is the input file"), err);
        QCOMPARE(Contents(in + '/' + input), content);
    }

    void unreadableInputIsAMessage_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("message");
        // Reading process memory at address 0 fails with an input/output error.
        const QStringList memory{"--orders", "/proc/self/mem", "--input-format", "csv"};
        const QByteArray ioError = "/proc/self/mem: cannot be read: Input/output error\n";
        QTest::newRow("report, encoding detected") << REPORT_COMMAND << memory << "korvena-report: " + ioError;
        QTest::newRow("report, encoding given")
            << REPORT_COMMAND << memory + QStringList{"--input-encoding", "utf-8"} << "korvena-report: " + ioError;
        // /dev/null is not a folder, so this sketch could not be written either. The message must
        // still be the one about the input, and nothing else.
        QTest::newRow("sketches") << REPORT_COMMAND << memory + QStringList{"--sketch", "/dev/null/s.pdf"}
                                  << "korvena-report: " + ioError;
        QTest::newRow("plan, encoding detected") << PLAN_COMMAND << memory << "korvena-plan: " + ioError;
        QTest::newRow("plan, encoding given")
            << PLAN_COMMAND << memory + QStringList{"--input-encoding", "windows-1251"} << "korvena-plan: " + ioError;
    }

    void unreadableInputIsAMessage() {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);

        const ProgramRun run = RunProgram(program, arguments);

        QCOMPARE(run.err, message);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
    }

    // A device that never ends has no line end either: its first line is refused as soon as it is too
    // long, not read on for ever.
    void anInputThatNeverEndsIsRefused_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        const QString zero = "/dev/zero";
        const QString piecesFile = root_.filePath("pieces.csv");
        WriteFile(piecesFile, "kind,length,count\nx,100,1\n");
        const QStringList pieces{"--pieces", piecesFile};
        QTest::newRow("orders") << REPORT_COMMAND << QStringList{"--orders", zero, "--input-format", "csv"};
        QTest::newRow("orders, encoding given")
            << REPORT_COMMAND << QStringList{"--orders", zero, "--input-format", "csv", "--input-encoding", "utf-8"};
        QTest::newRow("prices") << REPORT_COMMAND << QStringList{"--quote", "--prices", zero};
        QTest::newRow("plan's orders") << PLAN_COMMAND << QStringList{"--orders", zero, "--input-format", "csv"};
        QTest::newRow("pieces") << PLAN_COMMAND << QStringList{"--pieces", zero};
        QTest::newRow("offcuts") << PLAN_COMMAND << pieces + QStringList{"--offcuts", zero};
        QTest::newRow("panels") << PLAN_COMMAND << QStringList{"--panels", zero};
        QTest::newRow("sheet offcuts") << PLAN_COMMAND << QStringList{"--sheet-offcuts", zero};
        QTest::newRow("a row after the header")
            << "sh"
            << QStringList{"-c", "{ echo kind,length,count; cat /dev/zero; } | exec \"$0\" --pieces /dev/stdin",
                           PLAN_COMMAND};
    }

    void anInputThatNeverEndsIsRefused() {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);

        const ProgramRun run = RunProgram(program, arguments);

        QVERIFY2(run.err.contains("longer than 1 MiB"), run.err);
        QVERIFY(run.exitCode != 0);
    }

    // A file name is quoted with its control characters escaped, so that it cannot act on the terminal.
    void aFileNameInAMessageIsEscaped_data() { AddProgramRows(); }

    void aFileNameInAMessageIsEscaped() {
        QFETCH(QString, program);

        const ProgramRun run = RunProgram(program, {"--orders", folder_ + "/o\x1b[31m.csv"});

        QVERIFY2(run.err.contains("o\\x1B[31m.csv"), run.err);
        QVERIFY(!run.err.contains('\x1b'));
        QCOMPARE(run.exitCode, 2);
    }

    void closedStandardInputIsNamed_data() { AddProgramRows(); }

    void closedStandardInputIsNamed() {
        QFETCH(QString, program);

        // Closes descriptor 0 before the program starts, which is not the same as an empty input:
        // reading it is an error and not an end of file.
        const ProgramRun run = RunIn("exec <&-", program, {"--orders", "-", "--input-format", "csv"});

        QVERIFY2(run.err.contains("standard input is closed"), run.err);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
    }

    // Both programs end alike when their help cannot be written.
    void helpNotWrittenIsUnusable_data() { AddProgramRows(); }

    void helpNotWrittenIsUnusable() {
        QFETCH(QString, program);

        // Writes to /dev/full fail as on a full disk. Buffered text may meet that error only when
        // it is flushed, so the program has to notice a failure that late to end with 2.
        const ProgramRun run = RunIn("exec >/dev/full", program, {"--help"});

        QCOMPARE(run.exitCode, 2);
    }
};

QTEST_GUILESS_MAIN(TestCommandFiles)
#include "tst_command_files.moc"
