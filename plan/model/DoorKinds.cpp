/*
 * Names and ranks the profile kinds and expands an order's cut list into single bar pieces. The
 * table kDoorKinds drives both names and ranks, so moving an entry in it also moves that kind in a
 * plan. PiecesOfOrder reports failure through its result, and callers must test the error before
 * they use the pieces.
 */
#include "plan/model/DoorKinds.h"

#include "calc/PriceList.h"
#include "calc/ProfileColour.h"

#include <algorithm>

std::string_view KindName(std::string_view kind) {
    for (const DoorKind& door : kDoorKinds)
        if (door.kind == kind) return door.name;
    return kind;
}

std::string KindTitle(std::string_view kind, std::string_view colour) {
    std::string title(KindName(kind));
    if (!colour.empty()) title += ", цвет " + std::string(colour);
    return title;
}

std::string BarColourKey(std::string_view colour) {
    // An uncoloured piece keeps an empty key without passing through ColourKey.
    return colour.empty() ? std::string() : ColourKey(colour);
}

int KindRank(std::string_view kind) {
    for (std::size_t i = 0; i < std::size(kDoorKinds); ++i)
        if (kDoorKinds[i].kind == kind) return int(i);
    // Unknown kinds share the rank one past the table's last index: 7 with the seven kinds listed.
    return int(std::size(kDoorKinds));
}

std::vector<std::int64_t> DefaultStock(std::string_view kind) {
    if (kind == "upper_guide" || kind == "lower_guide") return {6000};
    return {5400};
}

namespace {

// No door set needs more; a count beyond it comes from an order no workshop makes.
constexpr std::int64_t kMostPiecesOfALine = 1000;

}  // namespace

OrderPieces PiecesOfOrder(const std::string& orderId, const CalculatedOrder& order) {
    const CutListFigures& figures = order.figures;
    const std::string_view vertical = order.params.ProfileText == kProfileS ? "vertical_s" : "vertical_h";
    const struct {
        std::string_view kind;
        CutPieces pieces;
    } lines[] = {
        {"upper_guide", {1, figures.upperGuide}},
        {"lower_guide", {1, figures.lowerGuide}},
        {vertical, figures.verticals},
        {"upper_frame", figures.upperFrames},
        {"middle_frame", figures.middleFrames.value_or(CutPieces{})},
        {"lower_frame", figures.lowerFrames},
    };
    OrderPieces result;
    for (const auto& [kind, line] : lines) {
        // Skipped before the length is looked at, so an absent part of zero length is no error.
        // The guides have a fixed count of 1, so their length must be positive.
        if (line.count <= 0) continue;
        // The limit holds for each line by itself: 1000 pieces pass, 1001 fail the order before
        // the loop below creates them.
        if (line.count > kMostPiecesOfALine) {
            result.error = std::string(kind) + " would take " + std::to_string(line.count) + " pieces";
            result.message = std::string(KindName(kind)) + ": " + std::to_string(line.count) +
                             " шт. — столько деталей не бывает в одном заказе";
            return result;
        }
        if (line.length <= 0) {
            // Drops the pieces of earlier lines, so that no partial door set is left in the
            // result.
            result.pieces.clear();
            result.error = std::string(kind) + " would be " + std::to_string(line.length) +
                           " mm long; no piece can be cut for this order";
            result.message = std::string(KindName(kind)) + ": длина " + std::to_string(line.length) +
                             " мм; для этого заказа нельзя отрезать ни одной детали";
            return result;
        }
        for (std::int64_t i = 0; i < line.count; ++i)
            result.pieces.push_back({std::string(kind), line.length, orderId, order.design.colour});
    }
    result.schlegelLength = figures.schlegelLength.value_or(0);
    result.sealLength = figures.sealLength.value_or(0);
    return result;
}
