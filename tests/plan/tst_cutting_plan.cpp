#include "PlanCheck.h"

#include "calc/Order.h"
#include "plan/bars/BarLp.h"
#include "plan/bars/BarPlanner.h"
#include "plan/bars/ExactPlan.h"
#include "plan/bars/RoundAndRepair.h"
#include "plan/common/Knapsack.h"

#include <QtTest>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>

namespace {

// The label is formed before the piece is added, so the first piece is L1, the second L2 and so
// on. Tests use these names to tell which piece ended up where.
std::vector<PlanPiece> Pieces(const std::string& kind, std::initializer_list<std::int64_t> lengths) {
    std::vector<PlanPiece> pieces;
    for (const std::int64_t length : lengths) pieces.push_back({kind, length, "L" + std::to_string(pieces.size() + 1)});
    return pieces;
}

BarInput Input(std::vector<PlanPiece> pieces, std::int64_t kerf, std::int64_t trim, std::vector<std::int64_t> stock) {
    BarInput input;
    input.settings.kerf = kerf;
    input.settings.trim = trim;
    input.stockForAll = std::move(stock);
    input.pieces = std::move(pieces);
    return input;
}

// Makes the plan and checks it, so no test sees a plan the checker has not passed.
BarPlan Checked(const BarInput& input) {
    BarPlan plan = MakeBarPlan(input);
    const QString fault = PlanFault(plan, input.pieces);
    if (!fault.isEmpty()) qFatal("unsound plan: %s", qPrintable(fault));
    return plan;
}

// All pieces share one length and one order name, so they differ only by their place in the list.
// The count must not be negative, as the cast would turn it into a huge size.
std::vector<PlanPiece> Labelled(const std::string& kind, std::int64_t length, std::int64_t count,
                                const std::string& order) {
    return std::vector<PlanPiece>(std::size_t(count), PlanPiece{kind, length, order});
}

// "2×A A, 1×B B": runs of bars cut alike for the same orders, with the orders of their cuts.
QString RunsOfBars(const KindPlan& kind) {
    const auto orders = [](const PlanBar& bar) {
        QStringList names;
        for (const PlanCut& cut : bar.cuts) names << QString::fromStdString(cut.order);
        return names.join(' ');
    };
    QStringList runs;
    // The inner loop starts at the run's first bar, which equals itself, so each run holds at
    // least one bar and the outer loop always moves on. Only neighbours are joined: bars A, B, A
    // give three runs, which is how the result shows whether one order's bars stand together.
    for (std::size_t first = 0, end = 0; first < kind.bars.size(); first = end) {
        while (end < kind.bars.size() && kind.bars[end].pattern == kind.bars[first].pattern &&
               orders(kind.bars[end]) == orders(kind.bars[first]))
            ++end;
        runs << QString("%1×%2").arg(end - first).arg(orders(kind.bars[first]));
    }
    return runs.join(", ");
}

// Pieces of `count` distinct lengths between 300 and 3299 mm, one to three of each, from a fixed seed.
BarProblem ManyLengths(int count, std::int64_t capacity) {
    BarProblem problem;
    std::uint32_t seed = 4242;
    std::int64_t weight = 3300;
    for (int n = 0; n < count; ++n) {
        seed = seed * 1103515245u + 12345u;
        weight -= 1 + std::int64_t(seed >> 8) % (3000 / count);
        problem.weights.push_back(weight);
        problem.demand.push_back(1 + std::int64_t(seed >> 4) % 3);
    }
    problem.stock.push_back({capacity, capacity, 1.0, -1});
    return problem;
}

// Patterns of a single length, as many pieces as fit and just one, so every residual LP has a solution.
std::vector<BarPattern> SingleLengthPatterns(const BarProblem& problem) {
    std::vector<BarPattern> patterns;
    for (std::size_t i = 0; i < problem.weights.size(); ++i) {
        patterns.push_back({0, {{i, std::min(problem.demand[i], problem.stock[0].capacity / problem.weights[i])}}});
        patterns.push_back({0, {{i, 1}}});
    }
    return patterns;
}

double ValuesCost(const BarProblem& problem, const BarLp& lp, const std::vector<double>& values) {
    double cost = 0.0;
    for (std::size_t p = 0; p < values.size(); ++p) cost += values[p] * problem.stock[lp.Patterns()[p].stock].cost;
    return cost;
}

bool CoversDemand(const BarProblem& problem, const BarSolution& plan) {
    std::vector<std::int64_t> cut(problem.weights.size(), 0);
    for (const BarPatternUse& use : plan) {
        if (!PatternFits(problem, use.pattern)) return false;
        for (const PieceCount& piece : use.pattern.pieces) cut[piece.length] += piece.count * use.bars;
    }
    for (std::size_t i = 0; i < cut.size(); ++i)
        if (cut[i] < problem.demand[i]) return false;
    return true;
}

// `count` pieces of random lengths from `shortest` to `longest`, from a fixed seed.
std::vector<PlanPiece> RandomPieces(int count, std::int64_t shortest, std::int64_t longest) {
    std::vector<PlanPiece> pieces;
    std::uint64_t seed = 30;
    for (int n = 0; n < count; ++n) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        pieces.push_back({"rail", shortest + std::int64_t((seed >> 33) % std::uint64_t(longest - shortest + 1)), ""});
    }
    return pieces;
}

