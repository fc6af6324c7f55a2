#pragma once
// The CUPS scheduler that with-cups started for the test, and its printers and jobs.

#include <QList>
#include <QString>
#include <QStringList>

namespace TestScheduler {

// The default printer with-cups set up.
QString PrinterName();

// Runs a CUPS command (lpadmin, cupsdisable, ...); fails the test when it fails.
void Run(const QStringList& command);
// The same, for putting things back: a failure is no test failure.
void RunQuietly(const QStringList& command);

// Adds a printer that prints like the default one.
void AddPrinter(const QString& name);
// Puts the scheduler back the way with-cups left it: the printer there, enabled, taking jobs, default.
void Restore();

struct Job {
    int id = 0;
    QString printer;
    QString title;
    int state = 0;  // ipp_jstate_t
};
// The last job's id, to tell later jobs from earlier ones.
int LastJobId();
// The jobs after `afterId`, once none of them is waiting or printing (at most 30 seconds).
QList<Job> JobsAfter(int afterId);

// The PDF files the printer wrote, oldest first.
QStringList PrintedPdfs();
void RemovePrintedPdfs();

// Stops the scheduler and waits (at most ten seconds) until it is gone.
void Stop();

}  // namespace TestScheduler
