#include "output/PrintLines.h"

#include "output/PrintFailure.h"
#include "output/PrintJob.h"
#include "output/Printer.h"
#include "platform/qt/PlatformErrors.h"

void PrintLines(const QStringList& lines) {
    PrintLines(lines, ThePrinter());
}

void PrintLines(const QStringList& lines, Printer& printer) {
    // The window stays live while the job runs; a copy keeps later edits out of the printout.
    const QStringList printed = lines;
    try {
        PrintJob job(printer);
        for (const QString& line : printed) job.writeLine(line);
        job.finish();
    } catch (const EInOutError&) {
        ShowPrintFailure();
    }
}
