#include "calc/Order.h"

#include "calc/DesignError.h"
#include "calc/DesignNotation.h"
#include "calc/DoorSet.h"
#include "calc/RoundHalfEven.h"
#include "platform/Cp1251.h"
#include "platform/StrToInt.h"

#include <algorithm>
#include <optional>

namespace {

// The doors a uniform order of its fields may have; others (the book keeps what it was given) are
// calculated as ever, without a design.
constexpr std::int32_t kMostDesignDoors = 5;

const MaterialCatalogue& DefaultCatalogue() {
    static const MaterialCatalogue catalogue;
    return catalogue;
}

// The middle frames every door has, or nullopt.
std::optional<std::int32_t> CommonMiddleFrames(const DoorDesign& design) {
    std::optional<std::int32_t> common;
    for (const DesignDoor& door : design.doors) {
        const std::int32_t count = std::int32_t(door.sections.size()) - 1;
        if (common && *common != count) return std::nullopt;
        common = count;
    }
    return common;
}

// The thickness every section's material has, or nullopt.
std::optional<std::int32_t> CommonThickness(const DoorDesign& design, const MaterialCatalogue& catalogue) {
    std::optional<std::int32_t> common;
    for (const DesignDoor& door : design.doors)
        for (const DesignSection& section : door.sections) {
            const std::int32_t thickness = catalogue.Named(section.material).thickness;
            if (common && *common != thickness) return std::nullopt;
            common = thickness;
        }
    return common;
}

[[noreturn]] void Disagree(const std::string& english, const std::string& russian) {
    throw DesignError(english, russian);
}

// The doors, middle frames and fill fields, where they are filled, must say what the design says:
// the number of doors always, the middle frames and fill only of a uniform design, the one design
// they can describe.
void CheckFields(const TOrderInputs& inputs, const DoorDesign& design, const MaterialCatalogue& catalogue) {
    if (!inputs.DoorsText.empty() && StrToInt(inputs.DoorsText) != std::int32_t(design.doors.size())) {
        const std::string doors = std::to_string(design.doors.size());
        Disagree("the design has " + doors + " doors, the doors field " + inputs.DoorsText,
                 "в дизайне дверей " + doors + ", а в поле «двери» " + cp1251::ToUtf8(inputs.DoorsText));
    }
    if (!IsUniform(design)) return;
    const std::int32_t middleFrames = std::int32_t(design.doors.front().sections.size()) - 1;
    if (!inputs.MiddleFramesText.empty() && StrToInt(inputs.MiddleFramesText) != middleFrames)
        Disagree("the design's doors have " + std::to_string(middleFrames) +
                     " middle frames each, the middle frames field " + inputs.MiddleFramesText,
                 "в дизайне средних рамок " + std::to_string(middleFrames) + " на дверь, а в поле «средние рамки» " +
                     cp1251::ToUtf8(inputs.MiddleFramesText));
    const Material& material = catalogue.Named(design.doors.front().sections.front().material);
    if (inputs.FillWidth != 0 && inputs.FillWidth != material.thickness)
        Disagree("the design's material " + material.code + " is " + std::to_string(material.thickness) +
                     " mm thick, the fill field " + std::to_string(inputs.FillWidth),
                 "материал дизайна " + material.code + " толщиной " + std::to_string(material.thickness) +
                     " мм, а в поле «заполнение» " + std::to_string(inputs.FillWidth));
}

// The inputs a design's door set is calculated from: its doors, and its middle frames and thickness
// where they are one (0 where they differ, which the design's own figures then replace).
// The colour and design texts are left out: the door set is not read from them.
TOrderInputs DesignInputs(const TOrderInputs& inputs, const DoorDesign& design, const MaterialCatalogue& catalogue) {
    return {inputs.ProfileText,
            inputs.UseShlegel,
            inputs.WidthText,
            inputs.HeightText,
            std::to_string(design.doors.size()),
            std::to_string(CommonMiddleFrames(design).value_or(0)),
            CommonThickness(design, catalogue).value_or(0)};
}

// Codes are Latin, so a design text is mostly the same in both encodings and is converted only where not.
std::vector<DesignDoor> DoorsOf(const std::string& designText, const MaterialCatalogue& catalogue) {
    if (std::all_of(designText.begin(), designText.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return ParseDesignDoors(designText, catalogue);
    return ParseDesignDoors(cp1251::ToUtf8(designText), catalogue);
}

// The uniform design of the fields, when they give doors a design can have.
DoorDesign FieldsDesign(const TOrderParams& params, const MaterialCatalogue& catalogue) {
    const std::optional<std::string_view> material = DefaultMaterialOfThickness(std::to_string(params.FillWidth));
    if (!material || !catalogue.Find(*material) || params.DoorsAmount < 1 || params.DoorsAmount > kMostDesignDoors ||
        params.MiddleFrames < 0 || params.MiddleFrames >= std::int32_t(kMostSections))
        return {};
    return UniformDesign(params.DoorsAmount, params.MiddleFrames, std::string(*material));
}

// What the cut list says of the panels of an order that has no design.
DesignFigures FiguresWithoutDesign(const CutListFigures& figures) {
    DesignFigures design;
    design.middleFrames = figures.middleFrames ? figures.middleFrames->count : 0;
    design.panelCount = figures.fills.count;
    design.sealLength = figures.sealLength;
    return design;
}

// A design that is not uniform has no fill shared by all its panels: its middle frames, panels and
// seal are its own.
void TakeDesignFigures(CalculatedOrder& order) {
    const DesignFigures& design = order.designFigures;
    TCalcResults& results = order.results;
    results.MiddleFramesAmount = std::int32_t(design.middleFrames);
    results.FillsAmount = std::int32_t(design.panelCount);
    results.FillLength = 0.0;
    results.FillHeight = 0.0;
    results.SealLength = std::int32_t(design.sealLength.value_or(0));
    results.UseSeal = design.sealLength.has_value();
    order.figures = FiguresOf(order.params, results);
    order.figures.middleFrames.reset();
    if (design.middleFrames > 0)
        order.figures.middleFrames = CutPieces{design.middleFrames, RoundHalfEven(results.FrameLength)};
    order.figures.fills = {};
    order.figures.fillHeight = 0;
}

}  // namespace

CalculatedOrder CalculateOrder(const TOrderInputs& inputs, const MaterialCatalogue& catalogue) {
    CalculatedOrder order{inputs, {}, {}, {}, {}, {}, {}};
    order.design.colour = cp1251::ToUtf8(inputs.ColourText);
    if (!inputs.DesignText.empty()) {
        order.design.doors = DoorsOf(inputs.DesignText, catalogue);
        CheckFields(inputs, order.design, catalogue);
        order.params = ReadOrder(DesignInputs(inputs, order.design, catalogue));
    } else {
        order.params = ReadOrder(inputs);
        order.design.doors = FieldsDesign(order.params, catalogue).doors;
    }
    order.results = CalculateDoorSet(order.params);
    // The fields' own design is uniform by how it is made; only a design text needs looking at.
    const bool uniform = inputs.DesignText.empty() || order.design.doors.empty() || IsUniform(order.design);
    if (!order.design.doors.empty())
        order.designFigures = CalculateDesign(order.params, order.results, order.design, catalogue);
    if (uniform) order.figures = FiguresOf(order.params, order.results);
    else TakeDesignFigures(order);  // the cut list of its own figures
    if (order.design.doors.empty()) order.designFigures = FiguresWithoutDesign(order.figures);
    order.warnings = WarningsFor(order.results, order.figures,
                                 uniform ? std::span<const DesignPanels>() : std::span(order.designFigures.panels));
    return order;
}

bool HasOwnDesign(const CalculatedOrder& order) {
    const DoorDesign& design = order.design;
    if (!design.colour.empty()) return true;
    if (design.doors.empty()) return false;
    const std::string& material = design.doors.front().sections.front().material;
    return !IsUniform(design) || (material != kFill4 && material != kFill8 && material != kFill10);
}

CalculatedOrder CalculateOrder(const TOrderInputs& inputs) {
    return CalculateOrder(inputs, DefaultCatalogue());
}
