#include "calc/Report.h"

#include "calc/Material.h"
#include "platform/Cp1251.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr std::int64_t kValueColumn = 37;
constexpr std::string_view kLineEnd = "\r\n";

// A whole number in plain decimal, kept on the stack.
class Decimal {
public:
    explicit Decimal(std::int64_t value)
        : length_(std::to_chars(digits_, digits_ + sizeof digits_, value).ptr - digits_) {}
    // Points into this object, so with a temporary Decimal it must be used or copied within the
    // same full expression.
    std::string_view view() const { return {digits_, length_}; }

private:
    // The longest 64-bit value, -9223372036854775808, takes 20 characters, so to_chars cannot run
    // out of room; it writes no terminating zero.
    char digits_[24];
    std::size_t length_;
};

// "2 x 691 x 641": two or three whole numbers joined with " x ", kept on the stack.
class Sizes {
public:
    Sizes(std::int64_t count, std::int64_t length) {
        Add(count);
        Add(length);
    }
    Sizes(std::int64_t count, std::int64_t length, std::int64_t height) : Sizes(count, length) { Add(height); }
    std::string_view view() const { return {text_, length_}; }

private:
    void Add(std::int64_t number) {
        constexpr std::string_view kTimes = " x ";
        if (length_ > 0) length_ = std::size_t(std::copy(kTimes.begin(), kTimes.end(), text_ + length_) - text_);
        length_ = std::size_t(std::to_chars(text_ + length_, std::end(text_), number).ptr - text_);
    }

    char text_[3 * 20 + 2 * 3];
    std::size_t length_ = 0;
};

// The rest of a line whose label the report has from `labelStart` on.
void EndLine(std::string& report, std::size_t labelStart, std::string_view value) {
    const std::int64_t dots = kValueColumn - std::int64_t(report.size() - labelStart) - std::int64_t(value.size());
    report += ' ';
    if (dots > 0) report.append(static_cast<std::size_t>(dots), '.');
    report += ' ';
    report.append(value);
    report.append(kLineEnd);
}

void AppendLine(std::string& report, std::string_view label, std::string_view value) {
    const std::size_t start = report.size();
    report.append(label);
    EndLine(report, start, value);
}

void AppendLine(std::string& report, std::string_view label, std::int64_t value) {
    AppendLine(report, label, Decimal(value).view());
}

void AppendHeading(std::string& report, std::string_view heading) {
    report.append(heading);
    report.append(kLineEnd);
}

// A line whose value is made of parts: each part is appended where it will stand, and Finish puts the dots
// between label and value once the value's length is known, so that no part is built apart.
class PartsLine {
public:
    explicit PartsLine(std::string& report) : report_(report), labelStart_(report.size()) {}

    void StartValue() { valueStart_ = report_.size(); }

    void Finish() {
        const std::int64_t dots = kValueColumn - std::int64_t(report_.size() - labelStart_);
        const std::size_t gap = 2 + static_cast<std::size_t>(std::max<std::int64_t>(dots, 0));
        report_.insert(valueStart_, gap, '.');
        report_[valueStart_] = ' ';
        report_[valueStart_ + gap - 1] = ' ';
        report_.append(kLineEnd);
    }

private:
    std::string& report_;
    std::size_t labelStart_;
    std::size_t valueStart_ = 0;
};

void AppendNumber(std::string& report, std::int64_t value) {
    report.append(Decimal(value).view());
}

// Numbers joined with '/', as a line shows what differs between doors: "0/2/0".
void AppendJoined(std::string& report, const std::vector<std::int32_t>& numbers) {
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) report += '/';
        AppendNumber(report, numbers[i]);
    }
}

// The middle frames of a design that is not uniform: one count when every door has it, else door by door.
void AppendMiddleFrames(std::string& report, const std::vector<std::int32_t>& byDoor) {
    if (!byDoor.empty() && std::adjacent_find(byDoor.begin(), byDoor.end(), std::not_equal_to<>()) == byDoor.end())
        AppendNumber(report, byDoor.front());
    else AppendJoined(report, byDoor);
}

// The thicknesses the panels have (those held by a seal only, with `sealedOnly`), each once, ascending,
// joined with '/': "4/10". There are only a few panel groups, so each next thickness is looked for afresh.
void AppendThicknesses(std::string& report, const std::vector<DesignPanels>& panels, bool sealedOnly) {
    std::optional<std::int32_t> last;
    for (;;) {
        std::optional<std::int32_t> next;
        for (const DesignPanels& group : panels)
            if ((group.seal || !sealedOnly) && (!last || group.thickness > *last) && (!next || group.thickness < *next))
                next = group.thickness;
        if (!next) return;
        if (last) report += '/';
        AppendNumber(report, *next);
        last = next;
    }
}

