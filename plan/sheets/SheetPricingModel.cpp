#include "plan/sheets/SheetPricingModel.h"

#include "plan/common/BranchAndCut.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The model grows with the square of the panels one sheet could hold, and its LP bound is weak: beyond this many
// panels branch and bound seldom settles it in the time a pricing may take, and it is not built.
constexpr std::size_t kMostModelPanels = 24;
// Branch and bound stops after this many nodes, so that the same input gives the same answer.
constexpr int kModelNodes = 500;

// One panel that may go on the sheet, in one orientation.
struct Candidate {
    int type = 0;
    int copy = 0;  // panels of a type are numbered; copy n is used only when copy n - 1 is
    bool rotated = false;
    StripExtent extent;
};

std::vector<Candidate> CandidatesOf(const SheetProblem& problem, int sheet, bool turned,
                                    const std::vector<double>& values, const std::vector<std::int64_t>& most) {
    const StripExtent room = RoomOf(problem, sheet, turned);
    const double area = double(room.along + problem.kerf) * double(room.across + problem.kerf);
    std::vector<Candidate> candidates;
    for (int i = 0; i < int(problem.panels.size()); ++i) {
        if (values[std::size_t(i)] <= 0.0 || most[std::size_t(i)] <= 0) continue;
        const PanelType& type = problem.panels[std::size_t(i)];
        const double own = double(type.dx + problem.kerf) * double(type.dy + problem.kerf);
        const auto copies = std::min<std::int64_t>(most[std::size_t(i)], std::int64_t(area / own));
        for (int copy = 0; copy < int(copies); ++copy)
            for (const bool rotated : {false, true}) {
                if (rotated && !type.mayRotate) continue;
                const StripExtent extent = ExtentOf(type, rotated, turned);
                if (extent.along <= room.along && extent.across <= room.across)
                    candidates.push_back({i, copy, rotated, extent});
            }
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.extent.across > b.extent.across; });
    return candidates;
}

struct OneWay {
    PricedPattern priced;
    bool solved = false;
};

