#include "drawing/SectionFill.h"

#include "drawing/Sketch.h"

#include <algorithm>
#include <cmath>

namespace {

const QColor kGlintColour(0xf4, 0xf9, 0xfc);
constexpr double kHatchStep = 9;  // canvas units between the strokes across glass
// A back door's tone is the front one's taken this far towards white, as the profiles' are.
constexpr double kBackLightening = 0.45;

bool IsDefault(const Material& material) {
    return material.code == kFill4 || material.code == kFill8 || material.code == kFill10;
}

// The default 4 mm fill is glass or mirror, and has always been drawn as a mirror.
bool HasGlints(const Material& material) {
    return material.kind == MaterialKind::Mirror || material.code == kFill4;
}

bool IsHatched(const Material& material) {
    return material.kind == MaterialKind::Glass && !IsDefault(material);
}

QColor Lightened(const QColor& colour) {
    const auto towardsWhite = [](int value) { return int(std::lround(value + (255 - value) * kBackLightening)); };
    return QColor(towardsWhite(colour.red()), towardsWhite(colour.green()), towardsWhite(colour.blue()));
}

QColor KindColour(const Material& material, bool front) {
    using namespace SketchColours;
    if (HasGlints(material)) return front ? kFrontMirror : kBackMirror;
    switch (material.kind) {
    case MaterialKind::Glass: return front ? kFrontGlass : kBackGlass;
    case MaterialKind::Board: return front ? kFrontBoard : kBackBoard;
    default: return front ? kFrontOther : kBackOther;
    }
}

// Thin strokes at 45° across the panel, a shade darker than its tone. Each stroke is cut to the panel
// itself: an SVG file keeps no clipping, and strokes past the panel would cross its neighbours there.
void DrawHatch(QPainter& painter, const QRectF& panel, const QColor& tone) {
    painter.save();
    painter.setClipRect(panel);
    painter.setPen(QPen(tone.darker(135), 0.5, Qt::SolidLine, Qt::FlatCap));
    for (double x = panel.left() - panel.height(); x < panel.right(); x += kHatchStep) {
        // The stroke from (x, bottom) up to (x + height, top), from where it enters the panel to where it leaves.
        const double from = std::max(0.0, panel.left() - x);
        const double to = std::min(panel.height(), panel.right() - x);
        if (from < to) painter.drawLine(QPointF(x + from, panel.bottom() - from), QPointF(x + to, panel.bottom() - to));
    }
    painter.restore();
}

}  // namespace

QColor SectionColour(const Material& material, bool front) {
    if (!material.swatch) return KindColour(material, front);
    const QColor swatch(QRgb(*material.swatch));
    return front ? swatch : Lightened(swatch);
}

void PaintSection(QPainter& painter, const QRectF& panel, const Material& material, bool front) {
    const QColor tone = SectionColour(material, front);
    painter.setBrush(tone);
    painter.drawRect(panel);
    if (IsHatched(material)) DrawHatch(painter, panel, tone);
    if (HasGlints(material)) DrawGlint(painter, panel);
}

void DrawGlint(QPainter& painter, const QRectF& panel) {
    painter.save();
    painter.setClipRect(panel);
    painter.setPen(QPen(kGlintColour, 1.5));
    const double d = std::min(panel.width(), panel.height()) * 0.35;
    const QPointF start = panel.topLeft() + QPointF(panel.width() * 0.55, panel.height() * 0.15);
    painter.drawLine(start, start + QPointF(-d, d));
    painter.drawLine(start + QPointF(d * 0.25, 0), start + QPointF(d * 0.25 - d * 0.6, d * 0.6));
    painter.restore();
}
