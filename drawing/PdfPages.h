#pragma once
// Pictures on the pages of a PDF document: a file, or a printer's job.

#include <QPageLayout>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

class QPdfWriter;

// Draws one page's picture into the area given (the page's printable area).
using PagePainter = std::function<void(QPainter& painter, const QRectF& area)>;

// The pages of a picture for a printable area of the given size: a long picture takes more
// pages on smaller paper.
using PagesForArea = std::function<std::vector<PagePainter>(QSizeF area)>;

// A4 landscape with 10 mm margins: the pages of picture files.
QPageLayout PicturePageLayout();

// Draws the pages, one after another, into the writer, which keeps its own page layout.
// Throws PictureFileError when the writer cannot be painted on.
void PaintPdfPages(QPdfWriter& writer, const std::vector<PagePainter>& pages);

// Writes the pages as a PDF file. An existing file is replaced only once the whole document is
// written. Throws PictureFileError.
void WritePdfFile(const QString& path, const std::vector<PagePainter>& pages);
