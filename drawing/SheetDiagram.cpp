/*
 * Draws a sheet cutting plan as a column of rows: a title, then for each material a heading, its
 * layouts and the panels that found no place. DiagramRows builds the list, and each row carries
 * its height and a function that paints it at a given top. The paged output, the height and the
 * single-area painting all start from that same list, so a change to a row reaches them together.
 * The row functions run after their builders have returned, so they hold copies of the texts and
 * sheets they draw.
 */
#include "drawing/SheetDiagram.h"

#include "drawing/Canvas.h"
#include "drawing/CuttingDiagram.h"
#include "drawing/DiagramRows.h"
#include "plan/model/DoorFills.h"

#include <QFontMetricsF>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace {

constexpr double kWidth = kDiagramWidth;
constexpr double kMargin = kDiagramMargin;
constexpr double kTitleHeight = 44;
constexpr double kHeaderHeight = 42;
constexpr double kLabelHeight = 20;
constexpr double kSheetWidth = 600;   // the longest sheet of the plan
constexpr double kSheetHeight = 370;  // the widest: an A4 page holds the titles and one sheet
constexpr double kRowGap = 14;
const QColor kOutline(0x30, 0x30, 0x30);

using Row = DiagramRow;

// Lines of text written inside a box only as far as they fit.
void TextInside(QPainter& painter, const QRectF& box, int size, const QStringList& lines) {
    // The font must be set before the metrics are taken, as they measure the painter's current
    // font.
    painter.setFont(PictureFont(size));
    const QFontMetricsF metrics(painter.font());
    QStringList shown;
    for (const QString& line : lines) {
        // The first line that does not fit ends the text, and later ones are dropped even if they
        // are shorter, so callers put the most important line first.
        if (metrics.horizontalAdvance(line) + 2 > box.width()) break;
        if (metrics.height() * double(shown.size() + 1) > box.height()) break;
        shown << line;
    }
    if (!shown.isEmpty()) painter.drawText(box, Qt::AlignCenter, shown.join('\n'));
}

// One scale serves the whole plan, so sheets of different sizes can be compared by eye. For a
// longest side of 2750 and a widest of 1830 the factors are 600 / 2750 = 0.218 and 370 / 1830 =
// 0.202; the smaller is taken, and the sheet is drawn about 556 by 370.
double SheetScale(const SheetPlan& plan) {
    // Starting from 1 keeps the divisions below defined for a plan without sheets.
    std::int64_t longest = 1, widest = 1;
    for (const MaterialPlan& material : plan.materials)
        for (const PlannedSheet& sheet : material.sheets) {
            longest = std::max(longest, sheet.size.length);
            widest = std::max(widest, sheet.size.width);
        }
    return std::min(kSheetWidth / double(longest), kSheetHeight / double(widest));
}

Row TitleRow(const SheetPlan& plan) {
    const QString line = QStringLiteral("Не больше %1 ступеней резки, деловой остаток от %2 × %3 мм")
                             .arg(plan.stages)
                             .arg(plan.smallestRemnant.length)
                             .arg(plan.smallestRemnant.width);
    return {kTitleHeight,
            [line](QPainter& painter, double top) {
                painter.setPen(Qt::black);
                DrawDiagramText(painter, QRectF(kMargin, top, kWidth - 2 * kMargin, 22), 16, true,
                                QStringLiteral("Korvena — раскрой листов"));
                DrawDiagramText(painter, QRectF(kMargin, top + 22, kWidth - 2 * kMargin, 16), 11, false, line);
            },
            true};
}

Row HeaderRow(const MaterialPlan& material) {
    // Counts new sheets by length and width; sheets cut from remnants are left out, as they are
    // not bought. The map's order lists the sizes by length, then by width.
    std::map<std::pair<std::int64_t, std::int64_t>, int> bought;
    for (const PlannedSheet& sheet : material.sheets)
        if (!sheet.fromRemnant) ++bought[{sheet.size.length, sheet.size.width}];
    QStringList parts;
    for (const auto& [size, count] : bought)
        parts << QStringLiteral("%1 × %2 × %3 мм").arg(count).arg(size.first).arg(size.second);
    QString line = QStringLiteral("Пропил %1 мм, кромка %2 мм; купить: %3")
                       .arg(material.kerf)
                       .arg(material.trim)
                       .arg(parts.isEmpty() ? QStringLiteral("ничего") : parts.join(", "));
    // Panels left over are reported before anything else, so a plan marked optimal does not say so
    // while some panels have no place.
    if (!material.notPlaced.empty()) {
        line += QStringLiteral(" · не размещено %1 шт.").arg(material.notPlaced.size());
    } else if (material.optimal) {
        line += QStringLiteral(" · оптимально");
    } else {
        // The gap between the new sheets used and the proven minimum: 7 sheets against a bound of
        // 6 shows 1.
        line += QStringLiteral(" · до нижней границы %1 шт.").arg(material.newSheets - material.lowerBound);
    }
    // The heading's own line has room to say what the bound rests on, where the line below is full.
    const QString basis = material.boundKind == SheetBound::TwoStageLp     ? QStringLiteral("LP двух стадий")
                          : material.boundKind == SheetBound::ThreeStageLp ? QStringLiteral("LP трёх стадий")
                          : material.boundKind == SheetBound::LargePanels ? QStringLiteral("крупные панели")
                                                                          : QStringLiteral("площадь");
    const QString name =
        QString::fromStdString(SheetMaterialTitle(material)) + QStringLiteral(" · нижняя граница: ") + basis;
    return {kHeaderHeight,
            [name, line](QPainter& painter, double top) {
                painter.setPen(QPen(kOutline, 0.8));
                painter.drawLine(QPointF(kMargin, top + 4), QPointF(kWidth - kMargin, top + 4));
                painter.setPen(Qt::black);
                DrawDiagramText(painter, QRectF(kMargin, top + 8, kWidth - 2 * kMargin, 18), 13, true, name);
                DrawDiagramText(painter, QRectF(kMargin, top + 24, kWidth - 2 * kMargin, 16), 11, false, line);
            },
            true};
}