// Variables: y_k, candidate k opens a strip as high as itself; x_jk, candidate j lies in the strip k opens (k before
// j in falling height). Each panel used once at most, a strip's panels within the sheet's length, the strips within
// its width.
OneWay SolveOneWay(const SheetProblem& problem, int sheet, bool turned, const std::vector<double>& values,
                   const std::vector<std::int64_t>& most, double seconds) {
    OneWay result;
    result.priced.pattern = {sheet, turned, {}};
    const std::vector<Candidate> candidates = CandidatesOf(problem, sheet, turned, values, most);
    if (candidates.size() > kMostModelPanels) return result;
    result.solved = true;
    if (candidates.empty()) return result;
    const StripExtent room = RoomOf(problem, sheet, turned);
    const std::int64_t kerf = problem.kerf;
    struct Place {
        int panel, strip;  // strip -1: y of the panel itself
    };
    std::vector<Place> places;
    const int n = int(candidates.size());
    for (int k = 0; k < n; ++k) places.push_back({k, -1});
    for (int k = 0; k < n; ++k)
        for (int j = k + 1; j < n; ++j) {
            const Candidate &a = candidates[std::size_t(j)], &b = candidates[std::size_t(k)];
            if (a.type == b.type && a.copy == b.copy) continue;
            if (problem.stages < 3 && a.extent.across != b.extent.across) continue;
            if (a.extent.along + kerf + b.extent.along > room.along) continue;
            places.push_back({j, k});
        }
    // Rows: one per copy of a type, one per strip, the width, and one per copy after the first of a type.
    std::vector<std::pair<int, int>> copyRow;  // (type, copy) of each copy row
    std::vector<int> rowOfCandidate(candidates.size());
    for (int j = 0; j < n; ++j) {
        const std::pair<int, int> key{candidates[std::size_t(j)].type, candidates[std::size_t(j)].copy};
        auto at = std::find(copyRow.begin(), copyRow.end(), key);
        if (at == copyRow.end()) at = copyRow.insert(copyRow.end(), key);
        rowOfCandidate[std::size_t(j)] = int(at - copyRow.begin());
    }
    const int copies = int(copyRow.size());
    const int stripRow0 = copies, widthRow = copies + n, orderRow0 = widthRow + 1;
    std::vector<int> orderRow(std::size_t(copies), -1);
    int rows = orderRow0;
    for (int c = 0; c < copies; ++c)
        if (copyRow[std::size_t(c)].second > 0) orderRow[std::size_t(c)] = rows++;
    const auto previousCopy = [&](int c) {
        const std::pair<int, int> key{copyRow[std::size_t(c)].first, copyRow[std::size_t(c)].second - 1};
        return int(std::find(copyRow.begin(), copyRow.end(), key) - copyRow.begin());
    };
    std::vector<std::vector<std::pair<int, double>>> columns(places.size());
    for (std::size_t p = 0; p < places.size(); ++p) {
        const Place& place = places[p];
        const Candidate& c = candidates[std::size_t(place.panel)];
        const int copy = rowOfCandidate[std::size_t(place.panel)];
        auto& column = columns[p];
        column.push_back({copy, 1.0});
        if (orderRow[std::size_t(copy)] >= 0) column.push_back({orderRow[std::size_t(copy)], 1.0});
        if (place.strip < 0) {
            // Opening a strip takes its length from the strip's room and its height from the sheet's width.
            column.push_back({stripRow0 + place.panel, -double(room.along - c.extent.along)});
            column.push_back({widthRow, double(c.extent.across + kerf)});
        } else {
            column.push_back({stripRow0 + place.strip, double(c.extent.along + kerf)});
        }
    }
    // A copy's use is at most the use of the copy before it: the next copy's entries enter that row negated.
    for (std::size_t p = 0; p < places.size(); ++p) {
        const int copy = rowOfCandidate[std::size_t(places[p].panel)];
        for (int c = 0; c < copies; ++c)
            if (orderRow[std::size_t(c)] >= 0 && previousCopy(c) == copy)
                columns[p].push_back({orderRow[std::size_t(c)], -1.0});
    }
    CoinPackedMatrix matrix(true, 0, 0);
    matrix.setDimensions(rows, 0);
    std::vector<double> cost, lower(places.size(), 0.0), upper(places.size(), 1.0);
    for (std::size_t p = 0; p < places.size(); ++p) {
        std::vector<int> index;
        std::vector<double> element;
        for (const auto& [row, value] : columns[p]) {
            index.push_back(row);
            element.push_back(value);
        }
        matrix.appendCol(int(index.size()), index.data(), element.data());
        cost.push_back(-values[std::size_t(candidates[std::size_t(places[p].panel)].type)]);
    }
    std::vector<double> rowLower(std::size_t(rows), -COIN_DBL_MAX), rowUpper(std::size_t(rows), 0.0);
    for (int c = 0; c < copies; ++c) rowUpper[std::size_t(c)] = 1.0;
    rowUpper[std::size_t(widthRow)] = double(room.across + kerf);
    const std::unique_ptr<CbcModel> model = IntegerModel(matrix, lower, upper, cost, rowLower, rowUpper);
    // Nodes are cut off only when they cannot beat the best pattern at all, so that a proven optimum is exact
    // enough to say that no pattern lowers the LP.
    model->setDblParam(CbcModel::CbcAllowableGap, 0.0);
    model->setDblParam(CbcModel::CbcAllowableFractionGap, 0.0);
    model->setDblParam(CbcModel::CbcCutoffIncrement, 1e-9);
    RunBranchAndCut(*model, kModelNodes, seconds);
    // Only a finished search bounds the value; one stopped early says nothing.
    result.priced.upperBound = model->isProvenOptimal() ? 0.0 : std::numeric_limits<double>::infinity();
    const double* best = model->bestSolution();
    if (!best) return result;
    std::vector<Strip> strips(candidates.size());
    for (std::size_t p = 0; p < places.size(); ++p) {
        if (best[p] < 0.5) continue;
        const Place& place = places[p];
        const Candidate& c = candidates[std::size_t(place.panel)];
        Strip& strip = strips[std::size_t(place.strip < 0 ? place.panel : place.strip)];
        strip.height = std::max(strip.height, c.extent.across);
        strip.panels.push_back({c.type, c.rotated});
        result.priced.value += values[std::size_t(c.type)];
    }
    for (Strip& strip : strips)
        if (!strip.panels.empty()) result.priced.pattern.strips.push_back(std::move(strip));
    std::stable_sort(result.priced.pattern.strips.begin(), result.priced.pattern.strips.end(),
                     [](const Strip& a, const Strip& b) { return a.height > b.height; });
    result.priced.upperBound = std::max(result.priced.upperBound, result.priced.value);
    return result;
}

}  // namespace

std::optional<PricedPattern> PriceByModel(const SheetProblem& problem, int sheet, const std::vector<double>& values,
                                          const std::vector<std::int64_t>& most, double seconds) {
    const OneWay along = SolveOneWay(problem, sheet, false, values, most, seconds / 2.0);
    if (!along.solved) return std::nullopt;
    const OneWay turned = SolveOneWay(problem, sheet, true, values, most, seconds / 2.0);
    if (!turned.solved) return std::nullopt;
    PricedPattern best = turned.priced.value > along.priced.value ? turned.priced : along.priced;
    best.upperBound = std::max(along.priced.upperBound, turned.priced.upperBound);
    return best;
}
