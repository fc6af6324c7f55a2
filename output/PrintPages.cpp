/*
 * Prints pages as a single PDF job: claims the printer, opens it, has the pages made for its
 * printable area, and submits the document. An EInOutError on the way ends in the failure dialog,
 * and PrintDocument turns picture errors into that kind. EPrinter passes through to the caller.
 */
#include "output/PrintPages.h"

#include "drawing/PictureFileError.h"
#include "output/CupsScheduler.h"
#include "output/PrintFailure.h"
#include "output/Printer.h"
#include "platform/qt/PlatformErrors.h"

#include <QBuffer>
#include <QPdfWriter>

namespace {

// The pages as a PDF document on the printer's paper, in memory.
QByteArray PrintDocument(const PagesForArea& pages, const QPageLayout& layout) {
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    QPdfWriter writer(&document);
    writer.setPageLayout(layout);
    try {
        // The writer's width and height follow from the layout, so it has to be set before the
        // pages are made.
        PaintPdfPages(writer, pages(QSizeF(writer.width(), writer.height())));
    } catch (const PictureFileError&) {
        throw EInOutError("The printout cannot be drawn");
    }
    return document.data();
}

}  // namespace

void PrintPages(const PagesForArea& pages) {
    PrintPages(pages, ThePrinter());
}

void PrintPages(const PagesForArea& pages, Printer& printer) {
    try {
        // Lives inside the try block, so the printer is released before the dialog opens.
        const PrinterClaim claim(printer);
        CupsScheduler cups;
        const Printer::Ready ready = printer.open(cups);
        if (!cups.submitPdf(ready.queue, PrintDocument(pages, ready.pageLayout)))
            throw EInOutError(QString("The printer \"%1\" did not take the job").arg(ready.queue));
    } catch (const EInOutError&) {
        ShowPrintFailure();
    }
}
