/*
 * Joins panels, remnant sheets, catalogue and options into the input of the sheet plan. The
 * sources may name one material in different ways, so each name goes through PlanName before it is
 * compared or used as a key. The options and the remnants of a file are checked first, and a
 * refusal returns before `input` is touched. After that each material starts from the catalogue's
 * values and takes the options' changes, the panels get their final name and turning, and
 * materials without panels are dropped.
 */
#include "cli/plan/SheetInputs.h"

#include "cli/common/QuotedArgument.h"
#include "plan/model/DoorFills.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// The plan's name of what a panel, remnant or option names: fill_4 and 4 are one material.
std::string PlanName(const std::string& name, const MaterialCatalogue& catalogue) {
    // A name the catalogue does not know stays as it is, which is how a panels file's own material
    // keeps its name.
    if (const Material* material = catalogue.Find(name)) return SheetMaterialName(material->code);
    return name;
}

template <typename Value>
std::map<std::string, Value> ByPlanName(const std::map<std::string, Value>& given, const MaterialCatalogue& catalogue) {
    // emplace does not replace, so where two given names come to one plan name, the first in the
    // map's order stays.
    std::map<std::string, Value> byName;
    for (const auto& [name, value] : given) byName.emplace(PlanName(name, catalogue), value);
    return byName;
}

// The reason to refuse `name`, or nothing when it is known. `materials` must already hold plan
// names, since only `name` is translated here; the message quotes it as it was given.
std::optional<std::string> Unknown(const std::string& where, const std::string& name,
                                   const std::vector<std::string>& materials, const MaterialCatalogue& catalogue) {
    const std::string planName = PlanName(name, catalogue);
    if (std::find(materials.begin(), materials.end(), planName) != materials.end()) return std::nullopt;
    std::string list;
    for (const std::string& known : materials) list += (list.empty() ? "" : ", ") + QuotedArgument(known);
    return where + " names " + QuotedArgument(name) + ", which is not a fill or material to cut; they are " +
           (list.empty() ? "none" : list);
}

// Looks only at the keys, so one template serves the size lists and the single trims and kerfs.
// The first unknown key in the map's order is the one reported.
template <typename Map>
std::optional<std::string> UnknownKey(const std::string& where, const Map& map, const std::vector<std::string>& known,
                                      const MaterialCatalogue& catalogue) {
    for (const auto& [name, value] : map)
        if (auto refusal = Unknown(where, name, known, catalogue)) return refusal;
    return std::nullopt;
}

std::optional<std::string> UnknownName(const SheetRequest& request, const SheetSources& sources,
                                       const std::vector<std::string>& known) {
    const MaterialCatalogue& catalogue = sources.catalogue;
    if (auto refusal = UnknownKey("--sheet", request.sizes, known, catalogue)) return refusal;
    if (auto refusal = UnknownKey("--sheet-trim", request.trim, known, catalogue)) return refusal;
    if (auto refusal = UnknownKey("--sheet-kerf", request.kerf, known, catalogue)) return refusal;
    for (const std::string& name : request.rotate)
        if (auto refusal = Unknown("--rotate", name, known, catalogue)) return refusal;
    // The store's remnants are not checked: those of other materials are erased in MakeSheetInput
    // instead.
    if (sources.remnantsFromStore) return std::nullopt;
    for (const SheetRemnant& remnant : sources.remnants)
        if (auto refusal = Unknown(sources.remnantsFile, remnant.material, known, catalogue)) return refusal;
    return std::nullopt;
}

}  // namespace

std::vector<std::string> OrderFills(const MaterialCatalogue& catalogue) {
    // The three default fills come first whether or not the catalogue has them; a catalogue
    // material with the same plan name is then skipped, so none is listed twice.
    std::vector<std::string> fills{FillMaterial(4), FillMaterial(8), FillMaterial(10)};
    for (const Material& material : catalogue.materials()) {
        const std::string name = SheetMaterialName(material.code);
        if (std::find(fills.begin(), fills.end(), name) == fills.end()) fills.push_back(name);
    }
    return fills;
}

std::optional<std::string> MakeSheetInput(const SheetRequest& request, const SheetSources& sources,
                                          double timeLimitSeconds, SheetInput& input) {
    const MaterialCatalogue& catalogue = sources.catalogue;
    // The plan names without repeats, in the order of the sources: a panels file with both fill_4
    // and 4 gives one material here.
    std::vector<std::string> known;
    for (const std::string& name : sources.materials)
        if (const std::string planName = PlanName(name, catalogue);
            std::find(known.begin(), known.end(), planName) == known.end())
            known.push_back(planName);
    if (auto refusal = UnknownName(request, sources, known)) return refusal;
    const auto sizes = ByPlanName(request.sizes, catalogue);
    const auto trims = ByPlanName(request.trim, catalogue), kerfs = ByPlanName(request.kerf, catalogue);
    std::set<std::string> rotate;
    for (const std::string& name : request.rotate) rotate.insert(PlanName(name, catalogue));

    // Made for every known material, with panels or not. An option replaces the catalogue's value
    // as a whole: the sizes of --sheet take the place of the stock list and are not added to it.
    std::map<std::string, SheetMaterial> materials;
    for (const std::string& name : known) {
        SheetMaterial material = SheetMaterialNamed(name, catalogue);
        if (const auto given = sizes.find(name); given != sizes.end()) material.stock = given->second;
        if (const auto trim = trims.find(name); trim != trims.end()) material.trim = trim->second;
        if (const auto kerf = kerfs.find(name); kerf != kerfs.end()) material.kerf = kerf->second;
        materials.emplace(name, std::move(material));
    }

    input.panels = sources.panels;
    for (std::size_t p = 0; p < input.panels.size(); ++p) {
        SheetPanel& panel = input.panels[p];
        // The name has to be translated before the lookups below, as `materials` and `rotate` are
        // both keyed by plan name.
        panel.material = PlanName(panel.material, catalogue);
        // `rotation` may be shorter than the panels, or empty; a panel beyond its end counts as
        // one with an empty rotate cell.
        const std::optional<bool> given = p < sources.rotation.size() ? sources.rotation[p] : std::nullopt;
        const auto material = materials.find(panel.material);
        // A row's own yes or no decides alone: a no holds even if the material turns and --rotate
        // names it. Without one, either of the two is enough.
        panel.mayRotate =
            given.value_or((material != materials.end() && material->second.turns) || rotate.contains(panel.material));
    }
    // Goes through `known` and not the map, which would put the materials in alphabetical order.
    // They are appended, so `input.materials` should come in empty.
    for (const std::string& name : known) {
        const bool used = std::any_of(input.panels.begin(), input.panels.end(),
                                      [&](const SheetPanel& panel) { return panel.material == name; });
        if (used) input.materials.push_back(materials.at(name));
    }
    input.remnants = sources.remnants;
    for (SheetRemnant& remnant : input.remnants) remnant.material = PlanName(remnant.material, catalogue);
    // Remnants of a file have passed the check above, so only those from the store can be dropped
    // here.
    std::erase_if(input.remnants, [&](const SheetRemnant& remnant) {
        return std::find(known.begin(), known.end(), remnant.material) == known.end();
    });
    // Without the option, the value already in `input` stays.
    if (request.smallestRemnant) input.smallestRemnant = *request.smallestRemnant;
    input.stages = request.stages;
    input.timeLimitSeconds = timeLimitSeconds;
    return std::nullopt;
}
