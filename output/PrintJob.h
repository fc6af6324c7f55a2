#pragma once
// One print job on the program's printer: it claims the printer, draws the lines into a PDF
// document in memory and, when finished, hands the document to the printing system as one job.
// A job that is not finished is dropped whole; nothing of it reaches the printer.

#include "output/CupsScheduler.h"
#include "output/LinePainter.h"
#include "output/Printer.h"

#include <QBuffer>
#include <QPdfWriter>

#include <memory>

class PrintJob {
public:
    // Opens the printer. Throws EPrinter or EInOutError (see Printer::open); no job is open then.
    explicit PrintJob(Printer& printer);
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // Lets the window handle its pending events after each line, as a printing system does while
    // it takes a job; a second print asked for meanwhile fails with "Printing in progress".
    void writeLine(const QString& line);

    // Throws EInOutError when the printing system does not take the job.
    void finish();

private:
    PrinterClaim claim_;
    CupsScheduler cups_;
    Printer::Ready printer_;
    QBuffer document_;
    QPdfWriter writer_;
    std::unique_ptr<LinePainter> lines_;
};
