#pragma once
// A section's material named on the sketch, in a white label amid the room the section leaves it.

#include <QPainter>
#include <QRectF>
#include <QString>

// Across the room, smaller where it is narrow, along it where even that is too wide; left out where it
// does not fit at all.
void DrawSectionName(QPainter& painter, const QRectF& room, const QString& name);
