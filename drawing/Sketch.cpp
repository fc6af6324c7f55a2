/*
 * Paints one order's door set and reports where its doors land. Both entry points choose between a
 * uniform sketch, laid out from the order's fields, and a design sketch, laid out from its
 * sections. They then place the result through the same PlaceDoors, so the reported shapes match
 * the painting only while both make the same choice and use the same layout and title rows.
 * Layouts are in millimetres, and ToCanvas carries them to canvas units. Painting runs back to
 * front: warnings, wall and opening, rails, back doors, front doors, dimensions, title block.
 */
#include "drawing/Sketch.h"

#include "calc/RoundHalfEven.h"
#include "drawing/Canvas.h"
#include "drawing/DimensionLine.h"
#include "drawing/DoorSetLayout.h"
#include "drawing/SectionFill.h"
#include "drawing/SectionName.h"
#include "drawing/SketchDesign.h"
#include "drawing/SketchTitleRows.h"
#include "drawing/TitleBlock.h"
#include "platform/qt/Cp1251Text.h"

#include <QFontMetricsF>

#include <algorithm>
#include <functional>

namespace {

// These lengths are canvas units, not millimetres, so margins, dimension offsets and the wall band
// keep their size however large the opening is.
constexpr double kMargin = 16;
constexpr double kDimensionRoom = 46;  // around the opening, for the dimension lines
constexpr double kDimensionOffset = 22;
constexpr double kWall = 8;  // the wall band drawn around the opening
constexpr double kWarningHeight = 18;
constexpr double kSectionDimension = 12;  // from a section's left edge to its height's dimension line
constexpr double kSectionDimensionRoom = 30;
const QColor kWarningColour(0xb0, 0x10, 0x10);
const QColor kWallColour(0xdc, 0xdc, 0xdc);
const QColor kRailColour(0x70, 0x78, 0x82);
const QColor kOutline(0x30, 0x30, 0x30);
// Opaque, as every colour here: printing systems turn a page with transparency into an image.
const QColor kShadowColour(0x80, 0x80, 0x80);
const QString kTimes = QStringLiteral(" × ");

QString Rounded(double value) {
    return QString::number(RoundHalfEven(value));
}

// Any fill width other than 4 counts as board, which picks the board colours and leaves out the
// glint.
bool IsBoard(const TOrderParams& order) {
    return order.FillWidth != 4;
}

// What a workshop should look at twice before cutting: the order's door-width warning, as the report gives it.
QStringList Warnings(const CalculatedOrder& order) {
    // Only the door-width warning is taken; others leave no line on the sketch. WarningsHeight
    // counts this same list, so a change to the filter also moves the drawing and the room for the
    // title block.
    QStringList warnings;
    for (const OrderWarning& warning : order.warnings)
        if (warning.code == kDoorWidthWarning)
            warnings << QStringLiteral("Внимание: ") + QString::fromStdString(warning.russian);
    return warnings;
}

// Red lines across the top of the page, kWarningHeight each.
void DrawWarnings(QPainter& painter, const QRectF& canvas, const QStringList& warnings) {
    painter.setPen(kWarningColour);
    painter.setFont(PictureFont(12, true));
    double top = canvas.top() + kMargin;
    for (const QString& warning : warnings) {
        painter.drawText(QRectF(canvas.left() + kMargin, top, canvas.width() - 2 * kMargin, kWarningHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, warning);
        top += kWarningHeight;
    }
}

// Millimetres of the opening to canvas units.
struct ToCanvas {
    QPointF origin;
    double scale = 1;
    QPointF operator()(QPointF mm) const { return origin + mm * scale; }
    // The corner is moved and scaled, the size only scaled. With origin (96, 46) and scale 0.2, a
    // 700 by 2400 panel at (50, 40) lands at (106, 54), 140 by 480.
    QRectF operator()(const QRectF& mm) const { return QRectF((*this)(mm.topLeft()), mm.size() * scale); }
};

// The largest scale at which the opening and the dimension room on both sides fit. A region
// narrower or lower than 92 units gives zero or a negative number, which PlaceDrawing raises to a
// tiny positive scale. The opening must have a width and a height, as both are divided by.
double FitScale(const QRectF& region, const QRectF& opening) {
    return std::min((region.width() - 2 * kDimensionRoom) / opening.width(),
                    (region.height() - 2 * kDimensionRoom) / opening.height());
}

// The drawing goes above the title block or beside it, whichever shows it larger.
ToCanvas PlaceDrawing(const QRectF& canvas, const QSizeF& titleBlock, const QRectF& opening) {
    const QRectF page = canvas.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const QRectF above = page.adjusted(0, 0, 0, -titleBlock.height() - kMargin);
    const QRectF beside = page.adjusted(0, 0, -titleBlock.width() - kMargin, 0);
    // A tie goes to the region above the block. Without a title block BlockSize gives a height of
    // minus one margin, which cancels the margin taken here, so the region above is the whole page
    // and wins.
    const QRectF& region = FitScale(above, opening) >= FitScale(beside, opening) ? above : beside;
    const double scale = std::max(FitScale(region, opening), 1e-6);
    // The origin is where millimetre (0, 0) falls, so centring counts on the opening starting
    // there. A 2000 by 2500 opening in a 592 by 592 region gets the scale min(500/2000, 500/2500)
    // = 0.2, is drawn 400 by 500, and starts 96 right of and 46 below the region's corner.
    const QPointF centred = region.center() - QPointF(opening.width(), opening.height()) * scale / 2;
    return {centred, scale};
}

// The wall band is a larger grey rectangle with the opening painted white over it, so the order of
// the two matters. Rails come before the doors, which cover them wherever they overlap.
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

// Used by the uniform sketch only; the design sketch leaves each section's look to PaintSection.
QColor PanelColour(const TOrderParams& order, bool front) {
    using namespace SketchColours;
    if (IsBoard(order)) return front ? kFrontBoard : kBackBoard;
    return front ? kFrontMirror : kBackMirror;
}

// The door's profiles, and under a front door the shadow that shows it is in front.
void DrawDoorFrame(QPainter& painter, const DoorLayout& door, const ToCanvas& toCanvas) {
    const QRectF outline = toCanvas(door.outline);
    if (door.front) {  // a shadow on the door behind shows which one is in front
        painter.setPen(Qt::NoPen);
        painter.setBrush(kShadowColour);
        painter.drawRect(outline.translated(2.5, 2.5));
    }
    // The whole door is filled in the profile colour, and panels are painted over it later, so
    // what stays visible of this fill is the frame. It also hides the shadow except for a strip
    // along the right and bottom.
    painter.setPen(QPen(kOutline, door.front ? 1.0 : 0.7));
    painter.setBrush(door.front ? SketchColours::kFrontProfile : SketchColours::kBackProfile);
    painter.drawRect(outline);

    const double profile = door.profileWidth * toCanvas.scale;
    painter.setPen(QPen(kOutline, 0.5));
    painter.drawLine(QPointF(outline.left() + profile, outline.top()),
                     QPointF(outline.left() + profile, outline.bottom()));
    painter.drawLine(QPointF(outline.right() - profile, outline.top()),
                     QPointF(outline.right() - profile, outline.bottom()));
}

void DrawSchlegel(QPainter& painter, const DoorLayout& door, const ToCanvas& toCanvas) {
    const QRectF outline = toCanvas(door.outline);
    // The inset is half the pen width in both branches, so the stroke's outer edge runs along the
    // door's outline: at scale 0.5 the pen is 3 and the inset 1.5, and at 0.2 the minimums 1.5 and
    // 0.75 apply. Change the two together.
    painter.setPen(QPen(SketchColours::kSchlegel, std::max(1.5, 6 * toCanvas.scale), Qt::SolidLine, Qt::FlatCap));
    const double inset = std::max(0.75, 3 * toCanvas.scale);
    for (const double x : {outline.left() + inset, outline.right() - inset})
        painter.drawLine(QPointF(x, outline.top() + inset), QPointF(x, outline.bottom() - inset));
}

void DrawDoor(QPainter& painter, const DoorLayout& door, const TOrderParams& order, const ToCanvas& toCanvas) {
    DrawDoorFrame(painter, door, toCanvas);
    // Only the brush is set here; the panels are outlined with the thin pen DrawDoorFrame left
    // behind.
    painter.setBrush(PanelColour(order, door.front));
    for (const QRectF& panel : door.panels) painter.drawRect(toCanvas(panel));
    if (!IsBoard(order))
        for (const QRectF& panel : door.panels) DrawGlint(painter, toCanvas(panel));
    if (order.UseShlegel) DrawSchlegel(painter, door, toCanvas);
}

// Each section in its material, its height dimensioned along its left side and, with `names`, its
// material named.
void DrawSections(QPainter& painter, const DoorLayout& door, const std::vector<Material>& materials,
                  const ToCanvas& toCanvas, bool names) {
    // All sections are filled before any is labelled, so a neighbour's fill cannot cover a
    // dimension or a name. There must be a material for every panel, in the same order.
    for (std::size_t i = 0; i < door.panels.size(); ++i) {
        const QRectF panel = toCanvas(door.panels[i]);
        painter.setPen(QPen(kOutline, 0.5));
        PaintSection(painter, panel, materials[i], door.front);
    }
    for (std::size_t i = 0; i < door.panels.size(); ++i) {
        const QRectF panel = toCanvas(door.panels[i]);
        QRectF room = panel;
        // The height is dimensioned only in a panel wider than 60 and taller than 30 units. In one
        // 100 wide the line stands 12 from the left edge and the name keeps the remaining 70; in
        // one exactly 60 wide there is no dimension and the name has the full width.
        if (panel.width() > 2 * kSectionDimensionRoom && panel.height() > kSectionDimensionRoom) {
            DrawDimension(painter, panel.bottomLeft(), panel.topLeft(), kSectionDimension,
                          Rounded(door.panels[i].height()), DimensionValue::Boxed);
            room.setLeft(panel.left() + kSectionDimensionRoom);
        }
        if (names) DrawSectionName(painter, room, QString::fromStdString(materials[i].name));
    }
}

// The size of one fill panel, written on the first front door's top panel when it fits there.
void DrawPanelSize(QPainter& painter, const DoorSetLayout& layout, const IdentifiedOrder& sketch,
                   const ToCanvas& toCanvas) {
    // Needs a layout of at least two doors, the second having a panel.
    const QRectF panel = toCanvas(layout.doors[1].panels.front());
    const QString text = Rounded(sketch.order.results.FillLength) + kTimes + Rounded(sketch.order.results.FillHeight);
    // The font is set before measuring, because the box is sized from the painter's current font.
    painter.setFont(PictureFont(11));
    const QRectF box = QFontMetricsF(painter.font()).boundingRect(text).adjusted(-4, -2, 4, 2);
    // The box, already padded by 8 across and 4 down, must leave 2 units free on every side, or
    // the size is left out: a box 60 wide needs a panel at least 64 wide.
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
    // 22 + 8 = 30 puts the lines clear of the wall band and leaves 16 of the 46 units kept around
    // the opening. The sign goes with the order of the two points: left to right, it is positive
    // below the opening and negative above it; bottom to top, negative on the left and positive on
    // the right.
    const double outside = kDimensionOffset + kWall;
    DrawDimension(painter, opening.bottomLeft(), opening.bottomRight(), outside, FromCp1251(order.WidthText));
    DrawDimension(painter, opening.bottomLeft(), opening.topLeft(), -outside, FromCp1251(order.HeightText));
    DrawDimension(painter, QPointF(firstDoor.left(), opening.top()), QPointF(firstDoor.right(), opening.top()),
                  -outside, Rounded(sketch.order.results.DoorWidth));
    DrawDimension(painter, QPointF(opening.right(), lastDoor.bottom()), QPointF(opening.right(), lastDoor.top()),
                  outside, QString::number(sketch.order.results.DoorHeight));
}

const QString kHeading = QStringLiteral("Korvena — эскиз комплекта дверей");

// Must agree with the rows DrawWarnings paints. Two warnings take 36 units; they start one margin
// down and end at 52, just where PlaceDrawing's page begins once the canvas top is lowered by 36
// and its margin added.
double WarningsHeight(const IdentifiedOrder& sketch) {
    return double(Warnings(sketch.order).size()) * kWarningHeight;
}

// How tall the title block may be: the page below the warnings; a design of many groups of panels sets
// its rows in columns to keep within it.
double BlockRoom(const QRectF& canvas, const IdentifiedOrder& sketch) {
    return canvas.height() - WarningsHeight(sketch) - 2 * kMargin;
}

QSizeF BlockSize(const std::vector<TitleRow>& rows, SketchTitleBlock titleBlock, double room) {
    return titleBlock == SketchTitleBlock::With ? TitleBlockSize(kHeading, rows, room) : QSizeF(0, -kMargin);
}

// Where the doors go on the canvas, below the warnings and beside or above the title block: what the
// painting and the search for a point's section share.
ToCanvas PlaceDoors(const QRectF& canvas, const IdentifiedOrder& sketch, const DoorSetLayout& layout,
                    const std::vector<TitleRow>& rows, SketchTitleBlock titleBlock) {
    return PlaceDrawing(canvas.adjusted(0, WarningsHeight(sketch), 0, 0),
                        BlockSize(rows, titleBlock, BlockRoom(canvas, sketch)), layout.opening);
}

// The page every sketch has, the doors drawn by `drawDoors` once the drawing is placed.
void PaintDrawing(QPainter& painter, const QRectF& area, const IdentifiedOrder& sketch, const DoorSetLayout& layout,
                  const std::vector<TitleRow>& rows, SketchTitleBlock titleBlock,
                  const std::function<void(const ToCanvas&)>& drawDoors) {
    painter.save();
    const QRectF canvas = BeginCanvas(painter, area);
    painter.fillRect(canvas, Qt::white);
    // A layout that cannot be drawn is turned away before its doors are touched, since the
    // dimensions read the first and last door. This way out must restore the painter too.
    if (!layout.drawable()) {
        DrawMessage(painter, canvas, QStringLiteral("Эскиз не построен"), layout.whyNot);
        painter.restore();
        return;
    }

    DrawWarnings(painter, canvas, Warnings(sketch.order));
    const ToCanvas toCanvas = PlaceDoors(canvas, sketch, layout, rows, titleBlock);

    DrawOpening(painter, layout, toCanvas);
    drawDoors(toCanvas);
    DrawDimensions(painter, layout, sketch, toCanvas);
    const QPointF blockCorner = canvas.bottomRight() - QPointF(kMargin, kMargin);
    if (titleBlock == SketchTitleBlock::With) {
        // The same room goes to measuring and to drawing, so the block is painted with the
        // arrangement its rectangle was sized for.
        const double room = BlockRoom(canvas, sketch);
        const QSizeF blockSize = BlockSize(rows, titleBlock, room);
        DrawTitleBlock(painter, QRectF(blockCorner - QPointF(blockSize.width(), blockSize.height()), blockSize),
                       kHeading, rows, room);
    }
    painter.restore();
}

// The material a section's code names; a code the catalogue lacks takes the name and thickness its
// panels have, as a material of no kind.
Material SectionMaterial(const SketchDesign& doors, const std::string& code) {
    if (const Material* known = doors.catalogue.Find(code)) return *known;
    Material material;
    material.code = material.name = code;
    // The loop runs to the end, so the last panels with this code decide. If none has it, the name
    // stays the code itself.
    for (const DesignPanels& panels : doors.figures.panels)
        if (panels.material == code) {
            material.name = panels.name;
            material.thickness = panels.thickness;
        }
    return material;
}

// Each door's sections' materials, top to bottom.
std::vector<std::vector<Material>> SectionMaterials(const SketchDesign& doors) {
    std::vector<std::vector<Material>> materials;
    for (const DesignDoor& door : doors.design.doors) {
        // A door without sections still gets an empty list, which keeps the outer index equal to
        // the door's index in the design.
        materials.emplace_back();
        for (const DesignSection& section : door.sections)
            materials.back().push_back(SectionMaterial(doors, section.material));
    }
    return materials;
}

// The doors alike, as the order's fields make them.
void PaintUniformSketch(QPainter& painter, const QRectF& area, const IdentifiedOrder& sketch,
                        SketchTitleBlock titleBlock) {
    const TOrderParams& order = sketch.order.params;
    const DoorSetLayout layout = LayOutDoorSet(order, sketch.order.results);
    PaintDrawing(painter, area, sketch, layout, UniformTitleRows(sketch), titleBlock, [&](const ToCanvas& toCanvas) {
        // Two passes over the doors, back ones first, so front doors and their shadows cover them
        // whatever order the layout holds them in.
        for (const bool front : {false, true})
            for (const DoorLayout& door : layout.doors)
                if (door.front == front) DrawDoor(painter, door, order, toCanvas);
        DrawPanelSize(painter, layout, sketch, toCanvas);
    });
}

void PaintDesignSketch(QPainter& painter, const QRectF& area, const IdentifiedOrder& sketch, const SketchDesign& doors,
                       SketchTitleBlock titleBlock) {
    const TOrderParams& order = sketch.order.params;
    const DoorSetLayout layout = LayOutDoorSet(order, sketch.order.results, doors.design);
    const std::vector<std::vector<Material>> materials = SectionMaterials(doors);
    PaintDrawing(
        painter, area, sketch, layout, DesignTitleRows(sketch, doors), titleBlock, [&](const ToCanvas& toCanvas) {
            for (const bool front : {false, true})
                for (std::size_t i = 0; i < layout.doors.size(); ++i) {
                    // The index ties a laid-out door to its materials, so the layout must keep the
                    // design's order of doors and sections.
                    const DoorLayout& door = layout.doors[i];
                    if (door.front != front) continue;
                    DrawDoorFrame(painter, door, toCanvas);
                    if (order.UseShlegel) DrawSchlegel(painter, door, toCanvas);
                    // Names too small to read, as the title block would be, are left to
                    // whatever the drawing stands beside.
                    DrawSections(painter, door, materials[i], toCanvas, titleBlock != SketchTitleBlock::Without);
                }
        });
}

}  // namespace

void PaintSketch(QPainter& painter, const QRectF& area, const IdentifiedOrder& sketch,
                 const MaterialCatalogue& catalogue, SketchTitleBlock titleBlock) {
    // Holds references only, so it must not outlive the sketch or the catalogue.
    const SketchDesign doors{sketch.order.design, sketch.order.designFigures, catalogue};
    // Elsewhere takes the design path even for doors all alike, because only that path names the
    // sections and dimensions their heights.
    if (DrawnAsUniformFill(doors) && titleBlock != SketchTitleBlock::Elsewhere)
        PaintUniformSketch(painter, area, sketch, titleBlock);
    else PaintDesignSketch(painter, area, sketch, doors, titleBlock);
}

void PaintSketch(QPainter& painter, const QRectF& area, const IdentifiedOrder& sketch, SketchTitleBlock titleBlock) {
    // Built on the first call and kept for later ones.
    static const MaterialCatalogue defaults;
    PaintSketch(painter, area, sketch, defaults, titleBlock);
}

std::vector<SketchDoorShape> SketchDoorShapes(const QRectF& area, const IdentifiedOrder& sketch,
                                              const MaterialCatalogue& catalogue, SketchTitleBlock titleBlock) {
    const SketchDesign doors{sketch.order.design, sketch.order.designFigures, catalogue};
    // The same test as in PaintSketch; if the two part, clicks are looked up in a layout that was
    // not painted.
    const bool uniform = DrawnAsUniformFill(doors) && titleBlock != SketchTitleBlock::Elsewhere;
    const TOrderParams& order = sketch.order.params;
    const DoorSetLayout layout =
        uniform ? LayOutDoorSet(order, sketch.order.results) : LayOutDoorSet(order, sketch.order.results, doors.design);
    if (!layout.drawable()) return {};
    const std::vector<TitleRow> rows = uniform ? UniformTitleRows(sketch) : DesignTitleRows(sketch, doors);
    const double scale = CanvasScale(area);
    const ToCanvas toCanvas =
        PlaceDoors(QRectF(0, 0, area.width() / scale, area.height() / scale), sketch, layout, rows, titleBlock);
    // Joins both steps, millimetres to canvas and canvas to area. With the area's corner at (10,
    // 20) and a canvas scale of 0.5, a canvas origin of (100, 60) becomes (60, 50), and a drawing
    // scale of 0.2 becomes 0.1.
    const ToCanvas toArea{area.topLeft() + toCanvas.origin * scale, toCanvas.scale * scale};
    std::vector<SketchDoorShape> shapes;
    // Shapes keep the layout's order, not the painting order, so where doors overlap the front
    // flag tells which one is seen.
    for (const DoorLayout& door : layout.doors) {
        SketchDoorShape shape{toArea(door.outline), door.front, {}, {}};
        for (std::size_t i = 0; i < door.panels.size(); ++i) {
            shape.sections.push_back(toArea(door.panels[i]));
            // The first section has none above it, so n sections give n - 1 frames. Each fills the
            // gap between neighbours: sections spanning 0 to 1000 and 1010 to 2000 give a frame 10
            // high.
            if (i == 0) continue;
            const QRectF& above = door.panels[i - 1];
            const QRectF& below = door.panels[i];
            shape.middleFrames.push_back(
                toArea(QRectF(QPointF(above.left(), above.bottom()), QPointF(below.right(), below.top()))));
        }
        shapes.push_back(std::move(shape));
    }
    return shapes;
}
