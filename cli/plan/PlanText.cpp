#include "cli/plan/PlanOutput.h"

#include "plan/model/DoorKinds.h"
#include "platform/ShownText.h"

#include <cstdio>

namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string Number(std::int64_t value) {
    return std::to_string(value);
}

// "12,3 %" of the whole, one decimal, a comma as Russian writes it.
std::string Percent(std::int64_t part, std::int64_t whole) {
    char text[32];
    // A whole of zero or less gives "0,0 %" instead of a division by zero. 123 of 1000 prints as
    // "12.3" and becomes "12,3 %".
    std::snprintf(text, sizeof text, "%.1f", whole > 0 ? 100.0 * double(part) / double(whole) : 0.0);
    std::string result = text;
    // snprintf follows the C locale setting; if that already writes a comma, no dot is found and
    // the text stays as it is.
    if (const auto dot = result.find('.'); dot != std::string::npos) result[dot] = ',';
    return result + " %";
}

// Kinds, labels, materials and order ids come from files a workshop keeps: none of their characters
// may act on the terminal the plan is shown in.
void Line(std::string& out, const std::string& text) {
    out += ShownWhole(text);
    out += kLineEnd;
}

// "2460 (A-1)": a piece with the order it is cut for.
std::string CutText(const PlanCut& cut) {
    return Number(cut.length) + (cut.order.empty() ? "" : " (" + cut.order + ")");
}

// "5 × 5400: [2460 (A-1) | 2460] остаток 462" for each run of bars cut alike for the same orders.
void AppendPatterns(std::string& out, const KindPlan& kind) {
    for (const BarGroup& group : BarGroups(kind.bars)) {
        const PlanBar& bar = *group.bar;
        std::string line = "  " + Number(group.count) + " × ";
        if (bar.fromRemnant) line += "остаток " + Number(bar.stockLength) + ": ";
        else line += Number(bar.stockLength) + ": ";
        line += "[";
        for (std::size_t c = 0; c < bar.cuts.size(); ++c) line += (c ? " | " : "") + CutText(bar.cuts[c]);
        line += "] остаток " + Number(bar.leftover);
        if (bar.usable) line += " (деловой)";
        Line(out, line);
    }
}

// What is proven of the plan: that none buys less new stock, or fewer new bars, or both; else how far it may be
// from the best and why the search ended there. With one stock length the two are the same.
std::string BoundLine(const KindPlan& kind) {
    const std::string bars = Number(kind.lowerBound) + " шт.", length = Number(kind.lowerBoundLength) + " мм";
    if (kind.notPlaced > 0)
        return "Размещены не все детали: не размещено " + Number(kind.notPlaced) +
               " шт.; для размещённых нижняя граница " + bars + ", " + length;
    if (kind.optimal && kind.optimalInBars) return "Оптимально: нижняя граница " + bars + ", " + length;
    if (kind.optimal) return "Оптимально по длине: нижняя граница " + length;
    const std::string lengthGap = Number(kind.newStockLength - kind.lowerBoundLength) + " мм";
    std::string line = kind.optimalInBars ? "Оптимально по числу хлыстов: нижняя граница " + bars +
                                                "; до нижней границы по длине (" + length + "): " + lengthGap
                                          : "До нижней границы (" + bars + ", " + length +
                                                "): " + Number(kind.gapBars) + " шт., " + lengthGap;
    if (kind.tooManyLengths) line += " (слишком много разных длин для поиска: раскрой по убыванию длин)";
    else if (kind.timeLimitReached) line += " (поиск остановлен по времени)";
    return line;
}

void AppendKind(std::string& out, const KindPlan& kind) {
    Line(out, KindTitle(kind.kind, kind.colour));
    std::string pieces = "Детали:";
    for (const PlanPieces& piece : kind.pieces)
        pieces += " " + Number(piece.count) + " × " + Number(piece.length) + ";";
    pieces.pop_back();
    Line(out, pieces);
    for (const auto& [length, count] : kind.barsUsed)
        Line(out, "Купить: " + Number(count) + " × " + Number(length) + " мм");
    for (const auto& [length, count] : kind.remnantsUsed)
        Line(out, "Взять из остатков: " + Number(count) + " × " + Number(length) + " мм");
    Line(out, "Раскрой:");
    AppendPatterns(out, kind);
    Line(out, "Отход: " + Number(kind.wasteLength) + " мм (" + Percent(kind.wasteLength, kind.cutStockLength) +
                  "), деловые остатки: " + Number(kind.usableLength) + " мм (" +
                  Percent(kind.usableLength, kind.cutStockLength) + ")");
    Line(out, BoundLine(kind));
    out += kLineEnd;
}

}  // namespace

std::string PlanText(const BarPlan& plan, const std::vector<FailedOrder>& failed) {
    std::string out;
    Line(out, "ПЛАН РАСКРОЯ");
    Line(out, "Пропил " + Number(plan.settings.kerf) + " мм, торец " + Number(plan.settings.trim) +
                  " мм, деловой остаток от " + Number(plan.settings.minRemnant) + " мм");
    out += kLineEnd;
    for (const KindPlan& kind : plan.kinds) AppendKind(out, kind);
    Line(out, "Шлегель: " + Number(plan.schlegelLength) + " мм");
    Line(out, "Уплотнитель: " + Number(plan.sealLength) + " мм");
    if (!plan.notPlaced.empty()) {
        out += kLineEnd;
        Line(out, "НЕ РАЗМЕЩЕНО");
        for (const NotPlacedPiece& piece : plan.notPlaced)
            Line(out, KindTitle(piece.kind, piece.colour) + " " + Number(piece.length) + " мм" +
                          (piece.order.empty() ? "" : " (заказ " + piece.order + ")") + ": " + piece.reason);
    }
    if (!failed.empty()) {
        out += kLineEnd;
        Line(out, "ЗАКАЗЫ С ОШИБКАМИ");
        for (const FailedOrder& order : failed)
            Line(out, (order.order.empty() ? "" : order.order + ": ") + order.russianMessage);
    }
    return out;
}