// The sheet at the left of the row: waste below everything, then remnants and panels, then the cuts with their
// numbers on top.
void DrawSheet(QPainter& painter, const PlannedSheet& sheet, const std::vector<std::set<std::string>>& orders,
               double scale, double top) {
    using namespace DiagramColours;
    // Maps a rectangle in sheet coordinates to the diagram: the sheet's length runs to the right
    // and its width downwards from top.
    const auto place = [&](const SheetRect& r) {
        return QRectF(kMargin + double(r.x) * scale, top + double(r.y) * scale, double(r.dx) * scale,
                      double(r.dy) * scale);
    };
    const QRectF whole = place({0, 0, sheet.size.length, sheet.size.width});
    painter.setPen(QPen(kOutline, 0.8));
    // The whole sheet is filled as waste first; whatever no remnant or panel covers afterwards
    // stays in that colour.
    painter.setBrush(kWaste);
    painter.drawRect(whole);
    painter.setPen(QPen(kOutline, 0.4));
    painter.setBrush(kUsable);
    for (const SheetRect& remnant : sheet.remnants) painter.drawRect(place(remnant));
    for (std::size_t p = 0; p < sheet.panels.size(); ++p) {
        const PlacedPanel& panel = sheet.panels[p];
        const QRectF box = place(panel.rect);
        painter.setPen(QPen(kOutline, 0.5));
        painter.setBrush(kPiece);
        painter.drawRect(box);
        // The panel's own width and height are recovered from its place on the sheet. Unrotated,
        // its height lies along the sheet's length: dx 2400 and dy 700 read as 700×2400. Rotated,
        // dx 700 and dy 2400 give the same text.
        const std::int64_t width = panel.rotated ? panel.rect.dx : panel.rect.dy;
        const std::int64_t height = panel.rotated ? panel.rect.dy : panel.rect.dx;
        QStringList lines{QStringLiteral("%1×%2").arg(width).arg(height)};
        QStringList names;
        // The sets in orders run parallel to sheet.panels, so p must index both.
        for (const std::string& order : orders[p]) names << QString::fromStdString(order);
        if (!names.isEmpty()) lines << names.join(", ");
        painter.setPen(Qt::black);
        // The size comes first in the lines, so in a small panel the order names are given up
        // before it.
        TextInside(painter, box.adjusted(1, 1, -1, -1), 8, lines);
    }
    painter.setFont(PictureFont(7));
    // Cuts come after the panels so that no fill hides them. The numbers follow the order of
    // sheet.cuts, starting from 1.
    for (std::size_t c = 0; c < sheet.cuts.size(); ++c) {
        const SheetCut& cut = sheet.cuts[c];
        const QPointF from(kMargin + double(cut.x1) * scale, top + double(cut.y1) * scale);
        const QPointF to(kMargin + double(cut.x2) * scale, top + double(cut.y2) * scale);
        painter.setPen(QPen(kKerf, 0.9));
        painter.drawLine(from, to);
        const QPointF middle = (from + to) / 2;
        // A white patch centred on the cut keeps its number readable over the line and the fills.
        const QRectF label(middle.x() - 7, middle.y() - 5, 14, 10);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRect(label);
        painter.setPen(kKerf);
        painter.drawText(label, Qt::AlignCenter, QString::number(c + 1));
    }
    // Drops the white brush left by the labels, so that shapes drawn later with this painter are
    // not filled by accident.
    painter.setBrush(Qt::NoBrush);
}

