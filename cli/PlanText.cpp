/*
 * Writes a cutting plan as Russian text with CR LF line ends: the settings, a block per kind, the
 * schlegel and seal totals, then the pieces not placed and the failed orders, these last two
 * sections only when they have entries. PlanText owns the string and the helpers append to its
 * end, so the order of the calls is the order of the text.
 */
#include "cli/PlanOutput.h"

#include "plan/Pieces.h"

#include <cstdio>

namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string Number(std::int64_t value) {
    return std::to_string(value);
}

// "12,3 %" of the whole, one decimal, a comma as Russian writes it.
std::string Percent(std::int64_t part, std::int64_t whole) {
    char text[32];
    // A whole of 0 gives "0,0 %" instead of a division by zero; 462 of 6000 gives "7,7 %".
    std::snprintf(text, sizeof text, "%.1f", whole > 0 ? 100.0 * double(part) / double(whole) : 0.0);
    std::string result = text;
    // The C locale decides the decimal sign snprintf writes, so there may be no dot to replace.
    if (const auto dot = result.find('.'); dot != std::string::npos) result[dot] = ',';
    return result + " %";
}

void Line(std::string& out, const std::string& text) {
    out += text;
    out += kLineEnd;
}

// "5 × [2460 | 2460] остаток 462" for each run of bars with one pattern.
void AppendPatterns(std::string& out, const KindPlan& kind) {
    // Groups only neighbouring bars: patterns 1, 1, 2, 1 give three lines with counts 2, 1 and 1.
    // Bars with one pattern must stand together in `bars` to be counted together.
    for (std::size_t first = 0; first < kind.bars.size();) {
        std::size_t end = first;
        while (end < kind.bars.size() && kind.bars[end].pattern == kind.bars[first].pattern) ++end;
        // The first bar speaks for its run: its stock length, cuts and leftover are printed for
        // all of them, so bars sharing a pattern must agree in these.
        const PlanBar& bar = kind.bars[first];
        std::string line = "  " + Number(std::int64_t(end - first)) + " × ";
        if (bar.fromOffcut) line += "остаток " + Number(bar.stockLength) + ": ";
        else line += Number(bar.stockLength) + ": ";
        line += "[";
        for (std::size_t c = 0; c < bar.cuts.size(); ++c) line += (c ? " | " : "") + Number(bar.cuts[c].length);
        line += "] остаток " + Number(bar.leftover);
        if (bar.usable) line += " (деловой)";
        Line(out, line);
        first = end;
    }
}

void AppendKind(std::string& out, const KindPlan& kind) {
    Line(out, std::string(KindName(kind.kind)));
    std::string pieces = "Детали:";
    for (const PlanPieces& piece : kind.pieces)
        pieces += " " + Number(piece.count) + " × " + Number(piece.length) + ";";
    // Drops the semicolon after the last piece; with no pieces it would take the colon of the
    // label instead.
    pieces.pop_back();
    Line(out, pieces);
    for (const auto& [length, count] : kind.barsUsed)
        Line(out, "Купить: " + Number(count) + " × " + Number(length) + " мм");
    for (const auto& [length, count] : kind.offcutsUsed)
        Line(out, "Взять из остатков: " + Number(count) + " × " + Number(length) + " мм");
    Line(out, "Раскрой:");
    AppendPatterns(out, kind);
    // Both shares are of the cut stock length: with 12000 mm cut, 300 mm of waste is "2,5 %" and
    // 900 mm of usable offcuts "7,5 %".
    Line(out, "Отход: " + Number(kind.wasteLength) + " мм (" + Percent(kind.wasteLength, kind.cutStockLength) +
                  "), деловые остатки: " + Number(kind.usableLength) + " мм (" +
                  Percent(kind.usableLength, kind.cutStockLength) + ")");
    // An optimal plan shows just the bound in bars. Otherwise the distance to it is given in bars
    // and in millimetres: 18000 mm of new stock against a bound of 16500 mm prints 1500.
    if (kind.optimal) Line(out, "Оптимально: нижняя граница " + Number(kind.lowerBound) + " шт.");
    else
        Line(out, "До нижней границы (" + Number(kind.lowerBound) + " шт., " + Number(kind.lowerBoundLength) +
                      " мм): " + Number(kind.gapBars) + " шт., " + Number(kind.newStockLength - kind.lowerBoundLength) +
                      " мм" + (kind.timeLimitReached ? " (поиск остановлен по времени)" : ""));
    out += kLineEnd;
}

}  // namespace

std::string PlanText(const CuttingPlan& plan, const std::vector<FailedOrder>& failed) {
    std::string out;
    Line(out, "ПЛАН РАСКРОЯ");
    Line(out, "Пропил " + Number(plan.settings.kerf) + " мм, торец " + Number(plan.settings.trim) +
                  " мм, деловой остаток от " + Number(plan.settings.minOffcut) + " мм");
    out += kLineEnd;
    for (const KindPlan& kind : plan.kinds) AppendKind(out, kind);
    Line(out, "Шлегель: " + Number(plan.schlegelLength) + " мм");
    Line(out, "Уплотнитель: " + Number(plan.sealLength) + " мм");
    if (!plan.notPlaced.empty()) {
        out += kLineEnd;
        Line(out, "НЕ РАЗМЕЩЕНО");
        // The order is named only when the piece carries one, which avoids empty brackets.
        for (const NotPlacedPiece& piece : plan.notPlaced)
            Line(out, std::string(KindName(piece.kind)) + " " + Number(piece.length) + " мм" +
                          (piece.order.empty() ? "" : " (заказ " + piece.order + ")") + ": " + piece.reason);
    }
    if (!failed.empty()) {
        out += kLineEnd;
        Line(out, "ЗАКАЗЫ С ОШИБКАМИ");
        // An order without an id is listed by its message alone.
        for (const FailedOrder& order : failed)
            Line(out, (order.order.empty() ? "" : order.order + ": ") + order.message);
    }
    return out;
}
