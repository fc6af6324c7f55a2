/*
 * Puts together the designer's Russian phrases from indexes and values. Doors and sections are
 * counted from 0 in the code and from 1 in the text, and Number makes that step for all the
 * functions here that name them.
 */
#include "ui/designer/DesignTexts.h"

#include <algorithm>

namespace {

std::string Number(std::size_t index) {
    return std::to_string(index + 1);
}

}  // namespace

std::string DoorTitle(std::size_t door) {
    return "Дверь " + Number(door);
}

std::string SectionTitle(DesignSelection selection) {
    return DoorTitle(selection.door) + ", секция " + Number(selection.section);
}

std::string OfSectionText(DesignSelection selection) {
    return "секции " + Number(selection.section) + " двери " + Number(selection.door);
}

std::string HeightText(std::optional<std::int32_t> height) {
    return height ? std::to_string(*height) + " мм" : "поровну";
}

std::string MiddleFramesText(std::int32_t middleFrames) {
    if (middleFrames == 0) return "без средних рамок";
    // Russian takes the singular after numbers ending in 1, except those ending in 11: 1 and 21
    // give «средней рамкой», 2 and 11 «средними рамками».
    const bool one = middleFrames % 10 == 1 && middleFrames % 100 != 11;
    return "с " + std::to_string(middleFrames) + (one ? " средней рамкой" : " средними рамками");
}

std::string FillText(const Material& material) {
    const std::vector<Material>& defaults = DefaultMaterials();
    // Defaults are recognised by code alone, so one is described by its thickness whatever name it
    // carries.
    const bool isDefault =
        std::any_of(defaults.begin(), defaults.end(), [&](const Material& each) { return each.code == material.code; });
    if (isDefault) return "заполнение " + std::to_string(material.thickness) + " мм";
    return "заполнение «" + material.name + "»";
}

std::string DoorsText(std::size_t first, std::size_t last) {
    if (first == last) return "дверь " + Number(first);
    return "двери " + Number(first) + "–" + Number(last);
}
