/*
 * Fits a material's name into a section by trying three layouts in turn: across at the normal
 * size, across at the small size, then along the height at the normal size. NameBox measures a
 * candidate, and an empty box means that it does not fit.
 */
#include "drawing/SectionName.h"

#include "drawing/Canvas.h"

#include <QFontMetricsF>

namespace {

constexpr int kNameSize = 10;
constexpr int kSmallNameSize = 8;
constexpr int kNameFlags = Qt::AlignCenter | Qt::TextWordWrap;
const QColor kOutline(0x30, 0x30, 0x30);

// The label that `name` takes in the font of `size`, wrapped to `width`, its box centred on the origin.
QRectF NameBox(const QString& name, int size, double width) {
    const QRectF text = QFontMetricsF(PictureFont(size)).boundingRect(QRectF(0, 0, width, 1e4), kNameFlags, name);
    // Word wrap does not break inside a word, so one long word can still come out wider than
    // asked.
    if (text.width() > width) return {};
    const QSizeF box = text.adjusted(-3, -1, 3, 1).size();
    return QRectF(QPointF(-box.width() / 2, -box.height() / 2), box);
}

}  // namespace

void DrawSectionName(QPainter& painter, const QRectF& room, const QString& name) {
    painter.save();
    painter.translate(room.center());
    QRectF box;
    int size = kNameSize;
    for (const int tried : {kNameSize, kSmallNameSize}) {
        const QRectF across = NameBox(name, tried, room.width() - 8);
        if (!across.isEmpty() && across.height() <= room.height() - 4) {
            box = across;
            size = tried;
            break;
        }
    }
    if (box.isEmpty()) {
        // After the quarter turn the box's width runs along the room's height, so the two limits
        // change places.
        box = NameBox(name, kNameSize, room.height() - 8);
        // Nothing has been drawn yet, but the save above still needs its restore.
        if (box.isEmpty() || box.height() > room.width() - 4) return painter.restore();
        painter.rotate(-90);  // reads bottom to top, as the heights do
    }
    painter.setFont(PictureFont(size));
    painter.setPen(QPen(kOutline, 0.5));
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    painter.setPen(Qt::black);
    painter.drawText(box, kNameFlags, name);
    painter.restore();
}
