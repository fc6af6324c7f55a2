#pragma once
// The master LP of one kind (Gilmore and Gomory 1961) over the cutting patterns generated so far, and the column
// generation that grows it.
//
// Master LP, with x_p the bars cut to pattern p of stock type t(p), a_ip its pieces of length i (lengths falling),
// c_t the stock's cost, d_i the pieces needed, r_t the remnants of type t there are, and z_i >= 0 the columns of
// the dual-optimal inequalities (z_-1 = z_n-1 = 0):
//
//     minimise    sum_p c_t(p) x_p
//     subject to  sum_p a_ip x_p - z_i + z_i-1  >= d_i   for every length i          (dual y_i >= 0)
//                 sum_{p : t(p) = t} x_p        <= r_t   for every remnant type t    (dual w_t <= 0)
//                 x, z >= 0
//
// Its dual:
//
//     maximise    sum_i d_i y_i + sum_t r_t w_t
//     subject to  sum_i a_ip y_i + w_t(p)       <= c_t(p)  for every pattern p
//                 y_i                           >= y_i+1   for every length but the last
//                 y >= 0, w <= 0
//
// Pricing is a bounded knapsack per stock type: the pattern that maximises sum_i a_ip y_i within the bar's
// capacity and a_ip <= d_i. A pattern whose reduced cost c_t - sum_i a_ip y_i - w_t is negative joins the LP.
//
// Dual-optimal inequalities: a bar's place for a piece can always take a shorter piece instead, so some optimal
// dual has y_i >= y_i+1. Their columns z_i cost nothing (one piece of length i less, one of length i + 1 more);
// they leave the LP optimum as it is and spare column generation most of its rounds when there are many
// lengths. Residual rounding honours them by handing a pattern's places for pieces no longer needed on to
// shorter ones.
//
// The bound, while column generation goes on: Farley's (1990, plan/common/FarleyBound.h) when every bar is new
// stock, and the Lagrangian one, which counts the remnants and the incumbent; once no pattern prices out, the LP's
// value. The rows are those the sheets' LP has too (plan/common/CoverRows.h); the integer programme over the
// patterns found is plan/common/PatternProgramme.h.

#include "plan/bars/BarProblem.h"
#include "plan/common/Deadline.h"
#include "plan/common/Knapsack.h"
#include "plan/common/LpTolerance.h"

#include <limits>
#include <memory>
#include <set>
#include <vector>

class ClpSimplex;

struct BarLpBound {
    double value = 0.0;     // the LP over the patterns generated so far
    double lower = 0.0;     // proven: no plan of the (residual) problem costs less (Farley's or the Lagrangian bound)
    bool complete = false;  // no pattern prices out: value is the LP optimum
};

class BarLp {
public:
    BarLp(const BarProblem& problem, const std::vector<BarPattern>& initial);
    ~BarLp();

    // The right-hand sides d and r: the pieces and remnants still to cover; residual rounding shrinks them as it
    // fixes bars.
    void SetResidual(const std::vector<std::int64_t>& demand, const std::vector<std::int64_t>& available);

    // Column generation: adds patterns until no pattern prices out, the deadline passes or after `maxRounds` LP
    // solves; with `untilOptimal` false it also stops once the LP value rounded up to `unit` is proven or a plan
    // costing `incumbent` is proven best.
    BarLpBound GenerateColumns(const Deadline& deadline, double unit, double incumbent, bool untilOptimal,
                               int maxRounds = std::numeric_limits<int>::max());

    // Solves the LP over the patterns it has, adding none; false when the solve is not proven optimal.
    bool Solve();
    // The last solve was proven optimal and the residual has not changed since: Values() are its solution.
    bool Solved() const { return solved_; }

    const std::vector<BarPattern>& Patterns() const { return patterns_; }
    std::vector<double> Values() const;

private:
    struct Pricing;

    Pricing Price(const std::vector<KnapsackItem>& items, const Deadline& deadline, double lpValue,
                  double incumbent) const;
    void AddDualOptimalInequalities();
    void AddPatterns(const std::vector<BarPattern>& patterns);
    bool Fits(const BarPattern& pattern) const;
    void AddGreedyPatterns(const std::vector<KnapsackItem>& items, std::vector<BarPattern>& priced) const;
    bool HasRemnants() const;

    const BarProblem& problem_;
    std::unique_ptr<ClpSimplex> lp_;
    int inequalityColumns_ = 0;  // the first columns: the dual-optimal inequalities
    CoverRows rows_;
    std::vector<std::int64_t> demand_;
    std::vector<std::int64_t> available_;
    std::vector<BarPattern> patterns_;
    std::set<BarPattern> known_;
    bool solved_ = false;
};
