#include "calc/Report.h"

#include "calc/Material.h"
#include "platform/Cp1251.h"

#include <charconv>
#include <cstdint>
#include <set>

namespace {

constexpr std::int64_t kValueColumn = 37;
constexpr std::string_view kLineEnd = "\r\n";

// A whole number in plain decimal, kept on the stack.
class Decimal {
public:
    explicit Decimal(std::int64_t value)
        : length_(std::to_chars(digits_, digits_ + sizeof digits_, value).ptr - digits_) {}
    std::string_view view() const { return {digits_, length_}; }

private:
    char digits_[24];
    std::size_t length_;
};

void AppendLine(std::string& report, std::string_view label, std::string_view value) {
    const std::int64_t dots = kValueColumn - std::int64_t(label.size()) - std::int64_t(value.size());
    report.append(label);
    report += ' ';
    if (dots > 0) report.append(static_cast<std::size_t>(dots), '.');
    report += ' ';
    report.append(value);
    report.append(kLineEnd);
}

void AppendLine(std::string& report, std::string_view label, std::int64_t value) {
    AppendLine(report, label, Decimal(value).view());
}

void AppendHeading(std::string& report, std::string_view heading) {
    report.append(heading);
    report.append(kLineEnd);
}

// Numbers joined with '/', as a line shows what differs between doors: "0/2/0", "4/10".
template <typename Numbers>
std::string Joined(const Numbers& numbers) {
    std::string text;
    for (const auto number : numbers) {
        if (!text.empty()) text += '/';
        text += Decimal(number).view();
    }
    return text;
}

// What a design that is not uniform shows in the order's lines, where one value no longer does.
struct DesignLines {
    std::string middleFrames;  // by door, or one count when every door has it
    std::string thicknesses;   // ascending
    std::string sealed;        // the thicknesses held by a seal, ascending; empty for none
};

DesignLines LinesOfDesign(const DesignFigures& figures) {
    const std::set<std::int32_t> counts(figures.middleFramesByDoor.begin(), figures.middleFramesByDoor.end());
    std::set<std::int32_t> thicknesses;
    std::set<std::int32_t> sealed;
    for (const DesignPanels& group : figures.panels) {
        thicknesses.insert(group.thickness);
        if (group.seal) sealed.insert(group.thickness);
    }
    return {counts.size() == 1 ? Joined(counts) : Joined(figures.middleFramesByDoor), Joined(thicknesses),
            Joined(sealed)};
}

// An order's design is told apart from today's fields only where it differs from them: a uniform
// order of a default material shows exactly the fields' lines.
bool IsFieldsDesign(const DoorDesign& design) {
    return design.doors.empty() || IsUniform(design);
}

bool IsDefaultMaterial(std::string_view code) {
    return code == kFill4 || code == kFill8 || code == kFill10;
}

std::string NameOf(const DesignFigures& figures, const std::string& code) {
    for (const DesignPanels& group : figures.panels)
        if (group.material == code) return cp1251::FromUtf8Lossy(group.name);
    return cp1251::FromUtf8Lossy(code);
}

// "Зеркало серебро | Плита 10 мм 1200 мм": the door's sections top to bottom, a fixed height after its material.
std::string DoorText(const DesignDoor& door, const DesignFigures& figures) {
    std::string text;
    for (const DesignSection& section : door.sections) {
        if (!text.empty()) text += " | ";
        text += NameOf(figures, section.material);
        if (section.height) text += " " + std::string(Decimal(*section.height).view()) + std::string(" мм"_cp1251);
    }
    return text;
}

void AppendDoors(std::string& report, const CalculatedOrder& order) {
    for (std::size_t door = 0; door < order.design.doors.size(); ++door) {
        constexpr std::string_view kDoor = "Дверь "_cp1251;
        report.append(kDoor);
        report.append(Decimal(std::int64_t(door) + 1).view());
        report += ": " + DoorText(order.design.doors[door], order.designFigures);
        report.append(kLineEnd);
    }
}

void AppendSeal(std::string& report, const TOrderParams& order, const TCalcResults& results,
                const DesignLines* design) {
    if (design && !design->sealed.empty())
        AppendLine(report, "Использование уплотнителя"_cp1251, design->sealed + std::string(" мм"_cp1251));
    else if (!design && results.UseSeal)
        AppendLine(report, "Использование уплотнителя"_cp1251,
                   std::string(Decimal(order.FillWidth).view()) + std::string(" мм"_cp1251));
    else AppendLine(report, "Использование уплотнителя"_cp1251, "Нет"_cp1251);
}

void AppendOrder(std::string& report, const CalculatedOrder& calculated) {
    const TOrderParams& order = calculated.params;
    const DoorDesign& design = calculated.design;
    const bool uniform = IsFieldsDesign(design);
    const DesignLines lines = uniform ? DesignLines{} : LinesOfDesign(calculated.designFigures);
    AppendHeading(report, "ИСХОДНЫЕ ДАННЫЕ"_cp1251);
    AppendLine(report, "Тип профиля"_cp1251, order.ProfileText);
    if (!design.colour.empty()) AppendLine(report, "Цвет профиля"_cp1251, cp1251::FromUtf8Lossy(design.colour));
    AppendLine(report, "Использование шлегеля"_cp1251, order.UseShlegel ? "Да"_cp1251 : "Нет"_cp1251);
    AppendSeal(report, order, calculated.results, uniform ? nullptr : &lines);
    AppendLine(report, "Ширина проема, мм"_cp1251, order.WidthText);
    AppendLine(report, "Высота проема, мм"_cp1251, order.HeightText);
    AppendLine(report, "Количество дверей, шт."_cp1251, order.DoorsAmount);
    if (uniform) {
        AppendLine(report, "Средняя рамка, шт."_cp1251, order.MiddleFrames);
        AppendLine(report, "Толщина заполнения, мм"_cp1251, order.FillWidth);
        const std::string& material = design.doors.empty() ? std::string() : design.doors[0].sections[0].material;
        if (!material.empty() && !IsDefaultMaterial(material))
            AppendLine(report, "Заполнение"_cp1251, NameOf(calculated.designFigures, material));
        return;
    }
    AppendLine(report, "Средняя рамка, шт."_cp1251, lines.middleFrames);
    AppendLine(report, "Толщина заполнения, мм"_cp1251, lines.thicknesses);
    AppendDoors(report, calculated);
}

// "count x length", as the cut list gives pieces.
void AppendPieces(std::string& report, std::string_view label, const CutPieces& pieces) {
    std::string value(Decimal(pieces.count).view());
    value += " x ";
    value += Decimal(pieces.length).view();
    AppendLine(report, label, value);
}

// One line a group of panels: its material's name, then "count x length x height".
void AppendPanels(std::string& report, const DesignFigures& figures) {
    for (const DesignPanels& group : figures.panels) {
        std::string value(Decimal(group.count).view());
        value += " x ";
        value += Decimal(group.length).view();
        value += " x ";
        value += Decimal(group.height).view();
        AppendLine(report, cp1251::FromUtf8Lossy(group.name), value);
    }
}

void AppendCutList(std::string& report, const CalculatedOrder& order) {
    const CutListFigures& figures = order.figures;
    AppendHeading(report, "РЕЗУЛЬТАТЫ РАСЧЕТА"_cp1251);
    AppendLine(report, "Направляющая верхняя, мм"_cp1251, figures.upperGuide);
    AppendLine(report, "Направляющая нижняя, мм"_cp1251, figures.lowerGuide);
    AppendPieces(report, order.params.ProfileText + std::string(", мм"_cp1251), figures.verticals);
    AppendPieces(report, "Верхняя рамка двери, мм"_cp1251, figures.upperFrames);
    if (figures.middleFrames) AppendPieces(report, "Средняя рамка двери, мм"_cp1251, *figures.middleFrames);
    AppendPieces(report, "Нижняя рамка двери, мм"_cp1251, figures.lowerFrames);
    AppendLine(report, "Комплект колес, шт."_cp1251, figures.wheelSets);
    if (IsFieldsDesign(order.design)) {
        AppendLine(report, "Количество заполнений, шт."_cp1251, figures.fills.count);
        AppendLine(report, "Длина заполнения, мм"_cp1251, figures.fills.length);
        AppendLine(report, "Высота заполнения, мм"_cp1251, figures.fillHeight);
    } else AppendPanels(report, order.designFigures);
    if (figures.schlegelLength) AppendLine(report, "Длина шлегеля, мм"_cp1251, *figures.schlegelLength);
    if (figures.sealLength) AppendLine(report, "Длина уплотнителя, мм"_cp1251, *figures.sealLength);
}

}  // namespace

std::string FormatLine(std::string_view label, std::string_view value) {
    std::string line;
    AppendLine(line, label, value);
    return line;
}

std::string BuildReport(const TOrderParams& order, const TCalcResults& results) {
    return BuildReport({{}, order, results, FiguresOf(order, results), {}});
}

std::string BuildReport(const CalculatedOrder& order) {
    std::string report;
    report.reserve(1024);
    AppendOrder(report, order);
    report.append(kLineEnd);
    AppendCutList(report, order);
    return report;
}
