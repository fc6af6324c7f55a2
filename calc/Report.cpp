#include "calc/Report.h"

#include "platform/Cp1251.h"

#include <charconv>
#include <cstdint>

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

void AppendOrder(std::string& report, const TOrderParams& order, const TCalcResults& results) {
    AppendHeading(report, "ИСХОДНЫЕ ДАННЫЕ"_cp1251);
    AppendLine(report, "Тип профиля"_cp1251, order.ProfileText);
    AppendLine(report, "Использование шлегеля"_cp1251, order.UseShlegel ? "Да"_cp1251 : "Нет"_cp1251);
    if (results.UseSeal)
        AppendLine(report, "Использование уплотнителя"_cp1251,
                   std::string(Decimal(order.FillWidth).view()) + std::string(" мм"_cp1251));
    else AppendLine(report, "Использование уплотнителя"_cp1251, "Нет"_cp1251);
    AppendLine(report, "Ширина проема, мм"_cp1251, order.WidthText);
    AppendLine(report, "Высота проема, мм"_cp1251, order.HeightText);
    AppendLine(report, "Количество дверей, шт."_cp1251, order.DoorsAmount);
    AppendLine(report, "Средняя рамка, шт."_cp1251, order.MiddleFrames);
    AppendLine(report, "Толщина заполнения, мм"_cp1251, order.FillWidth);
}

// "count x length", as the cut list gives pieces.
void AppendPieces(std::string& report, std::string_view label, const CutPieces& pieces) {
    std::string value(Decimal(pieces.count).view());
    value += " x ";
    value += Decimal(pieces.length).view();
    AppendLine(report, label, value);
}

void AppendCutList(std::string& report, const TOrderParams& order, const CutListFigures& figures) {
    AppendHeading(report, "РЕЗУЛЬТАТЫ РАСЧЕТА"_cp1251);
    AppendLine(report, "Направляющая верхняя, мм"_cp1251, figures.upperGuide);
    AppendLine(report, "Направляющая нижняя, мм"_cp1251, figures.lowerGuide);
    AppendPieces(report, order.ProfileText + std::string(", мм"_cp1251), figures.verticals);
    AppendPieces(report, "Верхняя рамка двери, мм"_cp1251, figures.upperFrames);
    if (figures.middleFrames) AppendPieces(report, "Средняя рамка двери, мм"_cp1251, *figures.middleFrames);
    AppendPieces(report, "Нижняя рамка двери, мм"_cp1251, figures.lowerFrames);
    AppendLine(report, "Комплект колес, шт."_cp1251, figures.wheelSets);
    AppendLine(report, "Количество заполнений, шт."_cp1251, figures.fills.count);
    AppendLine(report, "Длина заполнения, мм"_cp1251, figures.fills.length);
    AppendLine(report, "Высота заполнения, мм"_cp1251, figures.fillHeight);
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
    AppendOrder(report, order.params, order.results);
    report.append(kLineEnd);
    AppendCutList(report, order.params, order.figures);
    return report;
}
