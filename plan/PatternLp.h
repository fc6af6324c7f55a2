#pragma once
// The pattern LP (Gilmore–Gomory) of one kind: least stock cost such that every piece is cut and no more
// remnants are used than there are, over cutting patterns that column generation adds as the exact
// knapsack pricing finds them.

#include "plan/CutProblem.h"
#include "plan/Deadline.h"
#include "plan/Knapsack.h"

#include <limits>
#include <memory>
#include <set>
#include <vector>

class ClpSimplex;

struct LpBound {
    double value = 0.0;     // the LP over the patterns generated so far
    double lower = 0.0;     // proven: no plan of the (residual) problem costs less
    bool complete = false;  // no pattern prices out: value is the LP optimum
};

class PatternLp {
public:
    PatternLp(const CutProblem& problem, const std::vector<Pattern>& initial);
    ~PatternLp();

    // The pieces and remnants still to cover; the rounding step shrinks them as it fixes bars.
    void SetResidual(const std::vector<std::int64_t>& demand, const std::vector<std::int64_t>& available);

    // Adds patterns until no pattern prices out, the deadline passes or after `maxRounds` LP solves; with
    // `untilOptimal` false it also stops once the LP value rounded up to `unit` is proven or a plan costing
    // `incumbent` is proven best.
    LpBound Grow(const Deadline& deadline, double unit, double incumbent, bool untilOptimal,
                 int maxRounds = std::numeric_limits<int>::max());

    // Solves the LP over the patterns it has, adding none; false when the solve is not proven optimal.
    bool Solve();
    // The last solve was proven optimal and the residual has not changed since: Values() are its solution.
    bool Solved() const { return solved_; }

    const std::vector<Pattern>& Patterns() const { return patterns_; }
    std::vector<double> Values() const;

private:
    void AddExchanges();
    void AddPatterns(const std::vector<Pattern>& patterns);
    bool Fits(const Pattern& pattern) const;
    void AddGreedyPatterns(const std::vector<KnapsackItem>& items, std::vector<Pattern>& priced) const;
    bool HasRemnants() const;

    const CutProblem& problem_;
    std::unique_ptr<ClpSimplex> lp_;
    int exchanges_ = 0;            // the first columns: one length exchanged for the next shorter
    std::vector<int> remnantRow_;  // per stock type, its row, or -1 for new stock
    std::vector<std::int64_t> demand_;
    std::vector<std::int64_t> available_;
    std::vector<Pattern> patterns_;
    std::set<Pattern> known_;
    bool solved_ = false;
};

// x rounded up to a whole multiple of unit, forgiving the LP's tolerance.
double RoundUpTo(double x, double unit);