// `count` pieces, each of its own length, counting up from `shortest`.
std::vector<PlanPiece> DistinctPieces(int count, std::int64_t shortest) {
    std::vector<PlanPiece> pieces;
    for (int n = 0; n < count; ++n) pieces.push_back({"rail", shortest + n, ""});
    return pieces;
}

// Makes the plan in a child process whose address space is capped at `megabytes`, so that a plan needing more
// fails there instead of taking the machine's memory. Returns the child's peak memory in MB, or -1 when it failed
// or its plan was unsound.
long PeakMegabytesOfSoundPlan(const BarInput& input, long megabytes) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
#ifndef __SANITIZE_ADDRESS__  // its shadow memory reserves far more address space than any cap
        const rlimit cap{rlim_t(megabytes) << 20, rlim_t(megabytes) << 20};
        setrlimit(RLIMIT_AS, &cap);
#endif
        try {
            const BarPlan plan = MakeBarPlan(input);
            _exit(PlanFault(plan, input.pieces).isEmpty() ? 0 : 1);
        } catch (...) {
            _exit(2);
        }
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return usage.ru_maxrss / 1024;
}

QString BarsUsed(const KindPlan& kind) {
    QStringList parts;
    for (const auto& [length, count] : kind.barsUsed) parts << QString("%1x%2").arg(count).arg(length);
    for (const auto& [length, count] : kind.remnantsUsed) parts << QString("%1x%2 remnant").arg(count).arg(length);
    return parts.join(", ");
}

}  // namespace

class TestCuttingPlan : public QObject {
    Q_OBJECT

private slots:
    // Small cases whose best plan is known by hand; each must be found and proven best.
    void findsTheKnownBest_data() {
        QTest::addColumn<BarInput>("input");
        QTest::addColumn<QString>("bars");
        QTest::newRow("two to a bar without kerf") << Input(Pieces("x", {500, 500}), 0, 0, {1000}) << "1x1000";
        QTest::newRow("the kerf parts them") << Input(Pieces("x", {500, 500}), 4, 0, {1000}) << "2x1000";
        QTest::newRow("trim fits exactly") << Input(Pieces("x", {495, 495}), 0, 10, {1000}) << "1x1000";
        QTest::newRow("trim pushes a piece onto a new bar")
            << Input(Pieces("x", {495, 495}), 0, 11, {1000}) << "2x1000";
        QTest::newRow("better than first-fit decreasing")
            << Input(Pieces("x", {5, 4, 4, 3, 2, 2}), 0, 0, {10}) << "2x10";
        QTest::newRow("the longer bar wins") << Input(Pieces("x", {1900, 1900, 1900}), 0, 0, {3000, 6000}) << "1x6000";
        QTest::newRow("the shorter bar suffices") << Input(Pieces("x", {1400, 1400}), 4, 10, {3000, 6000}) << "1x3000";
        BarInput remnants = Input(Pieces("x", {1400, 1400, 1400}), 4, 10, {6000});
        remnants.remnants = {{"x", 3000, 1}, {"y", 6000, 5}};
        QTest::newRow("remnants first") << remnants << "1x6000, 1x3000 remnant";
    }
    void findsTheKnownBest() {
        QFETCH(BarInput, input);
        QFETCH(QString, bars);
        const BarPlan plan = Checked(input);
        QCOMPARE(plan.kinds.size(), std::size_t(1));
        QCOMPARE(BarsUsed(plan.kinds[0]), bars);
        QVERIFY(plan.kinds[0].optimal);
    }

