/*
 * Breaks cell text to fit its columns and turns a table row into a run of diagram rows, one for
 * each line of its tallest cell. All measuring happens while the rows are built; the functions
 * stored in them draw later from copies of the finished lines. Each row also says whether it must
 * stay with the next, which lets a long cell be split between pages without parting a header from
 * its table.
 */
#include "drawing/TextTable.h"

#include "drawing/Canvas.h"

#include <QFontMetricsF>

#include <algorithm>
#include <memory>

namespace {

// Text measured here, without the device, may come out a little wider on paper.
constexpr double kTextSlack = 1.1;
constexpr double kCellPadding = 4;
const QColor kHeaderGround(0xe4, 0xe6, 0xe9);
const QColor kRule(0x90, 0x90, 0x90);

// The longest start of `word` that fits, at least one character.
qsizetype FittingPrefix(const QFontMetricsF& metrics, const QString& word, double width) {
    // Starts from the whole word and drops one character at a time from its end until the rest
    // fits.
    qsizetype length = word.size();
    while (length > 1 && metrics.horizontalAdvance(word.left(length)) * kTextSlack > width) --length;
    return length;
}

}  // namespace

QStringList WrappedLines(const QString& text, double width, bool bold) {
    const QFontMetricsF metrics(PictureFont(kTableTextSize, bold));
    // The slack is taken off the room for text: a width of 110 accepts text measured at up to 100.
    const auto fits = [&](const QString& line) { return metrics.horizontalAdvance(line) * kTextSlack <= width; };
    QStringList lines;
    QString line;
    // The word is a copy because the loop below cuts it down. Runs of spaces shrink to one, as
    // empty parts are skipped.
    for (QString word : text.split(QChar(' '), Qt::SkipEmptyParts)) {
        const QString joined = line.isEmpty() ? word : line + QChar(' ') + word;
        if (fits(joined)) {
            line = joined;
            continue;
        }
        if (!line.isEmpty()) lines << line;
        // A word of 25 characters where 10 fit gives two full lines and leaves 5 characters.
        while (!fits(word)) {
            const qsizetype length = FittingPrefix(metrics, word, width);
            lines << word.left(length);
            word = word.mid(length);
        }
        // What is left of the word opens a new line, and the words after it may still join it.
        line = word;
    }
    // The list is never empty, which callers that take its first line rely on.
    if (!line.isEmpty() || lines.isEmpty()) lines << line;
    return lines;
}

std::vector<DiagramRow> TableRows(const std::vector<double>& widths, const QStringList& cells, TableRowStyle style) {
    const bool header = style == TableRowStyle::Header, ruled = style == TableRowStyle::Body;
    std::vector<QStringList> columns;
    std::size_t height = 1;
    for (std::size_t column = 0; column < widths.size(); ++column) {
        // A row may give fewer cells than there are columns; the rest stay blank.
        const QString text = qsizetype(column) < cells.size() ? cells[qsizetype(column)] : QString();
        columns.push_back(WrappedLines(text, widths[column] - 2 * kCellPadding, header));
        height = std::max(height, std::size_t(columns.back().size()));
    }
    std::vector<DiagramRow> rows;
    for (std::size_t line = 0; line < height; ++line) {
        QStringList texts;
        for (const QStringList& column : columns) texts << (qsizetype(line) < column.size() ? column[line] : QString());
        // Only the first line carries the rule, so the lines of a tall cell read as one row.
        const bool rule = ruled && line == 0;
        // The last member set here keeps a row with the next. For a body row of three lines only
        // the first line has it, so a page may break after the second; a body row of one line is
        // free, and header lines all have it.
        rows.push_back({kTableLineHeight,
                        [widths, texts, rule, header](QPainter& painter, double top) {
                            double right = kDiagramMargin;
                            for (const double width : widths) right += width;
                            if (header)
                                painter.fillRect(QRectF(kDiagramMargin, top, right - kDiagramMargin, kTableLineHeight),
                                                 kHeaderGround);
                            if (rule) {
                                painter.setPen(QPen(kRule, 0.6));
                                painter.drawLine(QPointF(kDiagramMargin, top), QPointF(right, top));
                            }
                            painter.setPen(Qt::black);
                            double left = kDiagramMargin;
                            for (std::size_t column = 0; column < widths.size(); ++column) {
                                const QRectF box(left + kCellPadding, top, widths[column] - 2 * kCellPadding,
                                                 kTableLineHeight);
                                DrawDiagramText(painter, box, kTableTextSize, header, texts[qsizetype(column)]);
                                left += widths[column];
                            }
                        },
                        // A row's first lines stay together, and the header with the first row.
                        header || line + 1 < std::min<std::size_t>(height, 2)});
    }
    return rows;
}

DiagramRow SectionHeading(const QString& text) {
    // The 28 units are 8 of blank room above, 18 for the text and 2 below.
    return {28,
            [text](QPainter& painter, double top) {
                painter.setPen(Qt::black);
                DrawDiagramText(painter, QRectF(kDiagramMargin, top + 8, kDiagramWidth - 2 * kDiagramMargin, 18), 15,
                                true, text);
            },
            true};
}

DiagramRow Gap(double height) {
    return {height, [](QPainter&, double) {}};
}
