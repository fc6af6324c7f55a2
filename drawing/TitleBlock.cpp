/*
 * Measures and draws a framed block with a heading line above rows of labels and values, split
 * into side-by-side columns when a height limit asks for it. Sizing and drawing each work the
 * columns out anew from the rows and the limit, so the box fits only when both get the same
 * arguments. Widths come from font metrics with some slack, while the row height is fixed.
 */
#include "drawing/TitleBlock.h"

#include "drawing/Canvas.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTextSize = 11;
constexpr double kRowHeight = 18;
constexpr double kPadding = 6;
// Text measured here, without the device, may come out a little wider on paper.
constexpr double kTextSlack = 1.1;

// One column of rows: which rows, and how wide its labels and its values are.
struct TitleColumn {
    // The column holds the rows from `first` up to, but not including, `end`.
    std::size_t first = 0;
    std::size_t end = 0;
    // The widest label and the widest value as measured, without slack or padding.
    double labels = 0;
    double values = 0;

    // One padding stands before the labels, two between labels and values, and one after the
    // values. Labels of 50 and values of 100 give 150 × 1.1 + 24 = 189.
    double width() const { return (labels + values) * kTextSlack + 4 * kPadding; }
};

// The rows in as few columns as keep the block within `tallest`, the columns as even as they can be.
std::vector<TitleColumn> Columns(const std::vector<TitleRow>& rows, double tallest) {
    std::size_t perColumn = rows.size();
    // The extra one is the heading line. The default infinite limit never passes this test, so
    // infinity does not reach the conversion to an integer below.
    if (kRowHeight * double(rows.size() + 1) > tallest) {
        // The rows a column can hold under the heading, at least one however low the limit is.
        // With a limit of 144, 9 rows have room for 8 − 1 = 7 in a column, so they need two
        // columns, and the second division evens them out to 5 and 4 rather than 7 and 2.
        const std::size_t room = std::size_t(std::max(1.0, std::floor(tallest / kRowHeight) - 1));
        const std::size_t columns = (rows.size() + room - 1) / room;
        perColumn = (rows.size() + columns - 1) / columns;
    }
    const QFontMetricsF metrics(PictureFont(kTextSize));
    std::vector<TitleColumn> columns;
    // The second condition lets the loop run once without any rows, so that TitleBlockSize can
    // always take the front column.
    for (std::size_t first = 0; first < rows.size() || columns.empty(); first += perColumn) {
        TitleColumn column{first, std::min(first + perColumn, rows.size()), 0, 0};
        for (std::size_t row = column.first; row < column.end; ++row) {
            column.labels = std::max(column.labels, metrics.horizontalAdvance(rows[row].label));
            column.values = std::max(column.values, metrics.horizontalAdvance(rows[row].value));
        }
        columns.push_back(column);
        if (perColumn == 0) break;
    }
    return columns;
}

}  // namespace

QSizeF TitleBlockSize(const QString& heading, const std::vector<TitleRow>& rows, double tallest) {
    const QFontMetricsF headingMetrics(PictureFont(kTextSize, true));
    const std::vector<TitleColumn> columns = Columns(rows, tallest);
    double columnsWidth = 0;
    for (const TitleColumn& column : columns) columnsWidth += column.width();
    const double width = std::max(columnsWidth, headingMetrics.horizontalAdvance(heading) * kTextSlack + 2 * kPadding);
    // The first column is never shorter than the others, so it sets the height: 5 rows and the
    // heading make 108.
    return QSizeF(width, kRowHeight * double(columns.front().end - columns.front().first + 1));
}

void DrawTitleBlock(QPainter& painter, const QRectF& box, const QString& heading, const std::vector<TitleRow>& rows,
                    double tallest) {
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    painter.setFont(PictureFont(kTextSize, true));
    // The bottom edge is pulled up until the rectangle is one row tall.
    painter.drawText(box.adjusted(kPadding, 0, -kPadding, kRowHeight - box.height()), Qt::AlignVCenter, heading);

    const std::vector<TitleColumn> columns = Columns(rows, tallest);
    painter.setFont(PictureFont(kTextSize));
    painter.setPen(QPen(Qt::black, 0.5));
    double left = box.left();
    std::vector<double> dividers;  // between each column's labels and values
    std::vector<double> between;   // between the columns
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const TitleColumn& column = columns[c];
        // The last column takes what a heading wider than the columns leaves.
        const double width = c + 1 == columns.size() ? box.width() - (left - box.left()) : column.width();
        const double right = left + width;
        // This must agree with width(): with labels of 50 the values start 55 + 18 = 73 from the
        // column's left edge.
        const double valuesLeft = left + column.labels * kTextSlack + 3 * kPadding;
        double top = box.top() + kRowHeight;
        for (std::size_t row = column.first; row < column.end; ++row) {
            // The line is drawn above its row, so the first one closes off the heading, and the
            // frame itself closes the last row.
            painter.drawLine(QPointF(left, top), QPointF(right, top));
            const QRectF line(left + kPadding, top, width - 2 * kPadding, kRowHeight);
            painter.drawText(line, Qt::AlignVCenter | Qt::AlignLeft, rows[row].label);
            painter.drawText(QRectF(valuesLeft, top, right - valuesLeft - kPadding, kRowHeight),
                             Qt::AlignVCenter | Qt::AlignLeft, rows[row].value);
            top += kRowHeight;
        }
        // Set 9 units before the values, so for labels of 50 it stands at 64, just past the 61
        // where the room for labels ends.
        dividers.push_back(valuesLeft - 1.5 * kPadding);
        if (c > 0) between.push_back(left);
        left = right;
    }
    // The upright lines wait until the rows are done and run to the bottom of the box, even beside
    // a column with fewer rows.
    for (const double x : dividers) painter.drawLine(QPointF(x, box.top() + kRowHeight), QPointF(x, box.bottom()));
    // The lines between columns are as heavy as the frame, twice the weight of the dividers inside
    // a column.
    if (!between.empty()) painter.setPen(QPen(Qt::black, 1));
    for (const double x : between) painter.drawLine(QPointF(x, box.top() + kRowHeight), QPointF(x, box.bottom()));
    painter.restore();
}
