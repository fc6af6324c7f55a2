/*
 * Measures and draws a framed table: a heading row, then a line for each label and value. The
 * caller asks TitleBlockSize first and passes DrawTitleBlock a box of that size with the same
 * heading and rows; both use the same font and slack, so the columns fit.
 */
#include "drawing/TitleBlock.h"

#include "drawing/Canvas.h"

#include <QFontMetricsF>

#include <algorithm>

namespace {

constexpr int kTextSize = 11;
constexpr double kRowHeight = 18;
constexpr double kPadding = 6;
// Text measured here, without the device, may come out a little wider on paper.
constexpr double kTextSlack = 1.1;

}  // namespace

QSizeF TitleBlockSize(const QString& heading, const std::vector<TitleRow>& rows) {
    const QFontMetricsF metrics(PictureFont(kTextSize));
    const QFontMetricsF headingMetrics(PictureFont(kTextSize, true));
    double labels = 0, values = 0;
    for (const TitleRow& row : rows) {
        labels = std::max(labels, metrics.horizontalAdvance(row.label));
        values = std::max(values, metrics.horizontalAdvance(row.value));
    }
    // Labels of 80 and values of 120 need 200 × 1.1 + 24 = 244, unless the heading is wider. The
    // four paddings are one at each edge and two between the columns.
    const double width = std::max((labels + values) * kTextSlack + 4 * kPadding,
                                  headingMetrics.horizontalAdvance(heading) * kTextSlack + 2 * kPadding);
    return QSizeF(width, kRowHeight * double(rows.size() + 1));
}

void DrawTitleBlock(QPainter& painter, const QRectF& box, const QString& heading, const std::vector<TitleRow>& rows) {
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    painter.setFont(PictureFont(kTextSize, true));
    // The bottom edge is pulled up until the rectangle is one row high.
    painter.drawText(box.adjusted(kPadding, 0, -kPadding, kRowHeight - box.height()), Qt::AlignVCenter, heading);

    double labelsWidth = 0;
    const QFontMetricsF metrics(PictureFont(kTextSize));
    for (const TitleRow& row : rows) labelsWidth = std::max(labelsWidth, metrics.horizontalAdvance(row.label));
    // With labels of 80 this is 88 + 18 = 106 from the left; a box 244 wide then leaves 132 for
    // the values, 120 with its slack.
    const double valuesLeft = box.left() + labelsWidth * kTextSlack + 3 * kPadding;

    painter.setFont(PictureFont(kTextSize));
    painter.setPen(QPen(Qt::black, 0.5));
    double top = box.top() + kRowHeight;
    for (const TitleRow& row : rows) {
        painter.drawLine(QPointF(box.left(), top), QPointF(box.right(), top));
        const QRectF line(box.left() + kPadding, top, box.width() - 2 * kPadding, kRowHeight);
        painter.drawText(line, Qt::AlignVCenter | Qt::AlignLeft, row.label);
        painter.drawText(QRectF(valuesLeft, top, box.right() - valuesLeft - kPadding, kRowHeight),
                         Qt::AlignVCenter | Qt::AlignLeft, row.value);
        top += kRowHeight;
    }
    // Starts below the first row, so the heading spans both columns.
    painter.drawLine(QPointF(valuesLeft - 1.5 * kPadding, box.top() + kRowHeight),
                     QPointF(valuesLeft - 1.5 * kPadding, box.bottom()));
    painter.restore();
}