    // The pricing's search must find the same best value as the table, also on values near proportional to
    // weight, where the search is hardest. Each instance must be answered by the search itself: had it grown too
    // long, the table would be compared with itself.
    void knapsackSearchMatchesTheTable() {
        std::uint32_t seed = 12345;
        // Gives a number from 0 to below - 1.
        const auto next = [&](std::int64_t below) {
            seed = seed * 1103515245u + 12345u;
            return std::int64_t(seed >> 8) % below;
        };
        for (int round = 0; round < 40; ++round) {
            std::vector<KnapsackItem> items;
            for (int i = 0; i < 20; ++i) {
                const std::int64_t weight = 300 + next(3000);
                // Odd rounds put each value at most 0.99 % above its weight, so hardly any item
                // stands out by value per weight. Even rounds draw values from 0 to 999 with no
                // regard to weight.
                const double value = round % 2 ? double(weight) * (1.0 + double(next(100)) / 1e4) : double(next(1000));
                items.push_back({weight, value, 1 + next(3)});
            }
            // An empty result means the search gave up, and it must be ruled out before the value
            // is read.
            const std::optional<KnapsackBest> searched = SearchKnapsack(items, 5394);
            QVERIFY2(searched, qPrintable(QString("round %1 grew too long for the search").arg(round)));
            const KnapsackBest& search = *searched;
            QVERIFY(search.exact);
            // Only the best values are compared, not the counts, since different choices of items
            // can reach the same value.
            QCOMPARE(search.value, SolveKnapsackByTable(items, 5394).value);
            // The counts are added up again from the items, so a right value with counts that do
            // not earn it, break an item's bound or overfill the capacity still fails.
            std::int64_t weight = 0;
            double value = 0.0;
            for (std::size_t i = 0; i < items.size(); ++i) {
                QVERIFY(search.counts[i] <= items[i].bound);
                weight += search.counts[i] * items[i].weight;
                value += double(search.counts[i]) * items[i].value;
            }
            QVERIFY(weight <= 5394);
            QCOMPARE(value, search.value);
        }
    }

    // Bars cut alike are drawn and listed once per run, so an order's pieces should fill whole bars and one
    // order's bars should stand together.
    void barsAreGivenToOrdersWhole_data() {
        QTest::addColumn<BarInput>("input");
        QTest::addColumn<QString>("runs");
        std::vector<PlanPiece> apart = Labelled("x", 1000, 2, "A");
        for (const PlanPiece& piece : Labelled("x", 1000, 2, "B")) apart.push_back(piece);
        for (const PlanPiece& piece : Labelled("x", 1000, 2, "A")) apart.push_back(piece);
        QTest::newRow("an order's lines apart") << Input(apart, 4, 10, {2100}) << "2×A A, 1×B B";
        // X's pieces come first, but only Y's fill the bar with the longer piece.
        std::vector<PlanPiece> fill = Labelled("x", 1000, 2, "X");
        fill.push_back({"x", 1000, "Y"});
        fill.push_back({"x", 1100, "Y"});
        QTest::newRow("the order that fills a bar gets it") << Input(fill, 0, 0, {2100}) << "1×Y Y, 1×X X";
    }
    void barsAreGivenToOrdersWhole() {
        QFETCH(BarInput, input);
        QFETCH(QString, runs);
        QCOMPARE(RunsOfBars(Checked(input).kinds.at(0)), runs);
    }

