#pragma once
// Every picture is drawn on a canvas of fixed units, whatever the device: the painter is scaled
// so that the canvas fills the area given, at least kCanvasWidth x kCanvasHeight units. Line
// widths and font sizes are canvas units, so a picture looks the same in a window, in a file
// and on paper.

#include <QFont>
#include <QPainter>
#include <QRectF>

inline constexpr double kCanvasWidth = 800;
inline constexpr double kCanvasHeight = 600;

// Sets the painter up for the area (painter.save() first) and returns the canvas rectangle.
QRectF BeginCanvas(QPainter& painter, const QRectF& area);

// The area's units to one canvas unit, as BeginCanvas scales the painter.
double CanvasScale(const QRectF& area);

// The pictures' font, at a size in canvas units: a sans-serif whose metrics SVG viewers can match.
QFont PictureFont(int size, bool bold = false);

// A text centred in a rectangle, on one line.
void DrawCentredText(QPainter& painter, const QRectF& box, const QString& text);

// "Nothing to draw" pictures: a bold heading and a plain line of explanation, centred.
void DrawMessage(QPainter& painter, const QRectF& canvas, const QString& heading, const QString& explanation);
