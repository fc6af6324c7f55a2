#pragma once
// The title block of a drawing: a framed table with a bold heading row and label/value rows.

#include <QPainter>
#include <QRectF>
#include <QString>

#include <limits>
#include <vector>

struct TitleRow {
    QString label;
    QString value;
};

inline constexpr double kAnyTitleBlockHeight = std::numeric_limits<double>::infinity();

// Its size in canvas units: wide enough for the longest label and value. Rows that would make it taller
// than `tallest` go on in columns side by side, as few as keep it within, each as wide as its own
// labels and values; rows that fit are one column.
QSizeF TitleBlockSize(const QString& heading, const std::vector<TitleRow>& rows, double tallest = kAnyTitleBlockHeight);

// Draws it in `box`, of the size TitleBlockSize gives for the same arguments.
void DrawTitleBlock(QPainter& painter, const QRectF& box, const QString& heading, const std::vector<TitleRow>& rows,
                    double tallest = kAnyTitleBlockHeight);
