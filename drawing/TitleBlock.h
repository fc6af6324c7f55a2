#pragma once
// The title block of a drawing: a framed table with a bold heading row and label/value rows.

#include <QPainter>
#include <QRectF>
#include <QString>

#include <vector>

struct TitleRow {
    QString label;
    QString value;
};

// Its size in canvas units: wide enough for the longest label and value.
QSizeF TitleBlockSize(const QString& heading, const std::vector<TitleRow>& rows);

void DrawTitleBlock(QPainter& painter, const QRectF& box, const QString& heading, const std::vector<TitleRow>& rows);
