// The failures a test process cannot cause in itself: no right to write (root has every right,
// so as root the helper runs as "nobody") and a full disk (a file-size limit in the helper).

#include "SavedFiles.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>
#include <cerrno>

namespace {

// The defaults stand for a helper that did not end normally. The tests expect exit code 1, so -1
// with no output fails them.
struct Outcome {
    int exitCode = -1;
    QString output;
};

bool RunningAsRoot() {
    return geteuid() == 0;
}

// The rights for others matter as much as the owner's: when the tests run as root, the helper is
// "nobody" and is judged by those.
const QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
// On a folder the execute right is the right to enter it; on the copied helper it is the right to
// run it.
const QFile::Permissions kReadAndEnter = kReadOnly | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
const QFile::Permissions kEveryRight = kReadAndEnter | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;

}  // namespace

// Saving happens in a separate helper process, which gets the path as an argument and the text on
// its standard input. The tests read its exit code and output, then look at the folder themselves.
// Each data row works in a folder of its own below root_.
class TestResultsFileLimits : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(root_.isValid());
        // "nobody" must reach the helper and the folders.
        QVERIFY(QFile::setPermissions(root_.path(), kReadAndEnter | QFile::WriteOwner));
        // The helper is run from a copy because its own folder may be closed to "nobody", while
        // the rights on root_ are set here.
        helper_ = root_.filePath("save-helper");
        QVERIFY(QFile::copy(SAVE_HELPER, helper_));
        QVERIFY(QFile::setPermissions(helper_, kReadAndEnter));
    }

    void init() {
        // The row's name becomes the folder's name, so a test in this class needs data rows, with
        // names that can serve as file names.
        folder_ = root_.filePath(QTest::currentDataTag());
        QVERIFY(QDir().mkpath(folder_));
    }

    void cleanup() {
        // A row may have taken away the right to write in the folder, and without it an ordinary
        // user could not delete the files inside. The rights must come back before the removal.
        QFile::setPermissions(folder_, kEveryRight);
        QVERIFY(QDir(folder_).removeRecursively());
    }

    void noRightToWrite_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QFile::Permissions>("fileRights");
        QTest::addColumn<QFile::Permissions>("folderRights");
        // Here the saved name differs from the file that exists: the rights in the second column
        // apply to old.txt, which must merely survive.
        QTest::newRow("new file in a folder without the right to write")
            << QStringLiteral("new.txt") << kReadOnly << kReadAndEnter;
        // The new text is written beside the file and put in its place, which the folder forbids.
        QTest::newRow("writable file in that folder") << QStringLiteral("old.txt") << kEveryRight << kReadAndEnter;
        // Putting a new file in place of the old one needs rights on the folder alone, which are
        // granted here. The refusal must therefore come from the file's own rights.
        QTest::newRow("read-only file in a folder open to all")
            << QStringLiteral("old.txt") << kReadOnly << kEveryRight;
    }

    void noRightToWrite() {
        QFETCH(QString, name);
        QFETCH(QFile::Permissions, fileRights);
        QFETCH(QFile::Permissions, folderRights);
        WriteFile(folder_ + "/old.txt", "old content");
        QVERIFY(QFile::setPermissions(folder_ + "/old.txt", fileRights));
        // Comes last, because once the folder is closed an ordinary user could no longer create
        // old.txt in it.
        QVERIFY(QFile::setPermissions(folder_, folderRights));
        const QString path = folder_ + '/' + name;

        const Outcome outcome = SaveUnprivileged(path);

        QCOMPARE(outcome.output, QStringLiteral("Cannot create file \"%1\". %2").arg(path, qt_error_string(EACCES)));
        QCOMPARE(outcome.exitCode, 1);
        QCOMPARE(Contents(folder_ + "/old.txt"), QByteArray("old content"));
        QCOMPARE(Entries(folder_), QStringList{"old.txt"});
    }

    void fullDisk_data() {
        QTest::addColumn<bool>("existing");
        QTest::newRow("new file") << false;
        QTest::newRow("replacing a file") << true;
    }

    void fullDisk() {
        QFETCH(bool, existing);
        if (existing) WriteFile(folder_ + "/r.txt", "old content");
        const QStringList before = Entries(folder_);

        // A hundred lines of over 30 characters make more than 3000 bytes, well past the limit of
        // 1000, so the text cannot be written whole.
        const Outcome outcome = Run({"--max-file-size", "1000", folder_ + "/r.txt"},
                                    QStringLiteral("Строка отчёта ............ 1200\n").repeated(100));

        QCOMPARE(outcome.output, QStringLiteral("Stream write error"));
        QCOMPARE(outcome.exitCode, 1);
        // For a new file the earlier list is empty, so this also shows that no partly written file
        // stays behind.
        QCOMPARE(Entries(folder_), before);
        if (existing) QCOMPARE(Contents(folder_ + "/r.txt"), QByteArray("old content"));
    }

private:
    Outcome SaveUnprivileged(const QString& path) {
        if (!RunningAsRoot()) return Run({path}, QStringLiteral("Итого\n"));
        // The supplementary groups are cleared as well, since one kept from root could still grant
        // access.
        return Run({"--reuid=nobody", "--regid=nogroup", "--clear-groups", helper_, path}, QStringLiteral("Итого\n"),
                   QStringLiteral("setpriv"));
    }

    // Starts the helper, or the given program, and hands it the text as UTF-8. Its error stream is
    // passed through to the test's own, so the returned output is standard output alone, trimmed
    // of the line end.
    Outcome Run(const QStringList& arguments, const QString& text, const QString& program = {}) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program.isEmpty() ? helper_ : program, arguments);
        process.write(text.toUtf8());
        // Signals the end of the text; a program reading its input to the end would otherwise wait
        // until the timeout.
        process.closeWriteChannel();
        // A failed start, a crash and a run of over 30 seconds all end here and give the default
        // Outcome.
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) return {};
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()).trimmed()};
    }

    QTemporaryDir root_;
    QString helper_;
    QString folder_;
};

QTEST_GUILESS_MAIN(TestResultsFileLimits)
#include "tst_results_file_limits.moc"