bool AnySealed(const DesignFigures& figures) {
    return std::any_of(figures.panels.begin(), figures.panels.end(),
                       [](const DesignPanels& group) { return group.seal; });
}

// An order's design is told apart from today's fields only where it differs from them: a uniform
// order of a default material shows exactly the fields' lines.
bool IsFieldsDesign(const DoorDesign& design) {
    return design.doors.empty() || IsUniform(design);
}

bool IsDefaultMaterial(std::string_view code) {
    return code == kFill4 || code == kFill8 || code == kFill10;
}

void AppendNameOf(std::string& report, const DesignFigures& figures, const std::string& code) {
    for (const DesignPanels& group : figures.panels)
        if (group.material == code) return cp1251::AppendFromUtf8Lossy(report, group.name);
    cp1251::AppendFromUtf8Lossy(report, code);
}

// The panel groups' names in Windows-1251, each material's converted once, where the report first writes it;
// later lines copy those bytes. A line's dots are put in after its label, so a name's place never moves once written.
class PanelNames {
public:
    PanelNames(std::string& report, const DesignFigures& figures) : report_(report), figures_(figures) {}

    void Append(std::size_t group) {
        if (written_.empty()) written_.assign(figures_.panels.size(), {std::string::npos, 0});
        auto& [start, length] = written_[group];
        if (start != std::string::npos) {
            report_.append(report_, start, length);
            return;
        }
        const std::size_t at = report_.size();
        if (const auto same = Written(figures_.panels[group].material))
            report_.append(report_, same->first, same->second);
        else cp1251::AppendFromUtf8Lossy(report_, figures_.panels[group].name);
        start = at;
        length = report_.size() - at;
    }

    // A section's material's name, from the group its panel is in where the figures say which.
    void AppendSection(std::size_t door, std::size_t section, const std::string& code) {
        const auto& sectionPanels = figures_.sectionPanels;
        if (door < sectionPanels.size() && section < sectionPanels[door].size())
            return Append(sectionPanels[door][section]);
        AppendNameOf(report_, figures_, code);
    }

private:
    // Where the name of another group of the same material stands, if it is written.
    std::optional<std::pair<std::size_t, std::size_t>> Written(const std::string& material) const {
        for (std::size_t group = 0; group < written_.size(); ++group)
            if (written_[group].first != std::string::npos && figures_.panels[group].material == material)
                return written_[group];
        return std::nullopt;
    }

    std::string& report_;
    const DesignFigures& figures_;
    std::vector<std::pair<std::size_t, std::size_t>> written_;  // by group: start and length, npos when not yet
};

// "Дверь 1: Зеркало серебро | Плита 10 мм 1200 мм": the door's sections top to bottom, a fixed height after
// its material.
void AppendDoors(std::string& report, const CalculatedOrder& order, PanelNames& names) {
    for (std::size_t door = 0; door < order.design.doors.size(); ++door) {
        report.append("Дверь "_cp1251);
        AppendNumber(report, std::int64_t(door) + 1);
        report.append(": ");
        const std::vector<DesignSection>& sections = order.design.doors[door].sections;
        for (std::size_t section = 0; section < sections.size(); ++section) {
            if (section > 0) report.append(" | ");
            names.AppendSection(door, section, sections[section].material);
            if (!sections[section].height) continue;
            report += ' ';
            AppendNumber(report, *sections[section].height);
            report.append(" мм"_cp1251);
        }
        report.append(kLineEnd);
    }
}

void AppendSeal(std::string& report, const CalculatedOrder& calculated, bool uniform) {
    constexpr std::string_view kLabel = "Использование уплотнителя"_cp1251;
    const bool sealed = uniform ? calculated.results.UseSeal : AnySealed(calculated.designFigures);
    if (!sealed) return AppendLine(report, kLabel, "Нет"_cp1251);
    PartsLine line(report);
    report.append(kLabel);
    line.StartValue();
    if (uniform) AppendNumber(report, calculated.params.FillWidth);
    else AppendThicknesses(report, calculated.designFigures.panels, true);
    report.append(" мм"_cp1251);
    line.Finish();
}

