#include "cli/plan/SheetInputs.h"

#include "cli/common/QuotedArgument.h"
#include "plan/model/DoorFills.h"

#include <algorithm>

namespace {

std::optional<std::string> Unknown(const std::string& where, const std::string& name,
                                   const std::vector<std::string>& materials) {
    if (std::find(materials.begin(), materials.end(), name) != materials.end()) return std::nullopt;
    std::string list;
    for (const std::string& known : materials) list += (list.empty() ? "" : ", ") + QuotedArgument(known);
    return where + " names " + QuotedArgument(name) + ", which is not a fill or material to cut; they are " +
           (list.empty() ? "none" : list);
}

template <typename Map>
std::optional<std::string> UnknownKey(const std::string& where, const Map& map,
                                      const std::vector<std::string>& materials) {
    for (const auto& [name, value] : map)
        if (auto refusal = Unknown(where, name, materials)) return refusal;
    return std::nullopt;
}

}  // namespace

std::vector<std::string> OrderFills() {
    return {FillMaterial(4), FillMaterial(8), FillMaterial(10)};
}

std::optional<std::string> MakeSheetInput(const SheetRequest& request, const SheetSources& sources,
                                          double timeLimitSeconds, SheetInput& input) {
    const std::vector<std::string>& known = sources.materials;
    if (auto refusal = UnknownKey("--sheet", request.sizes, known)) return refusal;
    if (auto refusal = UnknownKey("--sheet-trim", request.trim, known)) return refusal;
    if (auto refusal = UnknownKey("--sheet-kerf", request.kerf, known)) return refusal;
    for (const std::string& name : request.rotate)
        if (auto refusal = Unknown("--rotate", name, known)) return refusal;
    for (const SheetRemnant& remnant : sources.remnants)
        if (auto refusal = Unknown(sources.remnantsFile, remnant.material, known)) return refusal;

    input.panels = sources.panels;
    for (std::size_t p = 0; p < input.panels.size(); ++p) {
        SheetPanel& panel = input.panels[p];
        const std::optional<bool> given = p < sources.rotation.size() ? sources.rotation[p] : std::nullopt;
        panel.mayRotate = given.value_or(panel.mayRotate || FillTurnsFreely(panel.material) ||
                                         request.rotate.contains(panel.material));
    }
    for (const std::string& name : known) {
        const bool used = std::any_of(input.panels.begin(), input.panels.end(),
                                      [&](const SheetPanel& panel) { return panel.material == name; });
        if (!used) continue;
        SheetMaterial material = DefaultSheetMaterial(name);
        if (const auto sizes = request.sizes.find(name); sizes != request.sizes.end()) material.stock = sizes->second;
        if (const auto trim = request.trim.find(name); trim != request.trim.end()) material.trim = trim->second;
        if (const auto kerf = request.kerf.find(name); kerf != request.kerf.end()) material.kerf = kerf->second;
        input.materials.push_back(std::move(material));
    }
    input.remnants = sources.remnants;
    if (request.smallestRemnant) input.smallestRemnant = *request.smallestRemnant;
    input.stages = request.stages;
    input.timeLimitSeconds = timeLimitSeconds;
    return std::nullopt;
}
