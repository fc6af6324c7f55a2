/*
 * Plans material by material: the input is checked against the limits, panels alike in size and
 * permission to turn are merged into types, and the optimiser then works on types and counts
 * alone. A queue per type remembers the actual panels, and each panel laid out takes its order and
 * label from the front of its type's queue. That link holds only while types and queues share
 * their indices and each type's demand equals its queue's length, so whatever drops a panel or a
 * type changes both. Sheets cut alike are numbered last, once all sheets of the material are laid
 * out.
 */
#include "plan/sheets/SheetPlanner.h"

#include "plan/sheets/SheetHeuristics.h"
#include "plan/sheets/SheetLayout.h"
#include "plan/sheets/SheetOptimiser.h"

#include <algorithm>
#include <deque>
#include <map>
#include <tuple>

namespace {

bool WithinLongest(std::int64_t size) {
    return size > 0 && size <= kLongestLength;
}

void RefuseBeyondLimits(const SheetInput& input) {
    if (std::int64_t(input.panels.size()) > kMostPlanPieces)
        throw PlanLimitError("more than " + std::to_string(kMostPlanPieces) + " panels in all");
    const std::string longest = std::to_string(kLongestLength) + " mm";
    const auto refuse = [&](const std::string& what) {
        throw PlanLimitError(what + ": sizes are above 0, at most " + longest);
    };
    for (const SheetPanel& panel : input.panels)
        if (!WithinLongest(panel.width) || !WithinLongest(panel.height))
            refuse("a panel of " + std::to_string(panel.width) + " x " + std::to_string(panel.height) + " mm");
    std::vector<SheetSize> sheets;
    for (const SheetMaterial& material : input.materials) {
        sheets.insert(sheets.end(), material.stock.begin(), material.stock.end());
        if (material.trim < 0 || material.kerf < 0 || material.trim > kLongestLength || material.kerf > kLongestLength)
            throw PlanLimitError("trim and kerf are 0 or more, at most " + longest);
    }
    // Remnants are checked even when their count is 0 or no listed material uses them.
    for (const SheetRemnant& remnant : input.remnants) sheets.push_back(remnant.size);
    for (const SheetSize& size : sheets)
        if (!WithinLongest(size.length) || !WithinLongest(size.width))
            refuse("a sheet of " + std::to_string(size.length) + " x " + std::to_string(size.width) + " mm");
    if (input.stages < 2) throw PlanLimitError("a plan needs at least 2 stages of cuts");
}

// panels[i] belongs to problem.panels[i] and holds as many entries as its demand. The pointers
// lead into the input's panels, so the input must outlive this and stay unchanged.
struct MaterialProblem {
    SheetProblem problem;
    std::vector<std::deque<const SheetPanel*>> panels;  // per panel type, in the order given
    std::vector<NotPlacedPanel> notPlaced;
};

// Whether a panel that may not turn would fit one of the sheets turned.
bool FitsTurned(const SheetProblem& problem, const PanelType& type) {
    // FitsSheet has already tried such a panel both ways, so turning cannot help it.
    if (type.mayRotate) return false;
    const PanelType turned{type.dx, type.dy, true, type.demand};
    for (std::size_t t = 0; t < problem.sheets.size(); ++t)
        if (FitsSheet(problem, turned, int(t))) return true;
    return false;
}

// Panels that fit a remnant but no new sheet can only be cut from the remnants there are; those the remnants
// cannot all take are not placed. Finite first fit places these panels first and decides which; it places the
// same ones again as the optimiser's start, so every plan the optimiser weighs holds them all.
void LeaveOutWhatNoSheetTakes(MaterialProblem& built) {
    SheetProblem& problem = built.problem;
    std::vector<std::int64_t> placed(problem.panels.size(), 0);
    for (const SheetPatternUse& use : ShelfFirstFit(problem)) {
        const std::vector<std::int64_t> counts = CountsOf(problem, use.pattern);
        for (std::size_t i = 0; i < counts.size(); ++i) placed[i] += counts[i] * use.count;
    }
    // Running from the last type down keeps the indices of the types still to visit valid when one
    // is erased, and in step with `placed`, which is never shortened.
    for (std::size_t i = problem.panels.size(); i-- > 0;) {
        // The panels given last are left out: with 5 needed and 3 placed, two leave the back of
        // the queue and the demand falls to 3.
        for (; problem.panels[i].demand > placed[i]; --problem.panels[i].demand) {
            built.notPlaced.push_back({*built.panels[i].back()});
            built.panels[i].pop_back();
        }
        if (problem.panels[i].demand > 0) continue;
        problem.panels.erase(problem.panels.begin() + std::ptrdiff_t(i));
        built.panels.erase(built.panels.begin() + std::ptrdiff_t(i));
    }
}

MaterialProblem ProblemOf(const SheetInput& input, const SheetMaterial& material) {
    MaterialProblem result;
    SheetProblem& problem = result.problem;
    problem.trim = material.trim;
    problem.kerf = material.kerf;
    problem.stages = input.stages;
    problem.searchToTheTimeLimit = input.searchToTheTimeLimit;
    // Remnants of equal size become one sheet type: entries of 1 and 2 pieces of 1000 x 500 give
    // one type with 3 available. The map also orders them by length, then width, whatever their
    // order in the input.
    std::map<std::tuple<std::int64_t, std::int64_t>, std::int64_t> remnants;
    for (const SheetRemnant& remnant : input.remnants)
        if (remnant.material == material.name && remnant.count > 0)
            remnants[{remnant.size.length, remnant.size.width}] += remnant.count;
    for (const auto& [size, count] : remnants)
        problem.sheets.push_back({{std::get<0>(size), std::get<1>(size)}, count, 0.0});
    for (const SheetSize& size : material.stock) problem.sheets.push_back({size, -1, 1.0});

    std::map<std::tuple<std::int64_t, std::int64_t, bool>, int> typeOf;
    for (const SheetPanel& panel : input.panels) {
        if (panel.material != material.name) continue;
        // A panel's height lies along the sheet's length. The demand of 1 is this panel itself, so
        // later ones alike only add to it.
        const PanelType type{panel.height, panel.width, panel.mayRotate, 1};
        bool fits = false;
        for (std::size_t t = 0; t < problem.sheets.size(); ++t) fits = fits || FitsSheet(problem, type, int(t));
        if (!fits) {
            // The flag is set when nothing but the ban on turning keeps the panel off the sheets.
            result.notPlaced.push_back({panel, FitsTurned(problem, type)});
            continue;
        }
        // A new key gets the index its type is about to take; a known key keeps its own.
        // Permission to turn is part of the key, so equal sizes with and without it stay two
        // types.
        const auto [at, added] =
            typeOf.try_emplace({panel.height, panel.width, panel.mayRotate}, int(problem.panels.size()));
        if (added) {
            problem.panels.push_back(type);
            result.panels.emplace_back();
        } else {
            ++problem.panels[std::size_t(at->second)].demand;
        }
        result.panels[std::size_t(at->second)].push_back(&panel);
    }
    // Needs the full demands, so it runs only after the last panel is grouped.
    LeaveOutWhatNoSheetTakes(result);
    return result;
}

// Sheets cut alike share a layout number, numbered as they first appear, remnants first.
void NumberLayouts(std::vector<PlannedSheet>& sheets) {
    std::stable_sort(sheets.begin(), sheets.end(),
                     [](const PlannedSheet& a, const PlannedSheet& b) { return a.fromRemnant > b.fromRemnant; });
    using Signature = std::tuple<std::int64_t, std::int64_t, bool,
                                 std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t>>>;
    std::map<Signature, int> layouts;
    for (PlannedSheet& sheet : sheets) {
        // Labels are left out, so sheets that differ only in which panels they carry share a
        // layout. The rectangles count in their listed order.
        Signature signature{sheet.size.length, sheet.size.width, sheet.fromRemnant, {}};
        for (const PlacedPanel& panel : sheet.panels)
            std::get<3>(signature).emplace_back(panel.rect.x, panel.rect.y, panel.rect.dx, panel.rect.dy);
        // The size is read before the insertion, so numbers start at 1: sheets A, B, A get 1, 2,
        // 1, and the sort below brings both A together.
        sheet.layout = layouts.try_emplace(signature, int(layouts.size()) + 1).first->second;
    }
    std::stable_sort(sheets.begin(), sheets.end(),
                     [](const PlannedSheet& a, const PlannedSheet& b) { return a.layout < b.layout; });
}

MaterialPlan PlanMaterial(const SheetInput& input, const SheetMaterial& material, const Deadline& deadline) {
    MaterialProblem built = ProblemOf(input, material);
    MaterialPlan plan;
    plan.name = material.name;
    plan.kerf = material.kerf;
    plan.trim = material.trim;
    plan.turns = material.turns;
    plan.code = material.code;
    plan.title = material.title;
    plan.notPlaced = built.notPlaced;
    // With nothing to cut, no sheet is needed, and that is optimal even if panels were not placed.
    plan.optimal = true;
    if (built.problem.panels.empty()) return plan;
    const SheetOptimum optimum = OptimiseSheets(built.problem, deadline);
    std::vector<std::int64_t> left;
    for (const PanelType& type : built.problem.panels) left.push_back(type.demand);
    for (const SheetPatternUse& use : optimum.solution)
        for (std::int64_t c = 0; c < use.count; ++c) {
            LaidOutSheet laid = LayOut(built.problem, use.pattern, left, input.smallestRemnant);
            // A sheet left without panels is neither counted nor listed, so newSheets can be below
            // the solution's own count.
            if (laid.sheet.panels.empty()) continue;
            for (std::size_t p = 0; p < laid.types.size(); ++p) {
                // types[p] is the type of panels[p]. No type may be laid out more often than its
                // queue is long, as front() on an empty deque is undefined.
                auto& queue = built.panels[std::size_t(laid.types[p])];
                laid.sheet.panels[p].order = queue.front()->order;
                laid.sheet.panels[p].label = queue.front()->label;
                queue.pop_front();
            }
            if (!laid.sheet.fromRemnant) ++plan.newSheets;
            plan.sheets.push_back(std::move(laid.sheet));
        }
    NumberLayouts(plan.sheets);
    plan.lowerBound = optimum.lowerBound;
    plan.boundKind = optimum.boundKind;
    // Only new sheets are weighed against the bound: 4 bought with a bound of 4 is optimal, 5 is
    // not.
    plan.optimal = plan.newSheets <= plan.lowerBound;
    plan.timeLimitReached = optimum.timeLimitReached;
    return plan;
}

}  // namespace

SheetPlan MakeSheetPlan(const SheetInput& input) {
    RefuseBeyondLimits(input);
    SheetPlan plan;
    plan.smallestRemnant = input.smallestRemnant;
    plan.stages = input.stages;
    const Deadline deadline(input.timeLimitSeconds);
    for (std::size_t m = 0; m < input.materials.size(); ++m) {
        // Each material gets an equal share of the time still left.
        const double share = deadline.SecondsLeft() / double(input.materials.size() - m);
        // Time one material leaves unused passes to the rest: of 60 s for three, the first gets
        // 20; if it takes 5, the second gets 55 / 2 = 27.5.
        plan.materials.push_back(PlanMaterial(input, input.materials[m], Deadline(std::max(share, 0.0))));
    }
    return plan;
}
