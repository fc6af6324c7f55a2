/*
 * Stacks rows on a canvas of fixed width: a row paints itself at the top it is handed, and its
 * height places the next one. Painting, page splitting and measuring rely on the same heights.
 */
#include "drawing/DiagramRows.h"

#include "drawing/Canvas.h"

void DrawDiagramText(QPainter& painter, const QRectF& box, int size, bool bold, const QString& text,
                     Qt::Alignment align) {
    painter.setFont(PictureFont(size, bold));
    painter.drawText(box, align | Qt::TextDontClip, text);
}

void PaintDiagramRows(QPainter& painter, const QRectF& area, const std::vector<DiagramRow>& rows) {
    painter.save();
    const double scale = area.width() / kDiagramWidth;
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, kDiagramWidth, area.height() / scale), Qt::white);
    double top = kDiagramMargin;
    for (const DiagramRow& row : rows) {
        row.paint(painter, top);
        top += row.height;
    }
    painter.restore();
}

std::vector<std::vector<DiagramRow>> DiagramPages(const std::vector<DiagramRow>& rows, double pageHeight) {
    std::vector<std::vector<DiagramRow>> pages(1);
    double used = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double needed = rows[i].height + (rows[i].keepWithNext && i + 1 < rows.size() ? rows[i + 1].height : 0);
        // With 60 of 100 used, a header of 20 kept with a row of 30 needs 50 and moves on, though
        // it would fit alone. Testing used first avoids an empty page before a row taller than the
        // page. The margins are not counted here.
        if (used > 0 && used + needed > pageHeight) {
            pages.emplace_back();
            used = 0;
        }
        pages.back().push_back(rows[i]);
        used += rows[i].height;
    }
    return pages;
}

double DiagramRowsHeight(const std::vector<DiagramRow>& rows, double width) {
    double height = 2 * kDiagramMargin;
    for (const DiagramRow& row : rows) height += row.height;
    return height * width / kDiagramWidth;
}
