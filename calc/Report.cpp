#include "calc/Report.h"

#include "calc/RoundHalfEven.h"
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

// "count x length", as the cut list gives pieces.
void AppendPieces(std::string& report, std::string_view label, std::int64_t count, std::int64_t length) {
    std::string value(Decimal(count).view());
    value += " x ";
    value += Decimal(length).view();
    AppendLine(report, label, value);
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

void AppendCutList(std::string& report, const TOrderParams& order, const TCalcResults& results) {
    const std::int64_t frame = RoundHalfEven(results.FrameLength);
    AppendHeading(report, "РЕЗУЛЬТАТЫ РАСЧЕТА"_cp1251);
    AppendLine(report, "Направляющая верхняя, мм"_cp1251, results.GuideLength);
    AppendLine(report, "Направляющая нижняя, мм"_cp1251, results.GuideLength);
    AppendPieces(report, order.ProfileText + std::string(", мм"_cp1251), results.VerticalsAmount, results.DoorHeight);
    AppendPieces(report, "Верхняя рамка двери, мм"_cp1251, order.DoorsAmount, frame);
    if (order.MiddleFrames > 0)
        AppendPieces(report, "Средняя рамка двери, мм"_cp1251, results.MiddleFramesAmount, frame);
    AppendPieces(report, "Нижняя рамка двери, мм"_cp1251, order.DoorsAmount, frame);
    AppendLine(report, "Комплект колес, шт."_cp1251, results.WheelSets);
    AppendLine(report, "Количество заполнений, шт."_cp1251, results.FillsAmount);
    AppendLine(report, "Длина заполнения, мм"_cp1251, RoundHalfEven(results.FillLength));
    AppendLine(report, "Высота заполнения, мм"_cp1251, RoundHalfEven(results.FillHeight));
    if (order.UseShlegel) AppendLine(report, "Длина шлегеля, мм"_cp1251, results.ShlegelLength);
    if (results.UseSeal) AppendLine(report, "Длина уплотнителя, мм"_cp1251, results.SealLength);
}

}  // namespace

std::string FormatLine(std::string_view label, std::string_view value) {
    std::string line;
    AppendLine(line, label, value);
    return line;
}

std::string BuildReport(const TOrderParams& order, const TCalcResults& results) {
    std::string report;
    report.reserve(1024);
    AppendOrder(report, order, results);
    report.append(kLineEnd);
    AppendCutList(report, order, results);
    return report;
}
