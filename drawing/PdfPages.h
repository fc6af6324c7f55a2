#pragma once
// Pictures on the pages of a PDF document: a file, or a printer's job.

#include <QPageLayout>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QPdfWriter;

// Draws one page's picture into the area given (the page's printable area).
using PagePainter = std::function<void(QPainter& painter, const QRectF& area)>;

// The pages of a picture for a printable area of the given size: a long picture takes more
// pages on smaller paper.
using PagesForArea = std::function<std::vector<PagePainter>(QSizeF area)>;

// The next page of a document made as it is written; nullopt after the last.
using NextPage = std::function<std::optional<PagePainter>()>;

// The pages one after another, while the vector lives.
NextPage EachOf(const std::vector<PagePainter>& pages);

// A4 landscape with 10 mm margins: the pages of picture files.
QPageLayout PicturePageLayout();

// Draws the pages, one after another, into the writer, which keeps its own page layout.
// Throws PictureFileError when the writer cannot be painted on.
void PaintPdfPages(QPdfWriter& writer, const std::vector<PagePainter>& pages);

// Writes the pages as a PDF file, each into the file as it is drawn, so that memory stays the same
// however many pages there are. An existing file is replaced only once the whole document is
// written. Throws PictureFileError, and whatever `next` throws, leaving the old file as it was.
void WritePdfFile(const QString& path, const NextPage& next);
void WritePdfFile(const QString& path, const std::vector<PagePainter>& pages);
// The same on pages of the given layout rather than the pictures' A4.
void WritePdfFile(const QString& path, const NextPage& next, const QPageLayout& layout);
