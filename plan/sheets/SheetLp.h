#pragma once
// The master LP of one material over the strip patterns generated so far, and the column generation that grows it
// (Gilmore and Gomory 1961, over the strip patterns of their 1965 paper).
//
// Master LP, with x_p the sheets cut to strip pattern p of sheet type t(p), a_ip its panels of type i, c_t the
// sheet's cost (one for a new sheet, nothing for a remnant), d_i the panels needed and r_t the remnants of type t
// there are:
//
//     minimise    sum_p c_t(p) x_p
//     subject to  sum_p a_ip x_p          >= d_i   for every panel type i       (dual y_i >= 0)
//                 sum_{p : t(p) = t} x_p  <= r_t   for every remnant type t     (dual w_t <= 0)
//                 x >= 0
//
// Its dual:
//
//     maximise    sum_i d_i y_i + sum_t r_t w_t
//     subject to  sum_i a_ip y_i + w_t(p) <= c_t(p)  for every pattern p
//                 y >= 0, w <= 0
//
// Pricing, per sheet type: the staged pattern that maximises sum_i a_ip y_i with a_ip <= d_i. The knapsacks of
// SheetPatterns.h come first, then their Lagrangian bound that keeps to the demand across strips, and for two
// stages, when neither settles whether a pattern prices out, exact pricing (SheetPricingTable.h, else
// SheetPricingModel.h). A pattern worth more than c_t - w_t joins the LP, and with it a few patterns of the panels
// the one before leaves over.
//
// The bound: Farley's (1990, plan/common/FarleyBound.h) at every round, with v_t the most a pattern of type t can
// be worth at y (the pricing's upper bound), rounded up; once no pattern prices out, the LP's value rounded up. What
// it proves: no plan of the patterns priced needs fewer new sheets. With two stages those are every two-stage plan:
// strips across the whole length or width, cut into panels as high as their strip. With three they are every
// three-stage plan: strips either way, cut into pieces, each piece a stack of panels as long as itself parted by
// cuts across (the upper bounds of the stacked pricing count every strip height there can be). Either way the
// panels turn only where they may turn.
//
// The rows are those the bars' LP has too (plan/common/CoverRows.h); the integer programme over the patterns found
// is plan/common/PatternProgramme.h.

#include "plan/common/CoverRows.h"
#include "plan/common/Deadline.h"
#include "plan/common/LpTolerance.h"
#include "plan/sheets/SheetPatterns.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

class ClpSimplex;

// Column generation gives up after this many LP solves, or half the time left: its tail lowers the LP by little.
inline constexpr int kMostColumnRounds = 200;

// The right-hand sides of the covering rows, d, and of the remnant rows, r (-1 for new sheets).
std::vector<std::int64_t> Demand(const SheetProblem& problem);
std::vector<std::int64_t> Available(const SheetProblem& problem);

// The rows of the master problem (plan/common/CoverRows.h), and a pattern's column in them.
CoverRows RowsOf(const SheetProblem& problem);
CoverColumn ColumnOf(const SheetProblem& problem, const CoverRows& rows, const SheetPattern& pattern);

class SheetLp {
public:
    explicit SheetLp(const SheetProblem& problem);
    ~SheetLp();

    // Adds the pattern as a column; false when the LP has it already.
    bool Add(const SheetPattern& pattern);
    // False when the solve is not proven optimal.
    bool Solve();

    double Value() const;
    const double* Duals() const;
    double RemnantDual(int sheet) const;  // w_t, 0 for a new sheet type
    std::vector<double> Values() const;
    const std::vector<SheetPattern>& Patterns() const { return patterns_; }

private:
    const SheetProblem& problem_;
    std::unique_ptr<ClpSimplex> lp_;
    CoverRows rows_;
    std::set<SheetPattern> known_;
    std::vector<SheetPattern> patterns_;
};

struct SheetLpBound {
    std::int64_t bound = 0;  // proven: no plan of strips needs fewer new sheets
    bool complete = false;   // no pattern prices out: the LP is at its optimum
};

// Quick pricing leaves out the exact pricing: it suits the LPs that only lead to plans, not to a bound.
enum class Pricing { Quick, Exact };

// Column generation until no pattern prices out, the deadline passes or the bound meets the incumbent.
SheetLpBound GenerateColumns(const SheetProblem& problem, SheetLp& lp, std::int64_t incumbent, const Deadline& deadline,
                             int maxRounds = kMostColumnRounds, Pricing pricing = Pricing::Exact);
