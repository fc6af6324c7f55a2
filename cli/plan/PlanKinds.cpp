/*
 * Holds the stock and remnants of a bar plan to the kinds it cuts. RemnantsOfKindsCut quietly
 * drops remnants of other kinds, while UnknownKindRefusal answers with a message for the first
 * such kind it meets. Both take the permitted kinds from KindsToCut, so they agree on what is
 * known.
 */
#include "cli/plan/PlanKinds.h"

#include "cli/common/QuotedArgument.h"
#include "plan/model/DoorKinds.h"

#include <algorithm>
#include <set>

namespace {

// For orders this is the whole door table, even kinds no piece needs; for a pieces file, only the
// kinds its pieces have, once each and sorted: b, a, b gives a, b.
std::vector<std::string> KindsToCut(const BarInput& input, bool fromPiecesFile) {
    std::vector<std::string> kinds;
    if (!fromPiecesFile) {
        for (const DoorKind& kind : kDoorKinds) kinds.emplace_back(kind.kind);
        return kinds;
    }
    std::set<std::string> distinct;
    for (const PlanPiece& piece : input.pieces) distinct.insert(piece.kind);
    return {distinct.begin(), distinct.end()};
}

std::string Refusal(const std::string& where, const std::string& kind, const std::vector<std::string>& kinds) {
    std::string list;
    for (const std::string& known : kinds) list += (list.empty() ? "" : ", ") + QuotedArgument(known);
    // The list is empty when the pieces file gave no pieces.
    return where + " names " + QuotedArgument(kind) + ", which is not a kind to cut; the kinds are " +
           (list.empty() ? "none" : list);
}

}  // namespace

std::vector<BarRemnant> RemnantsOfKindsCut(std::vector<BarRemnant> remnants, const BarInput& input,
                                           bool fromPiecesFile) {
    const std::vector<std::string> kinds = KindsToCut(input, fromPiecesFile);
    // Only the kind is compared, not the colour, and the remnants kept stay in their order.
    std::erase_if(remnants, [&](const BarRemnant& remnant) {
        return std::find(kinds.begin(), kinds.end(), remnant.kind) == kinds.end();
    });
    return remnants;
}

std::optional<std::string> UnknownKindRefusal(const BarInput& input, bool fromPiecesFile,
                                              const std::string& remnantsFile) {
    const std::vector<std::string> kinds = KindsToCut(input, fromPiecesFile);
    const auto known = [&](const std::string& kind) {
        return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
    };
    // Stock is checked first, so a bad remnant is reported only once the stock passes.
    for (const auto& [kind, lengths] : input.settings.stock)
        if (!known(kind)) return Refusal("--stock", kind, kinds);
    for (const BarRemnant& remnant : input.remnants)
        if (!known(remnant.kind)) return Refusal(remnantsFile, remnant.kind, kinds);
    return std::nullopt;
}
