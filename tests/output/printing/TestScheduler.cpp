/*
 * Changes the scheduler by running the CUPS command-line tools in child processes, and asks it
 * about destinations, jobs and reachability through the CUPS client library. Printer name, device,
 * PPD, output folder and process id come from environment variables, and an unset one is recorded
 * as a test failure. A test takes LastJobId before it prints and hands that number to JobsAfter,
 * which polls until the newer jobs have ended. Restore undoes what a test did to the queues and
 * needs a running scheduler, so it has no use after Stop.
 */
#include "TestScheduler.h"

#include <cups/cups.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QtTest>

#include <csignal>

namespace TestScheduler {

namespace {

// qFail records the failure but does not leave the calling function, so the caller goes on with an
// empty string.
QString Env(const char* name) {
    const QString value = qEnvironmentVariable(name);
    if (value.isEmpty())
        QTest::qFail(qPrintable(QString("%1 is not set: run under with-cups").arg(name)), __FILE__, __LINE__);
    return value;
}

// The command must not be empty: its first element is the program, the rest its arguments. A
// program that cannot start, runs past ten seconds, crashes or exits non-zero gives false.
bool Execute(const QStringList& command, QString* errors) {
    QProcess process;
    process.start(command.first(), command.mid(1));
    const bool ok =
        process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!ok) process.kill();
    // Gives a process that was just killed time to end before its error output is read.
    process.waitForFinished(1000);
    *errors = QString::fromLocal8Bit(process.readAllStandardError());
    return ok;
}

bool Reachable() {
    // Opens a fresh connection with a one-second limit, so the answer does not depend on a
    // connection the library already holds.
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1, 1000, nullptr);
    if (http) httpClose(http);
    return http != nullptr;
}

// IPP numbers pending, held and processing below stopped, so a stopped job counts as ended here,
// like a cancelled, aborted or completed one.
bool Waiting(const Job& job) {
    return job.state < IPP_JSTATE_STOPPED;
}

QList<Job> AllJobs() {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    QList<Job> all;
    for (int i = 0; i < count; ++i)
        all.append({jobs[i].id, QString::fromUtf8(jobs[i].dest), QString::fromUtf8(jobs[i].title), int(jobs[i].state)});
    cupsFreeJobs(count, jobs);
    // LastJobId takes the last element as the highest id, so the order matters.
    std::sort(all.begin(), all.end(), [](const Job& a, const Job& b) { return a.id < b.id; });
    return all;
}

}  // namespace

QString PrinterName() {
    return Env("KORVENA_TEST_PRINTER");
}

void Run(const QStringList& command) {
    QString errors;
    if (!Execute(command, &errors))
        QTest::qFail(qPrintable(command.join(' ') + " failed: " + errors), __FILE__, __LINE__);
}

void RunQuietly(const QStringList& command) {
    QString errors;
    Execute(command, &errors);
}

void AddPrinter(const QString& name) {
    Run({"lpadmin", "-p", name, "-E", "-v", Env("KORVENA_TEST_DEVICE"), "-P", Env("KORVENA_TEST_PPD")});
}

void Restore() {
    const QString printer = PrinterName();
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer.toUtf8().constData(), nullptr);
    if (dest) cupsFreeDests(1, dest);
    else AddPrinter(printer);
    RunQuietly({"cupsenable", printer});
    RunQuietly({"cupsaccept", printer});
    RunQuietly({"lpadmin", "-d", printer});
}

int LastJobId() {
    const QList<Job> all = AllJobs();
    return all.isEmpty() ? 0 : all.last().id;
}

QList<Job> JobsAfter(int afterId) {
    const QDeadlineTimer deadline(30000);
    QList<Job> jobs;
    do {
        jobs.clear();
        for (const Job& job : AllJobs())
            if (job.id > afterId) jobs.append(job);
        // With no newer job this holds at once and the empty list is returned without waiting, so
        // the print call must have submitted its job before this is called.
        if (std::none_of(jobs.begin(), jobs.end(), Waiting)) return jobs;
        QTest::qWait(100);
    } while (!deadline.hasExpired());
    QTest::qFail("a print job did not end within 30 seconds", __FILE__, __LINE__);
    return jobs;
}

QStringList PrintedPdfs() {
    const QDir out(Env("KORVENA_TEST_PDF_OUT"));
    QStringList pdfs;
    // QDir::Time sorts newest first; Reversed turns that into oldest first.
    for (const QFileInfo& file : out.entryInfoList({"*.pdf"}, QDir::Files, QDir::Time | QDir::Reversed))
        pdfs << file.absoluteFilePath();
    return pdfs;
}

void RemovePrintedPdfs() {
    for (const QString& pdf : PrintedPdfs()) QFile::remove(pdf);
}

void Stop() {
    ::kill(pid_t(Env("KORVENA_TEST_CUPSD_PID").toLongLong()), SIGTERM);
    const QDeadlineTimer deadline(10000);
    while (Reachable()) {
        if (deadline.hasExpired()) {
            QTest::qFail("the scheduler did not stop within ten seconds", __FILE__, __LINE__);
            return;
        }
        QTest::qWait(100);
    }
}

}  // namespace TestScheduler