void AppendOrder(std::string& report, const CalculatedOrder& calculated, PanelNames& names) {
    const TOrderParams& order = calculated.params;
    const DoorDesign& design = calculated.design;
    const bool uniform = IsFieldsDesign(design);
    AppendHeading(report, "ИСХОДНЫЕ ДАННЫЕ"_cp1251);
    AppendLine(report, "Тип профиля"_cp1251, order.ProfileText);
    if (!design.colour.empty()) {
        PartsLine line(report);
        report.append("Цвет профиля"_cp1251);
        line.StartValue();
        cp1251::AppendFromUtf8Lossy(report, design.colour);
        line.Finish();
    }
    AppendLine(report, "Использование шлегеля"_cp1251, order.UseShlegel ? "Да"_cp1251 : "Нет"_cp1251);
    AppendSeal(report, calculated, uniform);
    AppendLine(report, "Ширина проема, мм"_cp1251, order.WidthText);
    AppendLine(report, "Высота проема, мм"_cp1251, order.HeightText);
    AppendLine(report, "Количество дверей, шт."_cp1251, order.DoorsAmount);
    if (uniform) {
        AppendLine(report, "Средняя рамка, шт."_cp1251, order.MiddleFrames);
        AppendLine(report, "Толщина заполнения, мм"_cp1251, order.FillWidth);
        if (design.doors.empty()) return;
        const std::string& material = design.doors[0].sections[0].material;
        if (material.empty() || IsDefaultMaterial(material)) return;
        PartsLine line(report);
        report.append("Заполнение"_cp1251);
        line.StartValue();
        AppendNameOf(report, calculated.designFigures, material);
        line.Finish();
        return;
    }
    PartsLine middleFrames(report);
    report.append("Средняя рамка, шт."_cp1251);
    middleFrames.StartValue();
    AppendMiddleFrames(report, calculated.designFigures.middleFramesByDoor);
    middleFrames.Finish();
    PartsLine thicknesses(report);
    report.append("Толщина заполнения, мм"_cp1251);
    thicknesses.StartValue();
    AppendThicknesses(report, calculated.designFigures.panels, false);
    thicknesses.Finish();
    AppendDoors(report, calculated, names);
}

// "count x length", as the cut list gives pieces.
void AppendPieces(std::string& report, std::string_view label, const CutPieces& pieces) {
    AppendLine(report, label, Sizes(pieces.count, pieces.length).view());
}

// One line a group of panels: its material's name, then "count x length x height".
void AppendPanels(std::string& report, const DesignFigures& figures, PanelNames& names) {
    for (std::size_t index = 0; index < figures.panels.size(); ++index) {
        const DesignPanels& group = figures.panels[index];
        const std::size_t start = report.size();
        names.Append(index);
        EndLine(report, start, Sizes(group.count, group.length, group.height).view());
    }
}

void AppendVerticals(std::string& report, const CalculatedOrder& order) {
    const std::size_t start = report.size();
    report.append(order.params.ProfileText);
    report.append(", мм"_cp1251);
    EndLine(report, start, Sizes(order.figures.verticals.count, order.figures.verticals.length).view());
}

void AppendCutList(std::string& report, const CalculatedOrder& order, PanelNames& names) {
    const CutListFigures& figures = order.figures;
    AppendHeading(report, "РЕЗУЛЬТАТЫ РАСЧЕТА"_cp1251);
    AppendLine(report, "Направляющая верхняя, мм"_cp1251, figures.upperGuide);
    AppendLine(report, "Направляющая нижняя, мм"_cp1251, figures.lowerGuide);
    AppendVerticals(report, order);
    AppendPieces(report, "Верхняя рамка двери, мм"_cp1251, figures.upperFrames);
    if (figures.middleFrames) AppendPieces(report, "Средняя рамка двери, мм"_cp1251, *figures.middleFrames);
    AppendPieces(report, "Нижняя рамка двери, мм"_cp1251, figures.lowerFrames);
    AppendLine(report, "Комплект колес, шт."_cp1251, figures.wheelSets);
    if (IsFieldsDesign(order.design)) {
        AppendLine(report, "Количество заполнений, шт."_cp1251, figures.fills.count);
        AppendLine(report, "Длина заполнения, мм"_cp1251, figures.fills.length);
        AppendLine(report, "Высота заполнения, мм"_cp1251, figures.fillHeight);
    } else AppendPanels(report, order.designFigures, names);
    if (figures.schlegelLength) AppendLine(report, "Длина шлегеля, мм"_cp1251, *figures.schlegelLength);
    if (figures.sealLength) AppendLine(report, "Длина уплотнителя, мм"_cp1251, *figures.sealLength);
}

// Room for the whole report at once: the fields' lines, and a design's door lines, each up to three lines
// long, and its panel lines. A uniform order's stays within the allocator's quick sizes.
std::size_t ReportSize(const CalculatedOrder& order) {
    constexpr std::size_t kLine = 40;
    std::size_t lines = 24;
    if (!IsFieldsDesign(order.design)) lines += 3 * order.design.doors.size() + order.designFigures.panels.size();
    return lines * kLine;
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
    report.reserve(ReportSize(order));
    PanelNames names(report, order.designFigures);
    AppendOrder(report, order, names);
    report.append(kLineEnd);
    AppendCutList(report, order, names);
    return report;
}
