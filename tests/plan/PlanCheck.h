#pragma once
// Checks a finished cutting plan against the pieces it was made for: every bar can be cut as listed, its
// leftover is as stated, bars cut alike for the same orders share a group, every piece is cut exactly once or listed as
// not placed, on a bar of its own colour (colours as BarColourKey tells them apart), and the totals agree; no kind with
// pieces left out is called optimal.

#include "plan/bars/BarFeasibility.h"
#include "plan/model/BarPlan.h"
#include "plan/model/DoorKinds.h"

#include <QString>

#include <algorithm>
#include <map>
#include <tuple>

// Keeps the cuts in their listed order, so bars with the same pieces in another order do not count
// as alike.
inline std::vector<std::pair<std::int64_t, std::string>> CutsOf(const PlanBar& bar) {
    std::vector<std::pair<std::int64_t, std::string>> cuts;
    for (const PlanCut& cut : bar.cuts) cuts.emplace_back(cut.length, cut.order);
    return cuts;
}

// An empty text when the plan is sound, else the first fault found.
inline QString PlanFault(const BarPlan& plan, const std::vector<PlanPiece>& pieces) {
    using Piece = std::tuple<std::string, std::int64_t, std::string, std::string>;
    std::map<Piece, int> left;
    for (const PlanPiece& piece : pieces) ++left[{piece.kind, piece.length, piece.order, BarColourKey(piece.colour)}];
    const SawSettings saw{plan.settings.kerf, plan.settings.trim};
    for (const KindPlan& kind : plan.kinds) {
        for (std::size_t b = 1; b < kind.bars.size(); ++b) {
            const PlanBar &before = kind.bars[b - 1], &bar = kind.bars[b];
            const bool alike = before.pattern == bar.pattern && before.stockLength == bar.stockLength &&
                               before.fromRemnant == bar.fromRemnant && CutsOf(before) == CutsOf(bar);
            if (alike ? bar.group != before.group : bar.group <= before.group)
                return QString("%1 bar %2: wrong group").arg(kind.kind.c_str()).arg(b);
        }
        std::map<std::int64_t, std::int64_t> bought;
        std::int64_t newStock = 0, newBars = 0;
        for (const PlanBar& bar : kind.bars) {
            std::vector<std::int64_t> lengths;
            for (const PlanCut& cut : bar.cuts) {
                lengths.push_back(cut.length);
                if (--left[{kind.kind, cut.length, cut.order, BarColourKey(kind.colour)}] < 0)
                    return QString("%1: a piece of %2 cut once too often").arg(kind.kind.c_str()).arg(cut.length);
            }
            const QString where = QString("%1 bar %2").arg(kind.kind.c_str()).arg(bar.stockLength);
            if (lengths.empty()) return where + ": no cuts";
            if (!FitsOnBar(lengths, bar.stockLength, saw)) return where + ": pieces do not fit";
            if (bar.leftover != BarLeftover(lengths, bar.stockLength, saw)) return where + ": wrong leftover";
            if (bar.usable != (bar.leftover > 0 && bar.leftover >= plan.settings.minRemnant))
                return where + ": wrong usable";
            if (bar.fromRemnant) continue;
            const std::vector<std::int64_t>& stock = plan.settings.stock.at(kind.kind);
            if (std::find(stock.begin(), stock.end(), bar.stockLength) == stock.end())
                return where + ": not a stock length";
            ++bought[bar.stockLength];
            newStock += bar.stockLength;
            ++newBars;
        }
        if (bought != kind.barsUsed || newStock != kind.newStockLength)
            return QString(kind.kind.c_str()) + ": wrong totals";
        if (kind.lowerBound > newBars || kind.lowerBoundLength > newStock)
            return QString(kind.kind.c_str()) + ": bound above plan";
        const auto notPlaced =
            std::count_if(plan.notPlaced.begin(), plan.notPlaced.end(), [&](const NotPlacedPiece& piece) {
                return piece.kind == kind.kind && BarColourKey(piece.colour) == BarColourKey(kind.colour);
            });
        if (kind.notPlaced != notPlaced) return QString(kind.kind.c_str()) + ": wrong count of pieces not placed";
        if (kind.optimal != (newStock == kind.lowerBoundLength && notPlaced == 0))
            return QString(kind.kind.c_str()) + ": wrong optimal flag";
        if (kind.optimalInBars != (newBars == kind.lowerBound && notPlaced == 0))
            return QString(kind.kind.c_str()) + ": wrong optimal-in-bars flag";
    }
    for (const NotPlacedPiece& piece : plan.notPlaced)
        if (--left[{piece.kind, piece.length, piece.order, BarColourKey(piece.colour)}] < 0)
            return "a not placed piece was never asked for";
    for (const auto& [piece, count] : left)
        if (count != 0) return QString("%1 %2 never cut").arg(std::get<0>(piece).c_str()).arg(std::get<1>(piece));
    return {};
}
