// Where the main window's save dialog starts on a desk whose program folder the user may not write
// to (installed in /usr/bin): the user's documents folder, or home. The window runs as a child of
// this test in such a folder, as "nobody" when the test runs as root, on the test's X server.
#include "ModalDialogs.h"
#include "ui/uMain.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

#include <cstdio>
#include <memory>

namespace {

const char kChildVariable[] = "KORVENA_SAVE_FOLDER_CHILD";
const QByteArray kFolderLine = "save dialog folder: ";

bool RunningAsRoot() {
    return geteuid() == 0;
}

// The program's folder the user may not write to: the test's own for "nobody", else a read-only copy.
QString ReadOnlyProgram(const QTemporaryDir& scratch) {
    const QString program = QCoreApplication::applicationFilePath();
    if (RunningAsRoot()) return program;
    const QString folder = scratch.filePath("bin");
    const QString copy = folder + "/" + QFileInfo(program).fileName();
    if (!QDir().mkpath(folder) || !QFile::copy(program, copy)) return {};
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    return copy;
}

// The folder the child's save dialog opened in, as it reported it; empty when it reported none.
QString FolderShownByChild(const QString& program, const QString& home) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kChildVariable, "1");
    environment.insert("HOME", home);
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
        environment.remove(variable);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QStringList arguments{"childShowsTheSaveDialog"};
    if (RunningAsRoot())
        child.start("setpriv", QStringList{"--reuid=nobody", "--regid=nogroup", "--clear-groups", program} + arguments);
    else child.start(program, arguments);
    if (!child.waitForFinished(60000)) return {};
    for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
        if (line.startsWith(kFolderLine)) return QString::fromUtf8(line.mid(kFolderLine.size()));
    return {};
}

}  // namespace

class TestSaveStartFolder : public QObject {
    Q_OBJECT

private slots:
    void startsInTheUsersFolderWhenTheProgramsFolderIsReadOnly_data() {
        QTest::addColumn<bool>("documentsFolder");
        QTest::newRow("the documents folder") << true;
        QTest::newRow("home, when there is no documents folder") << false;
    }
    void startsInTheUsersFolderWhenTheProgramsFolderIsReadOnly() {
        if (qEnvironmentVariableIsSet(kChildVariable)) QSKIP("the child runs only childShowsTheSaveDialog");
        QFETCH(bool, documentsFolder);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString program = ReadOnlyProgram(scratch);
        QVERIFY(!program.isEmpty());
        const QString home = scratch.filePath("home");
        QVERIFY(QDir().mkpath(home));
        if (documentsFolder) QVERIFY(QDir().mkpath(home + "/Documents"));
        if (RunningAsRoot()) QCOMPARE(QProcess::execute("chown", {"-R", "nobody:nogroup", scratch.path()}), 0);
        QFile::setPermissions(scratch.path(), QFile::permissions(scratch.path()) | QFile::ExeOther);

        QCOMPARE(FolderShownByChild(program, home), documentsFolder ? home + "/Documents" : home);
    }

    // Run by the test above in its child: opens the save dialog from the window's button.
    void childShowsTheSaveDialog() {
        if (!qEnvironmentVariableIsSet(kChildVariable)) QSKIP("run by the test above as its child");
        auto form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QString folder;
        WhenModalAppears([&folder](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) folder = dialog->directory().absolutePath();
            modal->close();
        });
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        std::printf("%s%s\n", kFolderLine.constData(), folder.toUtf8().constData());
        std::fflush(stdout);
    }
};

QTEST_MAIN(TestSaveStartFolder)
#include "tst_save_start_folder.moc"
