#pragma once
// The kinds --stock and --offcuts may name: those of the pieces file, or the door kinds when orders are cut.
// A kind named that is not among them would be silently ignored, and its stock or remnants never used.

#include "plan/bars/BarPlanner.h"

#include <optional>
#include <string>
#include <vector>

// Why the stock or remnants of the input cannot be used as given, or nothing when they can. fromPiecesFile: the
// pieces come from --pieces; remnantsFile: where the remnants were read from.
// The remnants of the kinds the input cuts; a store holds others too.
std::vector<BarRemnant> RemnantsOfKindsCut(std::vector<BarRemnant> remnants, const BarInput& input,
                                           bool fromPiecesFile);

std::optional<std::string> UnknownKindRefusal(const BarInput& input, bool fromPiecesFile,
                                              const std::string& remnantsFile);
