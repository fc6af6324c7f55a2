/*
 * Wraps a page painter in another that paints the document row in a strip at the top and gives the
 * page the area below; the strip scales with the width, so an area 1600 wide gives it (16 + 18) *
 * 1600 / 800 = 68.
 */
#include "drawing/DocumentLine.h"

#include "drawing/DiagramRows.h"

PagePainter UnderDocumentLine(PagePainter page, const QStringList& orders, int number, int count) {
    const DiagramRow line = DocumentRow(orders, QStringLiteral("Страница %1 из %2").arg(number).arg(count));
    return [page = std::move(page), line](QPainter& painter, const QRectF& area) {
        const double height = (kDiagramMargin + kDocumentRowHeight) * area.width() / kDiagramWidth;
        PaintDiagramRows(painter, QRectF(area.topLeft(), QSizeF(area.width(), height)), {line});
        page(painter, area.adjusted(0, height, 0, 0));
    };
}
