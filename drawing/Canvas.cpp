#include "drawing/Canvas.h"

#include <QFile>
#include <QFontDatabase>

#include <algorithm>

namespace {

// A Tahoma clone with Cyrillic, shipped for another program and not registered with fontconfig.
constexpr auto kTahomaFile = "/usr/share/wine/fonts/tahoma.ttf";
const QString kFontFamily = QStringLiteral("Tahoma");

void LoadTahoma() {
    static const bool loaded = [] {
        if (!QFontDatabase::families().contains(kFontFamily) && QFile::exists(kTahomaFile))
            QFontDatabase::addApplicationFont(kTahomaFile);
        return true;
    }();
    (void)loaded;
}

}  // namespace

QRectF BeginCanvas(QPainter& painter, const QRectF& area) {
    const double scale = std::min(area.width() / kCanvasWidth, area.height() / kCanvasHeight);
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    return QRectF(0, 0, area.width() / scale, area.height() / scale);
}

QFont PictureFont(int size, bool bold) {
    LoadTahoma();
    QFont font(kFontFamily);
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
