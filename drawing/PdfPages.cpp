/*
 * Paints the pages in turn with one painter on a PDF writer; for a file, the document is built in
 * memory and handed on in one piece.
 */
#include "drawing/PdfPages.h"

#include "drawing/PictureFile.h"
#include "drawing/PictureFileError.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>

QPageLayout PicturePageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

void PaintPdfPages(QPdfWriter& writer, const std::vector<PagePainter>& pages) {
    QPainter painter;
    if (!painter.begin(&writer)) throw PictureFileError(QStringLiteral("The PDF document cannot be drawn"));
    // Measured once, so all pages have to share one layout.
    const QRectF area(0, 0, writer.width(), writer.height());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The writer already stands on its first page.
        if (i > 0 && !writer.newPage()) throw PictureFileError(QStringLiteral("A new PDF page cannot be started"));
        pages[i](painter, area);
    }
    painter.end();
}

void WritePdfFile(const QString& path, const std::vector<PagePainter>& pages) {
    // The writer does not report failed writes, so it draws into memory and the file is written,
    // and checked, as a whole.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The block ends the writer before its buffer is read, and an exception in it leaves the
        // file at path untouched.
        QPdfWriter writer(&buffer);
        writer.setPageLayout(PicturePageLayout());
        writer.setCreator(QStringLiteral("Korvena"));
        PaintPdfPages(writer, pages);
    }
    WritePictureFile(path, buffer.data());
}
