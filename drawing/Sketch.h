#pragma once
// The door-set sketch of one order: the doors in their opening to scale, seen from the front,
// with dimension lines and a title block. Drawn with QPainter, so one drawing serves the window,
// SVG and PDF files and the printer.

#include "calc/Order.h"

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <vector>

class MaterialCatalogue;  // calc/MaterialCatalogue.h

// Elsewhere: the page the sketch stands on gives what the title block would, so the doors take its room, and each
// section is named and its height dimensioned, doors all alike as well.
enum class SketchTitleBlock { With, Without, Elsewhere };

// Draws the sketch to fill `area`; orders that make no physical door get a plain message instead.
// Without the title block the drawing takes its room, for areas too small for its text to be read;
// the sections' material names are left out with it.
// The title block names the order by its identity's id, when it has one. Each door's sections are
// drawn as the order's design makes them: to scale, each in its material as `catalogue` describes
// it, named and its height dimensioned. Doors all alike of a default material, without a swatch or a
// profile colour, are drawn as an order of today's fields always has been.
void PaintSketch(QPainter& painter, const QRectF& area, const IdentifiedOrder& sketch,
                 const MaterialCatalogue& catalogue, SketchTitleBlock titleBlock = SketchTitleBlock::With);

// The same with the default materials only; another material is drawn by the name its panels have,
// as one of no particular kind.
void PaintSketch(QPainter& painter, const QRectF& area, const IdentifiedOrder& sketch,
                 SketchTitleBlock titleBlock = SketchTitleBlock::With);

// Where PaintSketch with the same arguments draws each door, its sections (top to bottom) and the
// middle frames between them, in the coordinates of `area`: what a click on the sketch is found in.
// Empty when the sketch draws no doors.
struct SketchDoorShape {
    QRectF outline;
    bool front = false;                // drawn over the doors behind
    std::vector<QRectF> sections;      // the visible panels
    std::vector<QRectF> middleFrames;  // between sections i and i + 1
};
std::vector<SketchDoorShape> SketchDoorShapes(const QRectF& area, const IdentifiedOrder& sketch,
                                              const MaterialCatalogue& catalogue,
                                              SketchTitleBlock titleBlock = SketchTitleBlock::With);

// The fills of the sketch's parts. Every door is one shape in its track's profile colour, every
// visible fill panel one shape in its kind's colour (or its material's swatch), so a reader of the
// drawing can count them.
namespace SketchColours {
inline const QColor kFrontProfile(0xa0, 0xa8, 0xb2);
inline const QColor kBackProfile(0xc8, 0xcd, 0xd3);
inline const QColor kFrontMirror(0xb8, 0xd8, 0xea);  // 4 mm: glass or mirror
inline const QColor kBackMirror(0xd9, 0xe9, 0xf2);
inline const QColor kFrontBoard(0xd4, 0xb0, 0x78);  // 8 and 10 mm: board
inline const QColor kBackBoard(0xe6, 0xd2, 0xae);
inline const QColor kFrontGlass(0xdc, 0xec, 0xf1);  // a material of the glass kind, hatched
inline const QColor kBackGlass(0xec, 0xf4, 0xf7);
inline const QColor kFrontOther(0xd2, 0xd0, 0xc8);
inline const QColor kBackOther(0xe4, 0xe3, 0xde);
inline const QColor kSchlegel(0x3a, 0x2e, 0x24);  // the pile brush along the vertical profiles
}  // namespace SketchColours
