/*
 * Derives the doors and fill texts of an order from its typed inputs, which are in Windows-1251,
 * and returns them in UTF-8. Both functions parse the design afresh on each call with the caller's
 * catalogue, and neither lets a DesignError out: one falls back to the typed text, the other to
 * nothing.
 */
#include "orders/book/OrderFillText.h"

#include "calc/DesignError.h"
#include "calc/DesignNotation.h"
#include "calc/DoorDesign.h"
#include "platform/Cp1251.h"

#include <algorithm>
#include <vector>

namespace {

std::string Millimetres(std::int32_t thickness) {
    return std::to_string(thickness) + " мм";
}

// Looks in the built-in defaults, not in the caller's catalogue, and goes by code alone.
bool IsDefaultMaterial(const std::string& code) {
    const std::vector<Material>& defaults = DefaultMaterials();
    return std::any_of(defaults.begin(), defaults.end(),
                       [&](const Material& material) { return material.code == code; });
}

}  // namespace

std::string FillText(const TOrderInputs& inputs, const MaterialCatalogue& catalogue) {
    if (inputs.DesignText.empty()) return Millimetres(inputs.FillWidth);
    const std::string typed = cp1251::ToUtf8(inputs.DesignText);
    DoorDesign design;
    try {
        design.doors = ParseDesignDoors(typed, catalogue);
    } catch (const DesignError&) {
        return typed;
    }
    // A design that parses to no doors is shown as typed, which also keeps front() below from
    // being called on an empty list.
    if (design.doors.empty()) return typed;
    const std::string& first = design.doors.front().sections.front().material;
    // The thickness comes from the caller's catalogue, so a default code redefined there shows the
    // catalogue's figure.
    if (IsUniform(design) && IsDefaultMaterial(first)) return Millimetres(catalogue.Named(first).thickness);
    std::vector<std::string> codes;
    std::string names;
    for (const DesignDoor& door : design.doors)
        for (const DesignSection& section : door.sections) {
            // Duplicates are found by code, not by name: sections A, B, then B, C list the names
            // of A, B and C once each.
            if (std::find(codes.begin(), codes.end(), section.material) != codes.end()) continue;
            codes.push_back(section.material);
            names += (names.empty() ? "" : ", ") + catalogue.Named(section.material).name;
        }
    return names;
}

std::string DoorsListed(const TOrderInputs& inputs, const MaterialCatalogue& catalogue) {
    // Typed doors win even when there is a design, which is then not parsed.
    if (!inputs.DoorsText.empty() || inputs.DesignText.empty()) return cp1251::ToUtf8(inputs.DoorsText);
    try {
        return std::to_string(ParseDesignDoors(cp1251::ToUtf8(inputs.DesignText), catalogue).size());
    } catch (const DesignError&) {
        return {};
    }
}
