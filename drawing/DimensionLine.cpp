/*
 * Draws a dimension in a frame turned so that the measured segment lies on the x axis, from 0 to
 * its length. After the rotation only positions along the segment and the signed offset across it
 * matter, whatever its direction. The painter's state is saved first and restored last, so the
 * turned frame, pen and font do not reach the caller.
 */
#include "drawing/DimensionLine.h"

#include "drawing/Canvas.h"

#include <QLineF>

namespace {

constexpr double kOvershoot = 4;  // extension lines reach past the dimension line
constexpr double kGap = 2;        // and start this far from the object
constexpr double kSlash = 4;      // half the length of an end slash
constexpr int kValueSize = 11;
const QColor kDimensionColour(0x20, 0x40, 0x80);

}  // namespace

void DrawDimension(QPainter& painter, QPointF from, QPointF to, double offset, const QString& value,
                   DimensionValue look) {
    const QLineF measured(from, to);
    const double length = measured.length();
    painter.save();
    painter.translate(from);
    painter.rotate(-measured.angle());  // QLineF's angle runs counter-clockwise, the painter's clockwise
    painter.setPen(QPen(kDimensionColour, 0.6));
    const double side = offset < 0 ? -1 : 1;
    for (const double x : {0.0, length}) {
        painter.drawLine(QPointF(x, side * kGap), QPointF(x, offset + side * kOvershoot));
        painter.drawLine(QPointF(x - kSlash, offset + kSlash), QPointF(x + kSlash, offset - kSlash));
    }
    painter.drawLine(QPointF(-kSlash, offset), QPointF(length + kSlash, offset));
    painter.setFont(PictureFont(kValueSize));
    // The box is 14 high and stays 2 units off the line on either side: offset -20 puts it from
    // -36 to -22, offset 20 from 22 to 36.
    const double valueTop = offset < 0 ? offset - kValueSize - 5 : offset + 2;
    const QRectF valueBox(0, valueTop, length, kValueSize + 3);
    const int alignment = Qt::AlignHCenter | Qt::AlignBottom | Qt::TextDontClip;
    if (look == DimensionValue::Boxed) {
        const QRectF ground = painter.boundingRect(valueBox, alignment, value).adjusted(-2, 0, 2, 0);
        painter.fillRect(ground, Qt::white);
    }
    painter.setPen(kDimensionColour);
    painter.drawText(valueBox, alignment, value);
    painter.restore();
}
