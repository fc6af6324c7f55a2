/*
 * Reads a PDF by running pdftotext or pdfinfo on it and parsing what they print. Each reader goes
 * through Run, which marks the current test as failed when the tool fails and returns empty text.
 * The readers then carry on with that text and give an empty list, zero or an empty size.
 */
#include "PdfTools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // waitForFinished also returns false when the program could not be started, so a missing tool
    // ends up here too.
    if (!process.waitForFinished(10000) || process.exitCode() != 0) {
        process.kill();
        process.waitForFinished(1000);
        QTest::qFail(qPrintable(program + " failed: " + process.readAllStandardError()), __FILE__, __LINE__);
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

QStringList PdfLayoutLines(const QString& pdf) {
    QString text = Run("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"});
    text.replace('\f', '\n');
    QStringList lines = text.split('\n');
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
    return lines;
}

QList<QStringList> PdfLayoutPages(const QString& pdf) {
    QStringList pages = Run("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"}).split('\f');
    // pdftotext ends each page with a form feed, the last included, so "a\fb\f" splits into three
    // pieces for two pages. Only one piece is dropped, so a blank last page still counts.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    QList<QStringList> lines;
    for (const QString& page : pages) lines.append(page.split('\n'));
    return lines;
}

QStringList PdfPageTexts(const QString& pdf) {
    QStringList pages = Run("pdftotext", {"-enc", "UTF-8", pdf, "-"}).split('\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

int PdfPageCount(const QString& pdf) {
    const QRegularExpression pages("^Pages:\\s+(\\d+)", QRegularExpression::MultilineOption);
    return pages.match(Run("pdfinfo", {pdf})).captured(1).toInt();
}

QSizeF PdfPageSize(const QString& pdf) {
    const QRegularExpressionMatch size =
        QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(Run("pdfinfo", {pdf}));
    return size.hasMatch() ? QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble()) : QSizeF();
}

QList<PdfWord> PdfWords(const QString& pdf) {
    const QString html = Run("pdftotext", {"-bbox", "-enc", "UTF-8", pdf, "-"});
    const QRegularExpression tag(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
        "yMax=\"([\\d.]+)\">([^<]*)</word>");
    QList<PdfWord> words;
    int page = 0;
    // Matches come in document order, so each page tag raises the number for the words after it:
    // the first page's words get 1.
    for (const QRegularExpressionMatch& match : tag.globalMatch(html)) {
        if (match.captured(0) == "<page ") {
            ++page;
            continue;
        }
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        words.append({page, QRectF(topLeft, bottomRight), match.captured(5)});
    }
    return words;
}
