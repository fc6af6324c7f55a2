#pragma once
// What poppler's command-line tools read from a PDF file. Each call waits at most ten seconds.

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

// The text as pdftotext -layout gives it: one entry per line, pages split at form feeds.
QStringList PdfLayoutLines(const QString& pdf);

// The same, page by page.
QList<QStringList> PdfLayoutPages(const QString& pdf);

int PdfPageCount(const QString& pdf);

// The first page's size in points; empty when pdfinfo gives none.
QSizeF PdfPageSize(const QString& pdf);

// The text of each page, in reading order (pdftotext without -layout).
QStringList PdfPageTexts(const QString& pdf);

// Every word with its box in points, from the top-left corner of its page.
struct PdfWord {
    int page = 0;
    QRectF box;
    QString text;
};
QList<PdfWord> PdfWords(const QString& pdf);