    // How close a plan is to the best is proven in millimetres of new stock, in bars, or in both; a kind too
    // varied for the search is cut by first-fit decreasing without waiting for any time limit; a search the
    // time limit stops says so.
    void boundsTellWhatIsProven_data() {
        QTest::addColumn<BarInput>("input");
        QTest::addColumn<bool>("optimal");
        QTest::addColumn<bool>("optimalInBars");
        QTest::addColumn<std::int64_t>("lowerBoundLength");
        QTest::addColumn<bool>("tooManyLengths");
        QTest::addColumn<bool>("timeLimitReached");
        QTest::newRow("as few bars as can be, all of the shortest length")
            << Input(Labelled("x", 2500, 3, "A"), 0, 0, {5999, 6000}) << true << true << std::int64_t(11998) << false
            << false;
        QTest::newRow("more bars than the bound, but the fewest mm")
            << Input(Labelled("x", 2900, 2, "A"), 0, 0, {3000, 6100}) << true << false << std::int64_t(6000) << false
            << false;
        std::vector<PlanPiece> varied;
        for (std::int64_t length = 2001; length <= 4001; ++length) varied.push_back({"x", length, "A"});
        BarInput manyLengths = Input(varied, 4, 10, {6000});
        manyLengths.timeLimitSeconds = 86400;
        QTest::newRow("more lengths than the search takes")
            << manyLengths << false << false << std::int64_t(-1) << true << false;
        std::vector<PlanPiece> uneven;
        for (std::int64_t k = 0; k < 60; ++k)
            for (const PlanPiece& piece : Labelled("x", 1201 + 37 * k % 1700, 2, "A")) uneven.push_back(piece);
        BarInput noTime = Input(uneven, 4, 10, {6000});
        noTime.timeLimitSeconds = 0;
        QTest::newRow("no time to prove the plan best")
            << noTime << false << false << std::int64_t(-1) << false << true;
    }
    void boundsTellWhatIsProven() {
        QFETCH(BarInput, input);
        QFETCH(bool, optimal);
        QFETCH(bool, optimalInBars);
        QFETCH(std::int64_t, lowerBoundLength);
        QFETCH(bool, tooManyLengths);
        QFETCH(bool, timeLimitReached);
        const KindPlan kind = Checked(input).kinds.at(0);
        QCOMPARE(kind.optimal, optimal);
        QCOMPARE(kind.optimalInBars, optimalInBars);
        if (lowerBoundLength >= 0) QCOMPARE(kind.lowerBoundLength, lowerBoundLength);
        QCOMPARE(kind.tooManyLengths, tooManyLengths);
        QCOMPARE(kind.timeLimitReached, timeLimitReached);
    }

    // Plan costs of bars of 5999 and 6000 mm differ by 1/6000 of a bar: branch and bound must still take a plan
    // that is cheaper by just that step.
    void branchAndBoundTakesAPlanOneStepCheaper_data() {
        QTest::addColumn<BarProblem>("problem");
        QTest::addColumn<std::vector<BarPattern>>("patterns");
        QTest::addColumn<BarSolution>("start");
        QTest::addColumn<double>("cheapest");
        const std::vector<BarStock> stock{{5999, 5999, 5999.0 / 6000, -1}, {6000, 6000, 1.0, -1}};
        const auto pattern = [](int stock, std::vector<std::int64_t> counts) {
            return BarPattern::FromCounts(stock, counts);
        };
        QTest::newRow("one piece on the shorter bar")
            << BarProblem{{5500}, {1}, stock} << std::vector<BarPattern>{pattern(0, {1})}
            << BarSolution{{pattern(1, {1}), 1}} << 5999.0 / 6000;
        QTest::newRow("three bars, one of them shorter")
            << BarProblem{{6000, 5999}, {2, 1}, stock} << std::vector<BarPattern>{pattern(0, {0, 1})}
            << BarSolution{{pattern(1, {1, 0}), 2}, {pattern(1, {0, 1}), 1}} << 2 + 5999.0 / 6000;
    }
    void branchAndBoundTakesAPlanOneStepCheaper() {
        QFETCH(BarProblem, problem);
        QFETCH(std::vector<BarPattern>, patterns);
        QFETCH(BarSolution, start);
        QFETCH(double, cheapest);
        const auto plan = SolveOverPatterns(problem, patterns, start, 1.0 / 6000, 60.0);
        QVERIFY(plan.has_value());
        QVERIFY(CoversDemand(problem, *plan));
        QVERIFY(std::abs(PlanCost(problem, *plan) - cheapest) < 1e-9);
    }

