#pragma once
// How a door's section is painted by its material, so that mirror, glass and board are told apart on
// screen and on a greyscale print alike: a mirror by its glints, glass lighter and hatched, board and
// the rest as a flat tone. The catalogue's swatch is the tone where it gives one; the default
// materials look as the fills always have.

#include "calc/Material.h"

#include <QColor>
#include <QPainter>
#include <QRectF>

// The tone a section of `material` is filled with, on a door of the front track or the back one.
QColor SectionColour(const Material& material, bool front);

// Fills `panel` (canvas units) with the material's tone and marks.
void PaintSection(QPainter& painter, const QRectF& panel, const Material& material, bool front);

// Two light strokes across a glass or mirror panel, as drawings show a reflection.
void DrawGlint(QPainter& painter, const QRectF& panel);
