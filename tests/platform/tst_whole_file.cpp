/*
 * Tests writing a whole file in one call, using real files in a temporary directory. Each case
 * prepares what stands at the path (a file, a link, a pipe, a folder or nothing), calls
 * WriteWholeFile, then checks both the content and what else is left in the directory. Failures
 * must arrive as FileWriteError carrying the system's reason.
 */
#include "platform/WholeFile.h"

#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <sys/stat.h>

#include <filesystem>
#include <memory>

namespace {

constexpr char kNewContent[] = "new content\n";

std::filesystem::path PathOf(const QString& path) {
    return std::filesystem::path(path.toStdString());
}

}  // namespace

class TestWholeFile : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;  // a new one for each test

private slots:
    // Runs before each test function and each data row. Assigning the new directory destroys the
    // previous one and its files, so leftovers cannot reach the next listing.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }

    // The new file is made beside the old one; it must not come out with the temporary file's rights.
    void replacesAFileKeepingItsRights() {
        const QString path = dir_->filePath("plan.json");
        WriteFile(path, "old content\n");
        const QFile::Permissions rights = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        QVERIFY(QFile::setPermissions(path, rights));

        WriteWholeFile(PathOf(path), kNewContent);

        QCOMPARE(Contents(path), QByteArray(kNewContent));
        // Qt also reports the current user's rights in the User flags; they were not set above and
        // would spoil the comparison.
        QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), rights);
        QCOMPARE(Entries(dir_->path()), QStringList{"plan.json"});
    }

    void aLinkStaysALinkToTheNewFile() {
        const QString target = dir_->filePath("plan.json");
        const QString link = dir_->filePath("latest.json");
        WriteFile(target, "old content\n");
        // The link holds a relative name, which counts from the link's own folder and not from the
        // working directory.
        QVERIFY(QFile::link("plan.json", link));

        WriteWholeFile(PathOf(link), kNewContent);

        // Renaming a new file onto the link's path would have turned the link into a plain file.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(Contents(target), QByteArray(kNewContent));
        QCOMPARE(Entries(dir_->path()), QStringList({"latest.json", "plan.json"}));
    }

    // A pipe (or /dev/stdout) cannot be replaced by a file; what is written must reach its reader.
    void aPipeIsWrittenInto() {
        const QString pipe = dir_->filePath("pipe");
        QCOMPARE(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
        QProcess reader;
        // The reader must be started first: opening a pipe for writing waits until someone opens
        // it for reading.
        reader.start("cat", {pipe});
        QVERIFY(reader.waitForStarted());

        WriteWholeFile(PathOf(pipe), kNewContent);

        // cat ends only when the writing end is closed, so this also shows that WriteWholeFile
        // closed the pipe.
        QVERIFY(reader.waitForFinished());
        QCOMPARE(reader.readAllStandardOutput(), QByteArray(kNewContent));
        struct stat status {};
        QVERIFY(::stat(pipe.toLocal8Bit().constData(), &status) == 0 && S_ISFIFO(status.st_mode));
    }

    void failureLeavesNothingBehind_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << "missing/plan.json"
                                        << "No such file or directory";
        QTest::newRow("a folder in the way") << "folder"
                                             << "Is a directory";
    }

    void failureLeavesNothingBehind() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QVERIFY(QDir(dir_->path()).mkdir("folder"));

        // Stays empty if nothing is thrown, and then the comparison with the reason fails.
        QString message;
        try {
            WriteWholeFile(PathOf(dir_->filePath(name)), kNewContent);
        } catch (const FileWriteError& error) {
            message = error.what();
        }

        QCOMPARE(message, reason);

        QCOMPARE(Entries(dir_->path()), QStringList{"folder"});
        // A leftover could also lie inside the folder that stood in the way, so that is listed
        // too.
        QVERIFY(Entries(dir_->filePath("folder")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestWholeFile)
#include "tst_whole_file.moc"
