#include "plan/sheets/SheetLp.h"

#include "plan/common/FarleyBound.h"
#include "plan/sheets/SheetPricingModel.h"
#include "plan/sheets/SheetPricingTable.h"

#include <ClpSimplex.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double kReducedCostTolerance = 1e-7;

// Patterns column generation adds in one round for each sheet type, at most.
constexpr int kColumnsPerRound = 8;

// The longest one pricing by integer programme may take.
constexpr double kModelSeconds = 0.2;

// The pricing that settles what the knapsacks leave open: the strip tables that keep count of the types the strips
// would take too often, and where those would grow too large, the integer programme when the sheet holds few panels.
std::optional<PricedPattern> PriceExactly(const SheetProblem& problem, int sheet, const std::vector<double>& values,
                                          const std::vector<std::int64_t>& most, const Deadline& deadline) {
    if (std::optional<PricedPattern> table = PriceByTable(problem, sheet, values, most)) return table;
    return PriceByModel(problem, sheet, values, most, std::min(deadline.SecondsLeft(), kModelSeconds));
}

}  // namespace

std::vector<std::int64_t> Demand(const SheetProblem& problem) {
    std::vector<std::int64_t> demand;
    for (const PanelType& type : problem.panels) demand.push_back(type.demand);
    return demand;
}

std::vector<std::int64_t> Available(const SheetProblem& problem) {
    std::vector<std::int64_t> available;
    for (const SheetStock& type : problem.sheets) available.push_back(type.available);
    return available;
}

CoverRows RowsOf(const SheetProblem& problem) {
    return CoverRows(Demand(problem), Available(problem));
}

CoverColumn ColumnOf(const SheetProblem& problem, const CoverRows& rows, const SheetPattern& pattern) {
    std::vector<std::pair<std::size_t, std::int64_t>> counts;
    const std::vector<std::int64_t> all = CountsOf(problem, pattern);
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] > 0) counts.push_back({i, all[i]});
    return ColumnOf(rows, pattern.sheet, counts);
}

SheetLp::SheetLp(const SheetProblem& problem)
    : problem_(problem), lp_(std::make_unique<ClpSimplex>()), rows_(RowsOf(problem)) {
    lp_->setLogLevel(0);
    lp_->resize(rows_.count, 0);
    for (int r = 0; r < rows_.count; ++r)
        lp_->setRowBounds(r, rows_.lower[std::size_t(r)], rows_.upper[std::size_t(r)]);
}

SheetLp::~SheetLp() = default;

bool SheetLp::Add(const SheetPattern& pattern) {
    if (!known_.insert(pattern).second) return false;
    const CoverColumn column = ColumnOf(problem_, rows_, pattern);
    lp_->addColumn(int(column.rows.size()), column.rows.data(), column.elements.data(), 0.0, COIN_DBL_MAX,
                   problem_.sheets[std::size_t(pattern.sheet)].cost);
    patterns_.push_back(pattern);
    return true;
}

bool SheetLp::Solve() {
    lp_->primal();
    if (!lp_->isProvenOptimal()) lp_->dual();
    return lp_->isProvenOptimal();
}

double SheetLp::Value() const {
    return lp_->objectiveValue();
}

const double* SheetLp::Duals() const {
    return lp_->getRowPrice();
}

double SheetLp::RemnantDual(int sheet) const {
    const int row = rows_.remnantRow[std::size_t(sheet)];
    return row >= 0 ? Duals()[row] : 0.0;
}

std::vector<double> SheetLp::Values() const {
    return std::vector<double>(lp_->getColSolution(), lp_->getColSolution() + patterns_.size());
}

SheetLpBound GenerateColumns(const SheetProblem& problem, SheetLp& lp, std::int64_t incumbent, const Deadline& deadline,
                             int maxRounds, Pricing pricing) {
    SheetLpBound result;
    const std::vector<std::int64_t> all = Demand(problem);
    for (int round = 0; round < maxRounds && !deadline.Passed() && lp.Solve(); ++round) {
        const double* duals = lp.Duals();
        std::vector<double> values;
        double demandValue = 0.0;
        for (std::size_t i = 0; i < problem.panels.size(); ++i) {
            values.push_back(std::max(0.0, duals[i]));
            demandValue += values.back() * double(all[i]);
        }
        FarleyBound farley(demandValue);
        bool added = false, exact = true;
        for (int t = 0; t < int(problem.sheets.size()); ++t) {
            const SheetStock& type = problem.sheets[std::size_t(t)];
            PricedPattern priced = PriceSheet(problem, t, values, all, deadline);
            // A pattern worth more than this lowers the LP.
            const double enough = type.cost - lp.RemnantDual(t) + kReducedCostTolerance;
            bool addedOfType = false;
            // The LP starts far from its optimum and takes hundreds of rounds with one column each; patterns of
            // the panels the best one leaves out join it, so each round adds several.
            std::vector<std::int64_t> rest = all;
            for (int more = 1; more < kColumnsPerRound && !deadline.Passed(); ++more) {
                const std::vector<std::int64_t> taken =
                    CountsOf(problem, more == 1 ? priced.pattern : lp.Patterns().back());
                for (std::size_t i = 0; i < rest.size(); ++i) rest[i] -= taken[i];
                const PricedPattern next = PriceSheet(problem, t, values, rest, deadline);
                if (next.value <= enough || !lp.Add(next.pattern)) break;
                addedOfType = true;
            }
            if (priced.value > enough && lp.Add(priced.pattern)) addedOfType = true;
            // When the quick pricing finds nothing, its bound, which lets the strips together take more panels of a
            // type than there are, is seldom tight enough to say that none exists; the Lagrangian one keeps to the
            // demand across strips, and the patterns it meets on the way may price out.
            if (!addedOfType && priced.upperBound > enough) {
                priced = PriceSheetClosely(problem, t, values, all, priced, enough, deadline);
                if (priced.value > enough && lp.Add(priced.pattern)) addedOfType = true;
            }
            // Still unsettled: exact pricing decides. It knows strips of one panel per piece only, so it settles
            // nothing for the stacks of three stages.
            if (pricing == Pricing::Exact && problem.stages < 3 && !addedOfType && priced.upperBound > enough &&
                !deadline.Passed()) {
                if (const std::optional<PricedPattern> exact = PriceExactly(problem, t, values, all, deadline)) {
                    if (exact->value > enough && lp.Add(exact->pattern)) addedOfType = true;
                    priced.upperBound = std::min(priced.upperBound, exact->upperBound);
                }
            }
            added = added || addedOfType;
            // No pattern of this type can lower the LP when even the bound on its value does not price out.
            exact = exact && priced.upperBound <= enough;
            if (type.available < 0) farley.AddNewStock(priced.upperBound, type.cost);
            else farley.AddRemnants(double(type.available), priced.upperBound);
        }
        if (deadline.Passed()) break;
        result.bound = std::max(result.bound, RoundUp(farley.Value()));
        if (!added) {
            result.complete = exact;
            if (exact) result.bound = std::max(result.bound, RoundUp(lp.Value()));
            break;
        }
        // Once the LP's value rounded up is proven, no round proves more; the rounds go on all the same, since the
        // patterns of the LP's optimum make better plans than those of an LP still far from it.
        if (result.bound >= incumbent) break;
    }
    return result;
}
