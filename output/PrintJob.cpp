/*
 * Claims and opens the printer, draws the lines into a PDF in memory, and submits it only in
 * finish().
 */
#include "output/PrintJob.h"

#include "platform/qt/PlatformErrors.h"

#include <QCoreApplication>

// The claim comes first, so a busy printer throws before a connection to CUPS is made.
PrintJob::PrintJob(Printer& printer) : claim_(printer), printer_(printer.open(cups_)), writer_(&document_) {
    if (!document_.open(QIODevice::WriteOnly)) throw EInOutError("The printout cannot be buffered");
    // The layout must be set before LinePainter begins painting on the writer.
    writer_.setPageLayout(printer_.pageLayout);
    lines_ = std::make_unique<LinePainter>(writer_);
}

void PrintJob::writeLine(const QString& line) {
    lines_->writeLine(line);
    QCoreApplication::processEvents();
}

void PrintJob::finish() {
    // Ending the painter completes the PDF, so it must come before the data is read.
    lines_->end();
    if (!cups_.submitPdf(printer_.queue, document_.data()))
        throw EInOutError(QString("The printer \"%1\" did not take the job").arg(printer_.queue));
}
