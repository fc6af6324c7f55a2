#include "drawing/Sketch.h"

#include "calc/RoundHalfEven.h"
#include "drawing/Canvas.h"
#include "drawing/DimensionLine.h"
#include "drawing/DoorSetLayout.h"
#include "drawing/TitleBlock.h"
#include "platform/qt/Cp1251Text.h"

#include <QFontMetricsF>

#include <algorithm>

namespace {

constexpr double kMargin = 16;
constexpr double kDimensionRoom = 46;  // around the opening, for the dimension lines
constexpr double kDimensionOffset = 22;
constexpr double kWall = 8;  // the wall band drawn around the opening
constexpr double kWarningHeight = 18;
const QColor kWarningColour(0xb0, 0x10, 0x10);
const QColor kWallColour(0xdc, 0xdc, 0xdc);
const QColor kRailColour(0x70, 0x78, 0x82);
const QColor kOutline(0x30, 0x30, 0x30);
// Opaque, as every colour here: printing systems turn a page with transparency into an image.
const QColor kShadowColour(0x80, 0x80, 0x80);
const QColor kGlintColour(0xf4, 0xf9, 0xfc);
const QString kTimes = QStringLiteral(" × ");

QString Rounded(double value) {
    return QString::number(RoundHalfEven(value));
}

bool IsBoard(const TOrderParams& order) {
    return order.FillWidth != 4;
}

QString FillName(const TOrderParams& order) {
    return QStringLiteral("%1 мм, %2").arg(order.FillWidth).arg(IsBoard(order) ? "плита" : "стекло или зеркало");
}

std::vector<TitleRow> TitleRows(const IdentifiedOrder& sketch) {
    const TOrderParams& order = sketch.order.params;
    const TCalcResults& results = sketch.order.results;
    std::vector<TitleRow> rows;
    if (!sketch.identity.id.empty()) rows.push_back({"Заказ", QString::fromStdString(sketch.identity.id)});
    rows.push_back({"Профиль", FromCp1251(order.ProfileText)});
    rows.push_back({"Шлегель", order.UseShlegel ? "да" : "нет"});
    rows.push_back({"Проём, мм", FromCp1251(order.WidthText) + kTimes + FromCp1251(order.HeightText)});
    rows.push_back({"Двери", QStringLiteral("%1 шт., %2%3%4 мм")
                                 .arg(order.DoorsAmount)
                                 .arg(Rounded(results.DoorWidth), kTimes, QString::number(results.DoorHeight))});
    rows.push_back({"Средние рамки", QStringLiteral("%1 на дверь").arg(order.MiddleFrames)});
    rows.push_back({"Заполнение", FillName(order)});
    rows.push_back({"Панели", QStringLiteral("%1 шт., %2%3%4 мм")
                                  .arg(results.FillsAmount)
                                  .arg(Rounded(results.FillLength), kTimes, Rounded(results.FillHeight))});
    return rows;
}

// What a workshop should look at twice before cutting: the order's door-width warning, as the report gives it.
QStringList Warnings(const CalculatedOrder& order) {
    QStringList warnings;
    for (const OrderWarning& warning : order.warnings)
        if (warning.code == kDoorWidthWarning)
            warnings << QStringLiteral("Внимание: ") + QString::fromStdString(warning.russian);
    return warnings;
}

// Red lines across the top of the page; returns the height they take.
double DrawWarnings(QPainter& painter, const QRectF& canvas, const QStringList& warnings) {
    painter.setPen(kWarningColour);
    painter.setFont(PictureFont(12, true));
    double top = canvas.top() + kMargin;
    for (const QString& warning : warnings) {
        painter.drawText(QRectF(canvas.left() + kMargin, top, canvas.width() - 2 * kMargin, kWarningHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, warning);
        top += kWarningHeight;
    }
    return top - canvas.top() - kMargin;
}

// Millimetres of the opening to canvas units.
struct ToCanvas {
    QPointF origin;
    double scale = 1;
    QPointF operator()(QPointF mm) const { return origin + mm * scale; }
    QRectF operator()(const QRectF& mm) const { return QRectF((*this)(mm.topLeft()), mm.size() * scale); }
};

double FitScale(const QRectF& region, const QRectF& opening) {
    return std::min((region.width() - 2 * kDimensionRoom) / opening.width(),
                    (region.height() - 2 * kDimensionRoom) / opening.height());
}

// The drawing goes above the title block or beside it, whichever shows it larger.
ToCanvas PlaceDrawing(const QRectF& canvas, const QSizeF& titleBlock, const QRectF& opening) {
    const QRectF page = canvas.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const QRectF above = page.adjusted(0, 0, 0, -titleBlock.height() - kMargin);
    const QRectF beside = page.adjusted(0, 0, -titleBlock.width() - kMargin, 0);
    const QRectF& region = FitScale(above, opening) >= FitScale(beside, opening) ? above : beside;
    const double scale = std::max(FitScale(region, opening), 1e-6);
    const QPointF centred = region.center() - QPointF(opening.width(), opening.height()) * scale / 2;
    return {centred, scale};
}

void DrawOpening(QPainter& painter, const DoorSetLayout& layout, const ToCanvas& toCanvas) {
    const QRectF opening = toCanvas(layout.opening);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kWallColour);
    painter.drawRect(opening.adjusted(-kWall, -kWall, kWall, kWall));
    painter.setBrush(Qt::white);
    painter.drawRect(opening);
    painter.setPen(QPen(kOutline, 0.8));
    painter.setBrush(kRailColour);
    painter.drawRect(toCanvas(layout.upperRail));
    painter.drawRect(toCanvas(layout.lowerRail));
}

QColor PanelColour(const TOrderParams& order, bool front) {
    using namespace SketchColours;
    if (IsBoard(order)) return front ? kFrontBoard : kBackBoard;
    return front ? kFrontMirror : kBackMirror;
}

// Two light strokes across a glass or mirror panel, as drawings show a reflection.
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

void DrawDoor(QPainter& painter, const DoorLayout& door, const TOrderParams& order, const ToCanvas& toCanvas) {
    const QRectF outline = toCanvas(door.outline);
    if (door.front) {  // a shadow on the door behind shows which one is in front
        painter.setPen(Qt::NoPen);
        painter.setBrush(kShadowColour);
        painter.drawRect(outline.translated(2.5, 2.5));
    }
    painter.setPen(QPen(kOutline, door.front ? 1.0 : 0.7));
    painter.setBrush(door.front ? SketchColours::kFrontProfile : SketchColours::kBackProfile);
    painter.drawRect(outline);

    const double profile = door.profileWidth * toCanvas.scale;
    painter.setPen(QPen(kOutline, 0.5));
    painter.drawLine(QPointF(outline.left() + profile, outline.top()),
                     QPointF(outline.left() + profile, outline.bottom()));
    painter.drawLine(QPointF(outline.right() - profile, outline.top()),
                     QPointF(outline.right() - profile, outline.bottom()));

    painter.setBrush(PanelColour(order, door.front));
    for (const QRectF& panel : door.panels) painter.drawRect(toCanvas(panel));
    if (!IsBoard(order))
        for (const QRectF& panel : door.panels) DrawGlint(painter, toCanvas(panel));

    if (order.UseShlegel) {
        painter.setPen(QPen(SketchColours::kSchlegel, std::max(1.5, 6 * toCanvas.scale), Qt::SolidLine, Qt::FlatCap));
        const double inset = std::max(0.75, 3 * toCanvas.scale);
        for (const double x : {outline.left() + inset, outline.right() - inset})
            painter.drawLine(QPointF(x, outline.top() + inset), QPointF(x, outline.bottom() - inset));
    }
}

// The size of one fill panel, written on the first front door's top panel when it fits there.
void DrawPanelSize(QPainter& painter, const DoorSetLayout& layout, const IdentifiedOrder& sketch,
                   const ToCanvas& toCanvas) {
    const QRectF panel = toCanvas(layout.doors[1].panels.front());
    const QString text = Rounded(sketch.order.results.FillLength) + kTimes + Rounded(sketch.order.results.FillHeight);
    painter.setFont(PictureFont(11));
    const QRectF box = QFontMetricsF(painter.font()).boundingRect(text).adjusted(-4, -2, 4, 2);
    if (box.width() > panel.width() - 4 || box.height() > panel.height() - 4) return;
    const QRectF placed(panel.center() - QPointF(box.width() / 2, box.height() / 2), box.size());
    painter.setPen(QPen(kOutline, 0.5));
    painter.setBrush(Qt::white);
    painter.drawRect(placed);
    painter.setPen(Qt::black);
    DrawCentredText(painter, placed, text);
}

void DrawDimensions(QPainter& painter, const DoorSetLayout& layout, const IdentifiedOrder& sketch,
                    const ToCanvas& toCanvas) {
    const QRectF opening = toCanvas(layout.opening);
    const TOrderParams& order = sketch.order.params;
    const QRectF firstDoor = toCanvas(layout.doors.front().outline);
    const QRectF lastDoor = toCanvas(layout.doors.back().outline);
    const double outside = kDimensionOffset + kWall;
    DrawDimension(painter, opening.bottomLeft(), opening.bottomRight(), outside, FromCp1251(order.WidthText));
    DrawDimension(painter, opening.bottomLeft(), opening.topLeft(), -outside, FromCp1251(order.HeightText));
    DrawDimension(painter, QPointF(firstDoor.left(), opening.top()), QPointF(firstDoor.right(), opening.top()),
                  -outside, Rounded(sketch.order.results.DoorWidth));
    DrawDimension(painter, QPointF(opening.right(), lastDoor.bottom()), QPointF(opening.right(), lastDoor.top()),
                  outside, QString::number(sketch.order.results.DoorHeight));
}

}  // namespace