    // After the branch and bound over the rest, the LP holds the rest's solution; a later rounding pass must
    // start from the LP over the whole problem again, and still make a whole plan.
    void roundingStartsFromTheWholeProblemsLp() {
        const BarProblem problem = ManyLengths(62, 6000);
        BarLp lp(problem, SingleLengthPatterns(problem));
        const double unit = 1.0;
        const BarLpBound master = lp.GenerateColumns(Deadline(60), unit, HUGE_VAL, true);
        QVERIFY(master.complete);
        const BarSolution rest = RoundAndSolveRest(problem, lp, unit, Deadline(60));
        QVERIFY(CoversDemand(problem, rest));

        const std::vector<double> start = RoundingStart(lp);
        QCOMPARE(start.size(), lp.Patterns().size());
        QVERIFY2(
            std::abs(ValuesCost(problem, lp, start) - master.value) < 1e-6,
            qPrintable(QString("starts at %1, the LP is %2").arg(ValuesCost(problem, lp, start)).arg(master.value)));
        const BarSolution plan = RoundAndRepair(problem, lp, unit, RoundingRule::OneAtATime, Deadline(60));
        QVERIFY(CoversDemand(problem, plan));
        QVERIFY(PlanCost(problem, plan) >= std::ceil(master.value - 1e-6));
    }

    void inputBeyondTheLimitsIsRefused_data() {
        QTest::addColumn<BarInput>("input");
        const BarInput fine = Input(Pieces("x", {1000, 2000}), 4, 10, {6000});
        BarInput input = fine;
        input.pieces.assign(std::size_t(kMostPlanPieces) + 1, {"x", 100, ""});
        QTest::newRow("too many pieces") << input;
        input = fine;
        input.pieces[1].length = kLongestLength + 1;
        QTest::newRow("a piece too long") << input;
        input = fine;
        input.pieces[0].length = 0;
        QTest::newRow("a piece of no length") << input;
        input = fine;
        input.stockForAll = {6000, kLongestLength + 1};
        QTest::newRow("stock too long") << input;
        input = fine;
        input.settings.stock["x"] = {-6000};
        QTest::newRow("stock of a kind below zero") << input;
        input = fine;
        input.remnants = {{"x", kLongestLength + 1, 1}};
        QTest::newRow("a remnant too long") << input;
        input = fine;
        input.settings.kerf = -1;
        QTest::newRow("a kerf below zero") << input;
        input = fine;
        input.settings.trim = kLongestLength + 1;
        QTest::newRow("a trim too long") << input;
    }
    void inputBeyondTheLimitsIsRefused() {
        QFETCH(BarInput, input);
        QVERIFY_THROWS_EXCEPTION(PlanLimitError, MakeBarPlan(input));
    }

