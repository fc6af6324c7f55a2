#include "drawing/Canvas.h"

#include <QStringList>

#include <algorithm>

namespace {

// Liberation Sans has the metrics of Arial, so a viewer without it that substitutes Arial or
// Helvetica lays the text out in the same room the drawing measured it in.
const QStringList kFontFamilies{QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                QStringLiteral("Helvetica")};

}  // namespace

double CanvasScale(const QRectF& area) {
    return std::min(area.width() / kCanvasWidth, area.height() / kCanvasHeight);
}

QRectF BeginCanvas(QPainter& painter, const QRectF& area) {
    const double scale = CanvasScale(area);
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    return QRectF(0, 0, area.width() / scale, area.height() / scale);
}

QFont PictureFont(int size, bool bold) {
    QFont font;
    font.setFamilies(kFontFamilies);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(size);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);  // the same shapes at every scale
    return font;
}

void DrawCentredText(QPainter& painter, const QRectF& box, const QString& text) {
    painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, text);
}

void DrawMessage(QPainter& painter, const QRectF& canvas, const QString& heading, const QString& explanation) {
    painter.setPen(Qt::black);
    painter.setFont(PictureFont(18, true));
    const QPointF centre = canvas.center();
    DrawCentredText(painter, QRectF(canvas.left(), centre.y() - 30, canvas.width(), 24), heading);
    painter.setFont(PictureFont(13));
    DrawCentredText(painter, QRectF(canvas.left(), centre.y(), canvas.width(), 20), explanation);
}