void PaintSketch(QPainter& painter, const QRectF& area, const IdentifiedOrder& sketch, SketchTitleBlock titleBlock) {
    painter.save();
    const QRectF canvas = BeginCanvas(painter, area);
    painter.fillRect(canvas, Qt::white);
    const DoorSetLayout layout = LayOutDoorSet(sketch.order.params, sketch.order.results);
    if (!layout.drawable()) {
        DrawMessage(painter, canvas, QStringLiteral("Эскиз не построен"), layout.whyNot);
        painter.restore();
        return;
    }

    const QString heading = QStringLiteral("Korvena — эскиз комплекта дверей");
    const std::vector<TitleRow> rows = TitleRows(sketch);
    const bool withBlock = titleBlock == SketchTitleBlock::With;
    const QSizeF blockSize = withBlock ? TitleBlockSize(heading, rows) : QSizeF(0, -kMargin);
    const double warnings = DrawWarnings(painter, canvas, Warnings(sketch.order));
    const ToCanvas toCanvas = PlaceDrawing(canvas.adjusted(0, warnings, 0, 0), blockSize, layout.opening);

    DrawOpening(painter, layout, toCanvas);
    for (const bool front : {false, true})
        for (const DoorLayout& door : layout.doors)
            if (door.front == front) DrawDoor(painter, door, sketch.order.params, toCanvas);
    DrawPanelSize(painter, layout, sketch, toCanvas);
    DrawDimensions(painter, layout, sketch, toCanvas);
    const QPointF blockCorner = canvas.bottomRight() - QPointF(kMargin, kMargin);
    if (withBlock)
        DrawTitleBlock(painter, QRectF(blockCorner - QPointF(blockSize.width(), blockSize.height()), blockSize),
                       heading, rows);
    painter.restore();
}