// One row stands for the sheets from first up to, but not including, end. The range must not be
// empty, and its sheets must hold their panels in the same order, as the first one's panel count
// and indices are used for the rest.
Row LayoutRow(const MaterialPlan& material, std::size_t first, std::size_t end, double scale) {
    const PlannedSheet sheet = material.sheets[first];
    // The same place may serve different orders on different sheets, so the names are gathered per
    // place over the whole range; the set keeps a repeated name once.
    std::vector<std::set<std::string>> orders(sheet.panels.size());
    for (std::size_t s = first; s < end; ++s)
        for (std::size_t p = 0; p < sheet.panels.size(); ++p) {
            const PlacedPanel& panel = material.sheets[s].panels[p];
            // A panel without an order is shown by its label, and one with neither adds nothing.
            const std::string name = panel.order.empty() ? panel.label : panel.order;
            if (!name.empty()) orders[p].insert(name);
        }
    const QString label = QStringLiteral("Раскладка %1: %2 %3 × %4")
                              .arg(sheet.layout)
                              .arg(sheet.fromRemnant ? QStringLiteral("остаток") : QStringLiteral("лист"))
                              .arg(sheet.size.length)
                              .arg(sheet.size.width);
    const QString count = QStringLiteral("× %1").arg(end - first);
    // With a width of 1830 at a scale of 370 / 1830 this is 20 + 370 + 14 = 404.
    const double height = kLabelHeight + double(sheet.size.width) * scale + kRowGap;
    return {height, [sheet, orders, label, count, scale](QPainter& painter, double top) {
                painter.setPen(Qt::black);
                DrawDiagramText(painter, QRectF(kMargin, top, kWidth - 2 * kMargin, kLabelHeight - 4), 11, true, label);
                DrawSheet(painter, sheet, orders, scale, top + kLabelHeight);
                painter.setPen(Qt::black);
                // The count stands 12 units right of the sheet's drawn edge, so it moves left with
                // a shorter sheet.
                DrawDiagramText(painter,
                                QRectF(kMargin + double(sheet.size.length) * scale + 12, top + kLabelHeight, 120, 24),
                                16, true, count);
            }};
}

std::vector<Row> DiagramRows(const SheetPlan& plan) {
    std::vector<Row> rows{TitleRow(plan)};
    const double scale = SheetScale(plan);
    for (const MaterialPlan& material : plan.materials) {
        rows.push_back(HeaderRow(material));
        // Only neighbouring sheets of equal layout are joined: layouts 1, 1, 1, 2 give a row "× 3"
        // and a row "× 1". The sheet at first always matches itself, so end moves on by at least
        // one and the loop ends.
        for (std::size_t first = 0; first < material.sheets.size();) {
            std::size_t end = first;
            while (end < material.sheets.size() && material.sheets[end].layout == material.sheets[first].layout) ++end;
            rows.push_back(LayoutRow(material, first, end, scale));
            first = end;
        }
        for (const NotPlacedPanel& panel : material.notPlaced) {
            // The reason is put into words here, while the material is at hand; the row keeps just
            // the finished text.
            const QString text = QStringLiteral("Не размещено: %1 × %2 — %3")
                                     .arg(panel.width)
                                     .arg(panel.height)
                                     .arg(QString::fromStdString(NotPlacedReason(material, panel)));
            rows.push_back({18, [text](QPainter& painter, double top) {
                                painter.setPen(QColor(0xa0, 0x20, 0x20));
                                DrawDiagramText(painter, QRectF(kMargin, top, kWidth - 2 * kMargin, 16), 11, false,
                                                text);
                            }});
        }
    }
    return rows;
}

}  // namespace

std::vector<std::vector<DiagramRow>> SheetDiagramRowPages(const SheetPlan& plan, QSizeF pageArea) {
    return DiagramPages(DiagramRows(plan), RowsPageHeight(pageArea));
}

QStringList SheetDiagramOrders(const SheetPlan& plan) {
    // Gathers the orders named by placed panels, without repeats. Unlike the layout rows it does
    // not fall back to a panel's label, so panels without an order add nothing to the page
    // heading.
    std::set<std::string> orders;
    for (const MaterialPlan& material : plan.materials)
        for (const PlannedSheet& sheet : material.sheets)
            for (const PlacedPanel& panel : sheet.panels)
                if (!panel.order.empty()) orders.insert(panel.order);
    QStringList names;
    for (const std::string& order : orders) names << QString::fromStdString(order);
    // The set hands the names over in plain string order, so they are sorted again by the
    // comparison that the combined pages of bars and sheets use.
    std::sort(names.begin(), names.end(), NumbersInOrder);
    return names;
}

std::vector<PagePainter> SheetDiagramPages(const SheetPlan& plan, QSizeF pageArea) {
    return NumberedPages(SheetDiagramRowPages(plan, pageArea), SheetDiagramOrders(plan));
}

double SheetDiagramHeight(const SheetPlan& plan, double width) {
    // Measures the same rows that PaintSheetDiagram draws, so a new kind of row needs no separate
    // change here.
    return DiagramRowsHeight(DiagramRows(plan), width);
}

void PaintSheetDiagram(QPainter& painter, const QRectF& area, const SheetPlan& plan) {
    PaintDiagramRows(painter, area, DiagramRows(plan));
}
