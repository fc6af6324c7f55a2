/*
 * Writes a finished bar plan, the orders that failed and, when given, a sheet plan as one line of
 * JSON. PlanJson assembles the whole; it calls KindJson for each kind, which in turn fills its
 * parts through BarJson, CountsByLength and OptimalIn. The objects are ordered_json, so keys come
 * out in the order the code adds them, and moving a statement moves its key in the output. The
 * figures are copied from the plan as they stand, none worked out here.
 */
#include "cli/plan/PlanOutput.h"

#include "cli/plan/SheetJson.h"

#include <nlohmann/json.hpp>

using nlohmann::ordered_json;

namespace {

// The JSON says "offcut" where the code says remnant: fromRemnant becomes from_offcut here, as
// remnantsUsed becomes offcuts_used and minRemnant min_offcut.
ordered_json BarJson(const PlanBar& bar) {
    ordered_json cuts = ordered_json::array();
    for (const PlanCut& cut : bar.cuts) cuts.push_back({{"length", cut.length}, {"order", cut.order}});
    return {{"stock_length", bar.stockLength},
            {"from_offcut", bar.fromRemnant},
            {"cuts", cuts},
            {"leftover", bar.leftover},
            {"usable", bar.usable},
            {"pattern", bar.pattern},
            {"group", bar.group}};
}

// JSON keys must be strings, so each length becomes text. The map is walked in rising numeric
// order and ordered_json keeps it: 600 comes before 2750, though as text "2750" would sort first.
ordered_json CountsByLength(const std::map<std::int64_t, std::int64_t>& counts) {
    ordered_json object = ordered_json::object();
    for (const auto& [length, count] : counts) object[std::to_string(length)] = count;
    return object;
}

// The units the plan is proven best in: "length" of new stock, "bars" bought, both or none.
ordered_json OptimalIn(const KindPlan& kind) {
    // Begun as an array, so a plan proven in neither unit gives [] and not null.
    ordered_json units = ordered_json::array();
    if (kind.optimal) units.push_back("length");
    if (kind.optimalInBars) units.push_back("bars");
    return units;
}

ordered_json KindJson(const KindPlan& kind) {
    ordered_json pieces = ordered_json::array();
    for (const PlanPieces& piece : kind.pieces) pieces.push_back({{"length", piece.length}, {"count", piece.count}});
    ordered_json bars = ordered_json::array();
    for (const PlanBar& bar : kind.bars) bars.push_back(BarJson(bar));
    ordered_json json = {{"kind", kind.kind}};
    // A plan of no colours is written as it always was.
    if (!kind.colour.empty()) json["colour"] = kind.colour;
    // update appends its keys after those already there, so a colour, when there is one, stands
    // between "kind" and "pieces".
    json.update(ordered_json{{"pieces", pieces},
                             {"bars", bars},
                             {"bars_used", CountsByLength(kind.barsUsed)},
                             {"offcuts_used", CountsByLength(kind.remnantsUsed)},
                             {"new_stock_length", kind.newStockLength},
                             {"lower_bound", kind.lowerBound},
                             {"lower_bound_length", kind.lowerBoundLength},
                             {"length_bound", kind.lengthBound},
                             {"pieces_not_placed", kind.notPlaced},
                             {"optimal", kind.optimal},
                             {"optimal_in", OptimalIn(kind)},
                             {"gap_bars", kind.gapBars},
                             {"time_limit_reached", kind.timeLimitReached},
                             {"too_many_lengths", kind.tooManyLengths},
                             {"waste_mm", kind.wasteLength},
                             {"usable_mm", kind.usableLength},
                             {"cut_stock_mm", kind.cutStockLength}});
    return json;
}

}  // namespace

std::string PlanJson(const BarPlan& plan, const std::vector<FailedOrder>& failed, const SheetPlan* sheets) {
    // The kinds are distinct already: appended as they are, they spare ordered_json's search for each key, which
    // would take time in the square of the kinds.
    ordered_json::object_t stock;
    for (const auto& [kind, lengths] : plan.settings.stock) stock.Container::emplace_back(kind, lengths);
    ordered_json kinds = ordered_json::array();
    for (const KindPlan& kind : plan.kinds) kinds.push_back(KindJson(kind));
    ordered_json notPlaced = ordered_json::array();
    for (const NotPlacedPiece& piece : plan.notPlaced) {
        ordered_json json = {{"kind", piece.kind}};
        if (!piece.colour.empty()) json["colour"] = piece.colour;
        json.update(ordered_json{{"length", piece.length}, {"order", piece.order}, {"reason", piece.reason}});
        notPlaced.push_back(std::move(json));
    }
    ordered_json failedOrders = ordered_json::array();
    for (const FailedOrder& order : failed) failedOrders.push_back({{"order", order.order}, {"error", order.message}});
    ordered_json json = {{"settings",
                          {{"kerf", plan.settings.kerf},
                           {"trim", plan.settings.trim},
                           {"min_offcut", plan.settings.minRemnant},
                           {"stock", stock}}},
                         {"kinds", kinds},
                         {"schlegel_length", plan.schlegelLength},
                         {"seal_length", plan.sealLength},
                         {"not_placed", notPlaced},
                         {"failed_orders", failedOrders}};
    if (sheets) {
        // ordered_json adds a new key at the end, so to put "sheet_kinds" straight after "kinds"
        // the object is built anew, each value moved across in turn. With sheets null the key is
        // left out altogether.
        ordered_json withSheets;
        for (auto& [key, value] : json.items()) {
            withSheets[key] = std::move(value);
            if (key == "kinds") withSheets["sheet_kinds"] = SheetKindsJson(*sheets);
        }
        json = std::move(withSheets);
    }
    // The -1 keeps the text on one line and the false leaves letters outside ASCII unescaped. With
    // replace, bytes that are not valid UTF-8, say in a label taken from a file, become U+FFFD;
    // the default handler would throw and lose the whole plan.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}
