/*
 * Puts the row pages of a bar plan and a sheet plan into one list, bars first, so that a single
 * numbering and one merged heading of orders cover both.
 */
#include "drawing/PlanPages.h"

#include "drawing/CuttingDiagram.h"
#include "drawing/DiagramRows.h"
#include "drawing/SheetDiagram.h"

#include <algorithm>

namespace {

QStringList OrdersOf(const BarPlan* bars, const SheetPlan* sheets) {
    QStringList orders;
    if (bars) orders << CuttingDiagramOrders(*bars);
    if (sheets) orders << SheetDiagramOrders(*sheets);
    std::sort(orders.begin(), orders.end(), NumbersInOrder);
    // unique drops only neighbouring repeats, hence the sort before it; an order cut from both
    // bars and sheets is then named once.
    orders.erase(std::unique(orders.begin(), orders.end()), orders.end());
    return orders;
}

}  // namespace

std::vector<PagePainter> PlanPages(const BarPlan* bars, const SheetPlan* sheets, QSizeF pageArea,
                                   const std::vector<FailedOrder>& failed) {
    std::vector<std::vector<DiagramRow>> pages;
    if (bars) pages = CuttingDiagramRowPages(*bars, pageArea, failed);
    if (sheets)
        for (std::vector<DiagramRow>& page : SheetDiagramRowPages(*sheets, pageArea)) pages.push_back(std::move(page));
    return NumberedPages(pages, OrdersOf(bars, sheets));
}
