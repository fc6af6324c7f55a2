/*
 * Builds a throwaway PostgreSQL cluster in a temporary folder, starts its server and hands out
 * numbered databases in it. The server programs go through runAsServerUser, which switches user
 * when the tests run as root. The constructor makes the folder, runs initdb, starts the server and
 * then the watcher; the destructor stops the server and removes the folder.
 */
#include "PrivatePostgres.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace {

const QString kServerPrograms = QStringLiteral("/usr/lib/postgresql/15/bin/");

bool RunningAsRoot() {
    return geteuid() == 0;
}

}  // namespace

PrivatePostgres::PrivatePostgres() {
    // mkdtemp replaces the X's in place, so the template must be a writable buffer.
    QByteArray folder = QDir::tempPath().toLocal8Bit() + "/korvena-pg.XXXXXX";
    if (!mkdtemp(folder.data())) qFatal("PrivatePostgres: cannot make a temporary folder");
    root_ = QString::fromLocal8Bit(folder);
    // mkdtemp leaves the folder open to its owner alone, so without the chown the postgres user
    // could not create the data in it.
    if (RunningAsRoot()) {
        const passwd* postgres = getpwnam("postgres");
        if (!postgres) qFatal("PrivatePostgres: no postgres system user (install the postgresql package)");
        if (chown(folder.constData(), postgres->pw_uid, postgres->pw_gid) != 0)
            qFatal("PrivatePostgres: cannot give %s to the postgres user", folder.constData());
    }
    QString output;
    if (!runAsServerUser(
            kServerPrograms + "initdb",
            {"-D", root_ + "/data", "-A", "trust", "-U", "postgres", "-E", "UTF8", "--locale=C", "--no-sync"}, &output))
        qFatal("PrivatePostgres: initdb failed:\n%s", qPrintable(output));
    start();
    watchTestProcess();
}

// A test that crashes or is killed by its time limit runs no destructor: a watcher stops the
// server and removes the cluster once the test process is gone.
void PrivatePostgres::watchTestProcess() const {
    // $2 is the cluster folder, left for bash to fill in; %1 below takes this whole command.
    const QString stop = (RunningAsRoot() ? QStringLiteral("runuser -u postgres -- ") : QString()) + kServerPrograms +
                         QStringLiteral("pg_ctl stop -m immediate -D \"$2/data\"");
    // kill -0 sends no signal and just tells whether the process exists. When the data folder is
    // already gone, the destructor has done the work and the watcher leaves.
    const QString script = QStringLiteral(
                               "while kill -0 \"$1\" 2>/dev/null; do sleep 1; done; "
                               "[ -d \"$2/data\" ] || exit 0; %1 >/dev/null 2>&1; rm -rf \"$2\"")
                               .arg(stop);
    // After the script, bash takes the next argument as $0, so the process id is $1 and root_ is
    // $2.
    QProcess::startDetached(QStringLiteral("bash"), {"-c", script, "postgres-watcher",
                                                     QString::number(QCoreApplication::applicationPid()), root_});
}

PrivatePostgres::~PrivatePostgres() {
    // The server goes first, since it still writes to the folder.
    stop();
    QDir(root_).removeRecursively();
}

QString PrivatePostgres::connectionTo(const QString& database) const {
    // A host that starts with a slash makes libpq use the socket in that folder; the port is then
    // just part of the socket's file name.
    return QStringLiteral("host=%1 port=5432 dbname=%2 user=postgres").arg(root_, database);
}

// The socket lies in the cluster's own folder; no TCP port is opened. fsync is off: the tests
// do not survive a power cut, and it makes them fast.
void PrivatePostgres::start() {
    QString output;
    if (!runAsServerUser(kServerPrograms + "pg_ctl",
                         {"start", "-w", "-D", root_ + "/data", "-l", root_ + "/server.log", "-o",
                          QStringLiteral("-k %1 -c listen_addresses= -c fsync=off -c full_page_writes=off").arg(root_)},
                         &output))
        qFatal("PrivatePostgres: the server did not start:\n%s", qPrintable(output));
    running_ = true;
}

void PrivatePostgres::stop() {
    // Lets the destructor run after a test has stopped the server itself.
    if (!running_) return;
    runAsServerUser(kServerPrograms + "pg_ctl", {"stop", "-w", "-m", "fast", "-D", root_ + "/data"});
    running_ = false;
}

QString PrivatePostgres::newDatabase() {
    // Gives book1, then book2, so tests do not share a database.
    const QString name = QStringLiteral("book%1").arg(++databases_);
    {
        // The inner block destroys the query and the connection handle before removeDatabase,
        // which otherwise warns that the connection is still in use.
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("private-postgres"));
        admin.setConnectOptions(connectionTo(QStringLiteral("postgres")));
        if (!admin.open()) qFatal("PrivatePostgres: %s", qPrintable(admin.lastError().text()));
        QSqlQuery create(admin);
        if (!create.exec(QStringLiteral("CREATE DATABASE ") + name))
            qFatal("PrivatePostgres: %s", qPrintable(create.lastError().text()));
        admin.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("private-postgres"));
    return connectionTo(name);
}

bool PrivatePostgres::runAsServerUser(const QString& program, const QStringList& arguments, QString* output) const {
    QProcess process;
    // Errors arrive in the same text as normal output, so the fatal messages can show both.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The postgres user may have no access to the directory the tests were started from.
    process.setWorkingDirectory(root_);
    if (RunningAsRoot())
        process.start(QStringLiteral("runuser"), QStringList{"-u", "postgres", "--", program} + arguments);
    else process.start(program, arguments);
    const bool finished = process.waitForFinished(120000);
    if (output) *output = QString::fromLocal8Bit(process.readAll());
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
