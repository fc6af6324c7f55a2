/*
 * Holds what the planner needs to know of door parts by kind, and turns an order into the pieces
 * to cut. PiecesOfOrder takes the calculated door set, lays it out as a table of kind, count and
 * length, and expands each line into single pieces marked with the order's id. An impossible line
 * ends the work with an error and a message in the result rather than an exception.
 */
#include "plan/DoorKinds.h"

#include "calc/DoorSet.h"
#include "calc/PriceList.h"
#include "calc/RoundHalfEven.h"

#include <algorithm>

std::string_view KindName(std::string_view kind) {
    for (const DoorKind& door : kDoorKinds)
        if (door.kind == kind) return door.name;
    // An unknown kind is shown under its own key.
    return kind;
}

int KindRank(std::string_view kind) {
    for (std::size_t i = 0; i < std::size(kDoorKinds); ++i)
        if (kDoorKinds[i].kind == kind) return int(i);
    // Unknown kinds share the rank after the last known one, so they sort behind the table.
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

OrderPieces PiecesOfOrder(const std::string& orderId, const TOrderParams& order) {
    const TCalcResults results = CalculateDoorSet(order);
    // Rounded once, so upper, middle and lower frames get the same whole length.
    const std::int64_t frame = RoundHalfEven(results.FrameLength);
    const std::string_view vertical = order.ProfileText == kProfileS ? "vertical_s" : "vertical_h";
    const struct {
        std::string_view kind;
        std::int64_t count;
        std::int64_t length;
    } lines[] = {
        {"upper_guide", 1, results.GuideLength},
        {"lower_guide", 1, results.GuideLength},
        {vertical, results.VerticalsAmount, results.DoorHeight},
        {"upper_frame", order.DoorsAmount, frame},
        {"middle_frame", results.MiddleFramesAmount, frame},
        {"lower_frame", order.DoorsAmount, frame},
    };
    OrderPieces result;
    for (const auto& line : lines) {
        // Skipped before the length is checked, so a part the order does not use cannot make it
        // fail.
        if (line.count <= 0) continue;
        if (line.count > kMostPiecesOfALine) {
            result.error = std::string(line.kind) + " would take " + std::to_string(line.count) + " pieces";
            result.message = std::string(KindName(line.kind)) + ": " + std::to_string(line.count) +
                             " шт. — столько деталей не бывает в одном заказе";
            return result;
        }
        if (line.length <= 0) {
            // Earlier lines may already have added pieces; a refused order must not carry part of
            // its cutting list.
            result.pieces.clear();
            result.error = std::string(line.kind) + " would be " + std::to_string(line.length) +
                           " mm long; no piece can be cut for this order";
            result.message = std::string(KindName(line.kind)) + ": длина " + std::to_string(line.length) +
                             " мм; для этого заказа нельзя отрезать ни одной детали";
            return result;
        }
        for (std::int64_t i = 0; i < line.count; ++i)
            result.pieces.push_back({std::string(line.kind), line.length, orderId});
    }
    if (order.UseShlegel) result.schlegelLength = results.ShlegelLength;
    if (results.UseSeal) result.sealLength = results.SealLength;
    return result;
}
