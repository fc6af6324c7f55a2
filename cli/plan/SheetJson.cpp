/*
 * Writes a sheet plan as JSON for other programs, one object for each material. SheetKindsJson
 * goes through the materials, SheetJson writes each of their sheets, and RectJson gives panels and
 * remnants the same four position keys. ordered_json keeps keys in the order they are added, so
 * the order of the statements here is the order in the output.
 */
#include "cli/plan/SheetJson.h"

#include "plan/model/DoorFills.h"

using nlohmann::ordered_json;

namespace {

ordered_json RectJson(const SheetRect& rect) {
    return {{"x", rect.x}, {"y", rect.y}, {"dx", rect.dx}, {"dy", rect.dy}};
}

ordered_json SheetJson(const PlannedSheet& sheet) {
    // Made as arrays from the start, so that a sheet without cuts or remnants has [] there; a
    // default JSON value would be null.
    ordered_json panels = ordered_json::array(), cuts = ordered_json::array(), remnants = ordered_json::array();
    for (const PlacedPanel& panel : sheet.panels) {
        ordered_json json = RectJson(panel.rect);
        json["rotated"] = panel.rotated;
        json["order"] = panel.order;
        json["label"] = panel.label;
        panels.push_back(std::move(json));
    }
    for (const SheetCut& cut : sheet.cuts)
        cuts.push_back({{"stage", cut.stage}, {"x1", cut.x1}, {"y1", cut.y1}, {"x2", cut.x2}, {"y2", cut.y2}});
    for (const SheetRect& remnant : sheet.remnants) remnants.push_back(RectJson(remnant));
    // The length is written as `dx` and the width as `dy`: a 2800×2070 sheet has dx 2800 and dy
    // 2070.
    return {{"dx", sheet.size.length}, {"dy", sheet.size.width}, {"from_offcut", sheet.fromRemnant},
            {"panels", panels},        {"cuts", cuts},           {"remnants", remnants}};
}

const char* BoundKindName(SheetBound kind) {
    switch (kind) {
    case SheetBound::TwoStageLp: return "two_stage_lp";
    case SheetBound::ThreeStageLp: return "three_stage_lp";
    case SheetBound::LargePanels: return "large_panels";
    // Area leaves the switch for the last return, which also gives the function a result for a
    // value outside the enumerators. With no default case, compilers can warn when a new bound is
    // not handled.
    case SheetBound::Area: break;
    }
    return "area";
}

}  // namespace

ordered_json SheetKindsJson(const SheetPlan& plan) {
    ordered_json kinds = ordered_json::array();
    for (const MaterialPlan& material : plan.materials) {
        ordered_json notPlaced = ordered_json::array(), sheets = ordered_json::array();
        for (const NotPlacedPanel& panel : material.notPlaced)
            notPlaced.push_back({{"width", panel.width},
                                 {"height", panel.height},
                                 {"order", panel.order},
                                 {"label", panel.label},
                                 {"reason", NotPlacedReason(material, panel)}});
        for (const PlannedSheet& sheet : material.sheets) sheets.push_back(SheetJson(sheet));
        // A workshop's material is named as its catalogue names it and known by its code; the default materials
        // and a panels file's own keep the names plans always gave them.
        ordered_json kind = {{"name", material.name}};
        // Assigning to "name" changes its value where it stands, so it remains the first key, with
        // "material" after it. A material with a code but no title keeps its plan name.
        if (!material.code.empty() && !IsDefaultSheetMaterial(material.name)) {
            if (!material.title.empty()) kind["name"] = material.title;
            kind["material"] = material.code;
        }
        // update adds these keys after the ones already there. None of them is "name" or
        // "material", so it overwrites neither.
        kind.update(ordered_json{{"kerf", material.kerf},
                                 {"trim", material.trim},
                                 {"lower_bound", material.lowerBound},
                                 {"lower_bound_kind", BoundKindName(material.boundKind)},
                                 {"optimal", material.optimal},
                                 {"not_placed", notPlaced},
                                 {"sheets", sheets}});
        kinds.push_back(std::move(kind));
    }
    return kinds;
}
