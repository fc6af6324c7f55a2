/*
 * Stacks, pages and paints rows measured in diagram units, where the full width is kDiagramWidth
 * whatever the device. Callers split rows with DiagramPages to the height from RowsPageHeight,
 * then NumberedPages puts a document line on top of each page and returns its painter. A single
 * sheet skips the paging and is sized by DiagramRowsHeight. Painting scales by width only, so
 * heights have to be worked out beforehand with the same units.
 */
#include "drawing/DiagramRows.h"

#include "drawing/Canvas.h"

#include <QDate>
#include <QFontMetricsF>

namespace {

// Text measured here, without the device, may come out a little wider on paper.
constexpr double kTextSlack = 1.1;

bool Fits(const QFontMetricsF& metrics, const QString& text, double width) {
    return metrics.horizontalAdvance(text) * kTextSlack <= width;
}

// As many orders as the width holds, and how many more there are.
QString OrdersText(const QStringList& orders, const QFontMetricsF& metrics, double width) {
    if (orders.isEmpty()) return {};
    const auto text = [&orders](qsizetype shown) {
        QString text = QStringLiteral("Заказы: ") + orders.first(shown).join(", ");
        if (shown < orders.size()) text += QStringLiteral(" и ещё %1").arg(orders.size() - shown);
        return text;
    };
    // The full list is tried first, as it has no "и ещё" tail and may fit where a shortened one
    // would not.
    if (Fits(metrics, text(orders.size()), width)) return text(orders.size());
    // Grows the list one order at a time: if three of five fit, the text ends with "и ещё 2". If
    // not even one fits, only the number of orders is given.
    qsizetype shown = 0;
    while (shown + 1 < orders.size() && Fits(metrics, text(shown + 1), width)) ++shown;
    return shown > 0 ? text(shown) : QStringLiteral("Заказов: %1").arg(orders.size());
}

}  // namespace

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
    // The height is divided by the scale because the painter is already scaled; the white then
    // covers exactly the area.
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
        // A row kept with the next counts both heights. With 300 to a page and 240 used, a header
        // of 42 before a row of 50 needs 332 and starts a new page, though it would fit alone.
        const double needed = rows[i].height + (rows[i].keepWithNext && i + 1 < rows.size() ? rows[i + 1].height : 0);
        // The test for used stops a row taller than the page from leaving a blank page before it;
        // such a row goes on a page of its own and runs over.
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
    // The margins above and below the rows; PaintDiagramRows itself adds only the top one.
    double height = 2 * kDiagramMargin;
    for (const DiagramRow& row : rows) height += row.height;
    return height * width / kDiagramWidth;
}

// QCollator's numeric mode does this only where ICU is there.
bool NumbersInOrder(const QString& a, const QString& b) {
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype endA = i, endB = j;
            while (endA < a.size() && a[endA].isDigit()) ++endA;
            while (endB < b.size() && b[endB].isDigit()) ++endB;
            const QString numberA = a.mid(i, endA - i), numberB = b.mid(j, endB - j);
            // Digit runs are compared as text, so no length overflows a number. The shorter run is
            // the smaller, which puts 9 before 10; leading zeros count as digits, so 007 comes
            // after 10.
            if (numberA.size() != numberB.size() || numberA != numberB)
                return numberA.size() != numberB.size() ? numberA.size() < numberB.size() : numberA < numberB;
            i = endA;
            j = endB;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // One text has run out: the one with less left comes first. Equal texts give false both ways,
    // as std::sort requires.
    return a.size() - i < b.size() - j;
}

DiagramRow DocumentRow(const QStringList& orders, const QString& page) {
    // Taken when the row is made, so a later repaint of the same row keeps its date.
    const QString date = QStringLiteral("Дата: ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    return {kDocumentRowHeight, [orders, page, date](QPainter& painter, double top) {
                painter.setPen(Qt::black);
                painter.setFont(PictureFont(10));
                const QFontMetricsF metrics(painter.font());
                const QRectF line(kDiagramMargin, top, kDiagramWidth - 2 * kDiagramMargin, 14);
                const int align = Qt::AlignVCenter | Qt::TextDontClip;
                painter.drawText(line, Qt::AlignLeft | align, date);
                painter.drawText(line, Qt::AlignRight | align, page);
                // The orders get what is left between the date and the page text, with 24 units of
                // gap on each side that has a text.
                const double left = metrics.horizontalAdvance(date) * kTextSlack + 24;
                const double right = page.isEmpty() ? 0 : metrics.horizontalAdvance(page) * kTextSlack + 24;
                const QRectF middle = line.adjusted(left, 0, -right, 0);
                painter.drawText(middle, Qt::AlignLeft | align, OrdersText(orders, metrics, middle.width()));
            }};
}

double RowsPageHeight(QSizeF pageArea) {
    // Turns the page's shape into diagram units, so the area may be in any unit but its width must
    // not be zero.
    return kDiagramWidth * pageArea.height() / pageArea.width() - 2 * kDiagramMargin - kDocumentRowHeight;
}

std::vector<PagePainter> NumberedPages(const std::vector<std::vector<DiagramRow>>& pages, const QStringList& orders) {
    std::vector<PagePainter> painters;
    for (std::size_t number = 1; number <= pages.size(); ++number) {
        // The total is known here because the rows are already split. Each painter holds its own
        // copy of its page's rows.
        std::vector<DiagramRow> page{
            DocumentRow(orders, QStringLiteral("Страница %1 из %2").arg(number).arg(pages.size()))};
        page.insert(page.end(), pages[number - 1].begin(), pages[number - 1].end());
        painters.push_back([page](QPainter& painter, const QRectF& area) { PaintDiagramRows(painter, area, page); });
    }
    return painters;
}
