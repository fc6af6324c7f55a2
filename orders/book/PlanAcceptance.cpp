/*
 * Translates between cutting plans and the store of remnants, working only on the values passed
 * in. AcceptanceOf gathers the order numbers, then AddBars and AddSheets add what each plan uses
 * and leaves to the same PlanToAccept, with Count merging equal entries. BarRemnantsOf and
 * SheetRemnantsOf go the other way and fold the store's rows into the sizes and counts a plan can
 * draw on.
 */
#include "orders/book/PlanAcceptance.h"

#include <algorithm>

namespace {

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// The orders in the order they are first cut, ", " between them.
template <typename Pieces>
QString OrdersOf(const Pieces& pieces) {
    QStringList orders;
    // Pieces without an order are skipped and a repeated order is named once: cuts for 2612-0002,
    // 2612-0001 and 2612-0002 give "2612-0002, 2612-0001".
    for (const auto& piece : pieces)
        if (!piece.order.empty() && !orders.contains(Text(piece.order))) orders << Text(piece.order);
    return orders.join(QStringLiteral(", "));
}

// Counts remnants of one size, and of the same orders when they are left, as one.
void Count(QList<RemnantCount>& counts, const RemnantCount& remnant) {
    // Two 600 mm leftovers cut beside 2612-0001 become one entry of 2; a third, cut beside
    // 2612-0002, stays an entry of its own.
    for (RemnantCount& counted : counts)
        if (counted.size == remnant.size && counted.orders == remnant.orders) {
            counted.count += remnant.count;
            return;
        }
    counts << remnant;
}

void AddBars(const BarPlan& plan, PlanToAccept& acceptance) {
    for (const KindPlan& kind : plan.kinds) {
        // A bar's width is 0, as RefuseBadSize in the store demands.
        const auto size = [&](std::int64_t length) {
            return RemnantSize{RemnantShape::Bar, Text(kind.kind), Text(kind.colour), length, 0};
        };
        // Used remnants carry no orders, so they merge by size alone.
        for (const auto& [length, count] : kind.remnantsUsed) Count(acceptance.used, {size(length), count});
        for (const PlanBar& bar : kind.bars)
            if (bar.usable) Count(acceptance.made, {size(bar.leftover), 1, OrdersOf(bar.cuts)});
    }
}

void AddSheets(const SheetPlan& plan, PlanToAccept& acceptance) {
    for (const MaterialPlan& material : plan.materials)
        for (const PlannedSheet& sheet : material.sheets) {
            const auto size = [&](std::int64_t length, std::int64_t width) {
                return RemnantSize{RemnantShape::Sheet, Text(material.name), {}, length, width};
            };
            // Each planned sheet is one piece: two sheets cut from remnants of 1200 x 800 end up
            // as one entry of 2.
            if (sheet.fromRemnant) Count(acceptance.used, {size(sheet.size.length, sheet.size.width), 1});
            for (const SheetRect& remnant : sheet.remnants)
                Count(acceptance.made, {size(remnant.dx, remnant.dy), 1, OrdersOf(sheet.panels)});
        }
}

}  // namespace

PlanToAccept AcceptanceOf(const BarPlan* bars, const SheetPlan* sheets, const std::vector<std::string>& orders) {
    PlanToAccept acceptance;
    // A number given twice is kept once, since RemnantStore::accept would otherwise check the
    // order and move its status twice.
    for (const std::string& order : orders)
        if (!acceptance.orders.contains(Text(order))) acceptance.orders << Text(order);
    if (bars) AddBars(*bars, acceptance);
    if (sheets) AddSheets(*sheets, acceptance);
    return acceptance;
}

std::vector<BarRemnant> BarRemnantsOf(const QList<StoredRemnant>& store) {
    std::vector<BarRemnant> remnants;
    for (const StoredRemnant& stored : store) {
        const RemnantSize& size = stored.size;
        if (size.shape != RemnantShape::Bar) continue;
        const std::string kind = size.kind.toStdString(), colour = size.colour.toStdString();
        // Kind and colour are compared exactly as typed, so «Белый» and «белый » stay two entries
        // here; RemnantStore::take is where such spellings are matched.
        auto same = std::find_if(remnants.begin(), remnants.end(), [&](const BarRemnant& remnant) {
            return remnant.kind == kind && remnant.colour == colour && remnant.length == size.length;
        });
        if (same == remnants.end()) remnants.push_back({kind, size.length, stored.count, colour});
        else same->count += stored.count;
    }
    return remnants;
}

std::vector<SheetRemnant> SheetRemnantsOf(const QList<StoredRemnant>& store) {
    std::vector<SheetRemnant> remnants;
    for (const StoredRemnant& stored : store) {
        const RemnantSize& size = stored.size;
        if (size.shape != RemnantShape::Sheet) continue;
        const std::string material = size.kind.toStdString();
        const SheetSize sheet{size.length, size.width};
        auto same = std::find_if(remnants.begin(), remnants.end(), [&](const SheetRemnant& remnant) {
            return remnant.material == material && remnant.size == sheet;
        });
        // Rows of 2 and 3 sheets of one material and size give one remnant with a count of 5.
        if (same == remnants.end()) remnants.push_back({material, sheet, stored.count});
        else same->count += stored.count;
    }
    return remnants;
}