    // The longest bar and many lengths at once: the optimiser's memory must not grow with the bar length. The
    // plan is made in a child process, whose peak memory the system reports.
    void longestBarsWithManyLengthsStayWithinMemory() {
        std::vector<PlanPiece> pieces;
        const BarProblem lengths = ManyLengths(1500, 0);
        for (std::size_t i = 0; i < lengths.weights.size(); ++i)
            for (std::int64_t n = 0; n < lengths.demand[i]; ++n)
                pieces.push_back({"rail", lengths.weights[i], "R" + std::to_string(i)});
        BarInput input = Input(pieces, 4, 10, {kLongestLength});
        input.timeLimitSeconds = 2.0;
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            const BarPlan plan = MakeBarPlan(input);
            _exit(PlanFault(plan, input.pieces).isEmpty() ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
#ifdef __SANITIZE_ADDRESS__
        QSKIP("the address sanitizer's shadow memory and quarantine outweigh the plan's own memory");
#endif
        rusage usage{};
        QCOMPARE(getrusage(RUSAGE_CHILDREN, &usage), 0);
        const long peakMegabytes = usage.ru_maxrss / 1024;
        QVERIFY2(peakMegabytes < 100, qPrintable(QString("peak %1 MB").arg(peakMegabytes)));
    }

    // As many pieces as a plan takes, of as many lengths: first fit, which plans them when there are too many
    // lengths to search, keeps only the lengths each bar cuts, so its memory does not grow with bars times lengths.
    void manyPiecesOfManyLengthsStayWithinMemory_data() {
        QTest::addColumn<BarInput>("input");
        const int most = int(kMostPlanPieces);
        BarInput input = Input(RandomPieces(most, 1, kLongestLength), 4, 10, {kLongestLength});
        input.timeLimitSeconds = 1;
        QTest::newRow("random lengths on the longest bars") << input;
        input = Input(DistinctPieces(most, kLongestLength / 2 + 1), 4, 10, {kLongestLength});
        input.timeLimitSeconds = 1;
        QTest::newRow("distinct lengths over half the longest bar") << input;
        input = Input(RandomPieces(most, 1, 5389), 4, 10, {5400});
        input.timeLimitSeconds = 0.001;
        QTest::newRow("short lengths on the usual bar") << input;
    }
    void manyPiecesOfManyLengthsStayWithinMemory() {
        QFETCH(BarInput, input);
        const long peak = PeakMegabytesOfSoundPlan(input, 2048);
        QVERIFY2(peak >= 0, "the plan failed or was unsound");
#ifdef __SANITIZE_ADDRESS__
        QSKIP("the address sanitizer's shadow memory and quarantine outweigh the plan's own memory");
#endif
        QVERIFY2(peak < 200, qPrintable(QString("peak %1 MB").arg(peak)));
    }

    void oneOrderGivesEveryKind() {
        const CalculatedOrder order =
            CalculateOrder({"\xCF\xF0\xEE\xF4\xE8\xEB\xFC \xD1", true, "3000", "2600", "3", "1", 8});
        const OrderPieces pieces = PiecesOfOrder("A-1", order);
        QVERIFY(pieces.error.empty());
        BarInput input;
        input.pieces = pieces.pieces;
        const BarPlan plan = Checked(input);
        QStringList kinds;
        for (const KindPlan& kind : plan.kinds)
            kinds << QString::fromStdString(kind.kind + ":" + BarsUsed(kind).toStdString());
        QCOMPARE(kinds.join(" "), QString("upper_guide:1x6000 lower_guide:1x6000 vertical_s:3x5400 upper_frame:1x5400 "
                                          "middle_frame:1x5400 lower_frame:1x5400"));
        QCOMPARE(plan.kinds[2].pieces.size(), std::size_t(1));
        QCOMPARE(plan.kinds[2].pieces[0].length, 2560);
        QCOMPARE(plan.kinds[2].bars[0].cuts[0].order, std::string("A-1"));
    }

    void aPieceLongerThanStockIsNotPlaced() {
        std::vector<PlanPiece> pieces = Pieces("upper_guide", {6200, 3000, 2900});
        const BarPlan plan = Checked(Input(pieces, 4, 10, {}));
        QCOMPARE(plan.notPlaced.size(), std::size_t(1));
        QCOMPARE(plan.notPlaced[0].length, 6200);
        QCOMPARE(plan.notPlaced[0].order, std::string("L1"));
        QCOMPARE(BarsUsed(plan.kinds[0]), QString("1x6000"));
    }

    // A piece no bar holds is said to be longer than the bar only when it is; when the trim is what stops it, the
    // trim and the longest piece the bar holds are named. A piece alone on a bar takes no kerf. A kind with a
    // piece left out is never optimal, though its bars are the fewest for the pieces placed.
    void whyAPieceIsNotPlaced_data() {
        QTest::addColumn<std::int64_t>("length");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("message");
        QTest::newRow("as long as the bar")
            << std::int64_t(3000)
            << "с торцом 10 мм не помещается на самый длинный хлыст 3000 мм (на нём "
               "деталь не длиннее 2990 мм): нужна составная направляющая или более "
               "длинный хлыст"
            << "upper_guide 3000 mm of L1 does not fit the longest bar of 3000 mm after "
               "its trim of 10 mm (2990 mm at most) and is not placed";
        QTest::newRow("within the trim") << std::int64_t(2991) << "с торцом 10 мм не помещается"
                                         << "after its trim of 10 mm";
        QTest::newRow("longer than the bar")
            << std::int64_t(3001)
            << "длиннее самого длинного хлыста: нужна составная направляющая или более длинный хлыст"
            << "upper_guide 3001 mm of L1 is longer than any bar and is not placed";
        QTest::newRow("the bar less its trim") << std::int64_t(2990) << ""
                                               << "";
    }
    void whyAPieceIsNotPlaced() {
        QFETCH(std::int64_t, length);
        QFETCH(QString, reason);
        QFETCH(QString, message);
        const BarPlan plan = Checked(Input(Pieces("upper_guide", {length, 1000}), 4, 10, {3000}));
        const KindPlan& kind = plan.kinds.at(0);
        if (reason.isEmpty()) {
            QVERIFY(plan.notPlaced.empty());
            QCOMPARE(kind.pieces.at(0).length, length);
            return;
        }
        QCOMPARE(BarsUsed(kind), QString("1x3000"));
        QCOMPARE(plan.notPlaced.size(), std::size_t(1));
        QVERIFY2(QString::fromStdString(plan.notPlaced[0].reason).startsWith(reason), plan.notPlaced[0].reason.c_str());
        QVERIFY2(QString::fromStdString(plan.notPlaced[0].message).contains(message),
                 plan.notPlaced[0].message.c_str());
        QCOMPARE(kind.notPlaced, 1);
        QVERIFY(!kind.optimal && !kind.optimalInBars);
        QCOMPARE(kind.lowerBound, 1);
    }

    // Two orders whose pieces would share bars share none when their colours differ: each colour is a kind of its
    // own, after the pieces of no colour, and takes only the remnants of its colour. Of one colour they share again.
    void piecesOfDifferentColoursNeverShareABar() {
        const auto pieces = [](const std::string& first, const std::string& second) {
            std::vector<PlanPiece> pieces = Labelled("upper_guide", 2900, 1, "A");
            pieces.push_back({"upper_guide", 2900, "B", first});
            pieces.push_back({"upper_guide", 2900, "C", second});
            return pieces;
        };
        BarInput input = Input(pieces("серебро", "золото"), 4, 10, {});
        input.remnants = {{"upper_guide", 3000, 5, "золото"}, {"upper_guide", 3000, 5, "бронза"}};
        const BarPlan plan = Checked(input);
        QStringList kinds;
        for (const KindPlan& kind : plan.kinds)
            kinds << QString::fromStdString(kind.colour + ":" + BarsUsed(kind).toStdString());
        QCOMPARE(kinds.join(" "), QString(":1x6000 золото:1x3000 remnant серебро:1x6000"));
        QCOMPARE(KindTitle(plan.kinds[1].kind, plan.kinds[1].colour), std::string("Направляющая верхняя, цвет золото"));

        const BarPlan alike = Checked(Input(pieces("серебро", "серебро"), 4, 10, {}));
        QCOMPARE(alike.kinds.size(), std::size_t(2));
        QCOMPARE(BarsUsed(alike.kinds[1]), QString("1x6000"));
        QCOMPARE(alike.kinds[1].bars[0].cuts.size(), std::size_t(2));
    }

    // One colour typed two ways is one colour, as the quotes take it: its pieces share bars and its remnants,
    // under the colour as its first piece spells it.
    void oneColourTypedTwoWaysSharesBars() {
        std::vector<PlanPiece> pieces = {{"upper_guide", 1400, "A", "Золото"}, {"upper_guide", 1400, "B", " золото"}};
        BarInput input = Input(pieces, 4, 10, {});
        input.remnants = {{"upper_guide", 3000, 1, "ЗОЛОТО"}};
        const BarPlan plan = Checked(input);
        QCOMPARE(plan.kinds.size(), std::size_t(1));
        QCOMPARE(plan.kinds[0].colour, std::string("Золото"));
        QCOMPARE(BarsUsed(plan.kinds[0]), QString("1x3000 remnant"));
        QCOMPARE(plan.kinds[0].bars[0].cuts.size(), std::size_t(2));
    }

    void aPieceOfNoLengthRefusesItsOrder() {
        const OrderPieces pieces = PiecesOfOrder(
            "B-2", CalculateOrder({"\xCF\xF0\xEE\xF4\xE8\xEB\xFC \xCD", false, "100", "2500", "2", "0", 4}));
        QVERIFY(pieces.pieces.empty());
        QVERIFY(QString::fromStdString(pieces.error).contains("frame"));
    }

    // Door batches large enough to need rounding and repair: sound, within one bar of the bound, same every run.
    void batchesAreSoundNearTheBoundAndRepeatable() {
        BarInput input;
        const char* sizes[][2] = {
            {"1200", "2500"}, {"3100", "2650"}, {"2750", "2400"}, {"1840", "2710"}, {"3600", "2580"}};
        for (int n = 0; n < 15; ++n) {
            const CalculatedOrder order = CalculateOrder(
                {n % 2 ? "\xCF\xF0\xEE\xF4\xE8\xEB\xFC \xCD" : "\xCF\xF0\xEE\xF4\xE8\xEB\xFC \xD1", false,
                 sizes[n % 5][0], sizes[(n * 3) % 5][1], std::to_string(2 + n % 4), std::to_string(n % 3), 4});
            const OrderPieces pieces = PiecesOfOrder("N" + std::to_string(n), order);
            input.pieces.insert(input.pieces.end(), pieces.pieces.begin(), pieces.pieces.end());
        }
        const BarPlan first = Checked(input);
        const BarPlan second = Checked(input);
        QCOMPARE(first.kinds.size(), second.kinds.size());
        for (std::size_t k = 0; k < first.kinds.size(); ++k) {
            const KindPlan& kind = first.kinds[k];
            std::int64_t bars = 0;
            for (const auto& [length, count] : kind.barsUsed) bars += count;
            QVERIFY2(bars <= kind.lowerBound + 1, kind.kind.c_str());
            QCOMPARE(kind.bars.size(), second.kinds[k].bars.size());
            for (std::size_t b = 0; b < kind.bars.size(); ++b) {
                QCOMPARE(kind.bars[b].stockLength, second.kinds[k].bars[b].stockLength);
                QCOMPARE(kind.bars[b].cuts.size(), second.kinds[k].bars[b].cuts.size());
                for (std::size_t c = 0; c < kind.bars[b].cuts.size(); ++c) {
                    QCOMPARE(kind.bars[b].cuts[c].length, second.kinds[k].bars[b].cuts[c].length);
                    QCOMPARE(kind.bars[b].cuts[c].order, second.kinds[k].bars[b].cuts[c].order);
                }
            }
        }
    }

    // Hundreds of lengths, each needed once or twice, as the guide rails of a large batch: the pattern LP then
    // takes greedy patterns and dual-optimal inequalities. Sound, near the bound, repeatable.
    void manyDistinctLengthsAreSoundNearTheBoundAndRepeatable() {
        std::vector<PlanPiece> pieces;
        std::uint32_t seed = 777;
        for (int n = 0; n < 420; ++n) {
            seed = seed * 1103515245u + 12345u;
            pieces.push_back({"rail", 400 + std::int64_t(seed >> 8) % 1100, "R" + std::to_string(n)});
        }
        const BarInput input = Input(pieces, 4, 10, {3000});
        const BarPlan first = Checked(input);
        const BarPlan second = Checked(input);
        const KindPlan& kind = first.kinds.at(0);
        QVERIFY(kind.bars.size() >= 120);
        QVERIFY(std::int64_t(kind.bars.size()) <= kind.lowerBound + 1);
        QCOMPARE(kind.bars.size(), second.kinds.at(0).bars.size());
        for (std::size_t b = 0; b < kind.bars.size(); ++b)
            for (std::size_t c = 0; c < kind.bars[b].cuts.size(); ++c)
                QCOMPARE(kind.bars[b].cuts[c].order, second.kinds[0].bars[b].cuts.at(c).order);
    }
};

// Makes a main without an application object, which these tests do not need. The moc output is
// included after the class because the class is declared in a source file and its generated code
// needs the full declaration.
QTEST_APPLESS_MAIN(TestCuttingPlan)
#include "tst_cutting_plan.moc"
