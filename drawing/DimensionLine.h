#pragma once
// A dimension line in the drafting manner: extension lines from the two measured points, a
// line parallel to them at a distance, slashes at its ends and the value written over it.

#include <QPainter>
#include <QPointF>
#include <QString>

// `offset` is how far the line stands from the points, to the left of the way from `from` to
// `to` when negative, to the right when positive (in canvas units). The value reads along the
// line, on its side away from the points: a vertical line measured upwards reads bottom to top.
// A boxed value stands on a white ground, to be read over a dark fill.
enum class DimensionValue { Plain, Boxed };

void DrawDimension(QPainter& painter, QPointF from, QPointF to, double offset, const QString& value,
                   DimensionValue look = DimensionValue::Plain);
