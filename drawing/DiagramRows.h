#pragma once
// What the cutting diagrams of bars and of sheets are made of: horizontal rows painted one under another on a
// canvas kDiagramWidth wide, scaled to whatever area or page they are painted on, and split into pages between
// rows.

#include "drawing/PdfPages.h"

#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

inline constexpr double kDiagramWidth = 800;  // the diagram's canvas is this wide on every device
inline constexpr double kDiagramMargin = 16;
inline constexpr double kDocumentRowHeight = 18;

// One horizontal band of a diagram, drawn at its top.
struct DiagramRow {
    double height = 0;
    std::function<void(QPainter&, double top)> paint;
    bool keepWithNext = false;
};

void DrawDiagramText(QPainter& painter, const QRectF& box, int size, bool bold, const QString& text,
                     Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// Paints the rows from the top margin down, the canvas scaled to the area's width on a white ground.
void PaintDiagramRows(QPainter& painter, const QRectF& area, const std::vector<DiagramRow>& rows);

// The rows in pages of at most `pageHeight` canvas units; a row kept with the next moves on with it.
std::vector<std::vector<DiagramRow>> DiagramPages(const std::vector<DiagramRow>& rows, double pageHeight);

// The canvas height of the rows with their margins, scaled to `width`.
double DiagramRowsHeight(const std::vector<DiagramRow>& rows, double width);

// "A-2" before "A-10": runs of digits compare by their value, the rest by character.
bool NumbersInOrder(const QString& a, const QString& b);

// The line a filed sheet is found by: the date, the orders and, on pages, the page's number.
DiagramRow DocumentRow(const QStringList& orders, const QString& page);

// The canvas height a page of the given shape has for rows under its document line.
double RowsPageHeight(QSizeF pageArea);

// Each page's rows under its document line, "Страница N из M" counted over all the pages.
std::vector<PagePainter> NumberedPages(const std::vector<std::vector<DiagramRow>>& pages, const QStringList& orders);
