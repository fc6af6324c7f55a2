// Cutting plans against first-fit decreasing: bars used, the LP bound rounded up and the time, per instance and
// kind, for generated door batches and for the uniform academic classes (20..100 and 50..100 on bars of 150).
// Prints one line per instance and kind, then a summary; `bench_plan quick` leaves out the largest instances.
// Last come the limits cases, each with its wall time and peak memory: 1,500 lengths on the longest bar the
// optimiser takes with a 0.05 s time limit; 50,000 pieces of too many lengths to search (random ones and distinct
// ones on the longest bar, short ones on the usual bar with a 0.001 s limit, and 25 kinds of up to 2,000 lengths
// with a 0.001 s limit); and 5,000 to 50,000 kinds of one
// piece each with a 1 s limit. `bench_plan limits` prints these alone.
// `bench_plan pieces ORDERS SEED` prints one door batch as a pieces file for korvena-plan --pieces.
// Every plan gets 60 s rather than korvena-plan's default 10 s, so that a busy machine changes the times the
// benchmark prints but not the plans it judges.

#include "calc/Order.h"
#include "plan/bars/BarFeasibility.h"
#include "plan/bars/BarPlanner.h"
#include "plan/bars/FirstFitDecreasing.h"
#include "plan/model/DoorKinds.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>

namespace {

// A small generator of our own, so every platform makes the same instances.
class Random {
public:
    // Spreads neighbouring seeds such as 1000 and 1001 far apart before the first draw.
    explicit Random(std::uint64_t seed) : state_(seed * 2862933555777941757ULL + 3037000493ULL) {}
    // Draws a number from low to high, both included; high must not be below low. Between(2, 5)
    // takes the remainder by 4, which is 0 to 3, and adds 2.
    std::int64_t Between(std::int64_t low, std::int64_t high) {
        // The unsigned multiplication wraps modulo 2^64, which is well defined and the same on
        // every platform.
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        // Uses the upper 31 bits, since the low bits of such a generator repeat after short
        // periods.
        return low + std::int64_t((state_ >> 33) % std::uint64_t(high - low + 1));
    }

private:
    std::uint64_t state_;
};

// The order as the window would have it typed, drawn in the same sequence as ever so the figures compare.
CalculatedOrder RandomOrder(Random& random) {
    TOrderInputs order;
    order.ProfileText =
        random.Between(0, 1) ? "\xCF\xF0\xEE\xF4\xE8\xEB\xFC \xCD" : "\xCF\xF0\xEE\xF4\xE8\xEB\xFC \xD1";
    const std::int64_t width = random.Between(900, 4000);
    order.WidthText = std::to_string(width);
    order.HeightText = std::to_string(random.Between(2000, 2800));
    order.DoorsText = std::to_string(random.Between(2, width > 2400 ? 5 : 3));
    order.MiddleFramesText = std::to_string(random.Between(0, 2));
    order.FillWidth = std::int32_t(std::array{4, 8, 10}[std::size_t(random.Between(0, 2))]);
    order.UseShlegel = random.Between(0, 1) == 1;
    return CalculateOrder(order);
}

std::int64_t FirstFitBars(const std::vector<PlanPiece>& pieces, const std::string& kind, std::int64_t stock,
                          const SawSettings& saw) {
    std::map<std::int64_t, std::int64_t, std::greater<>> demand;
    for (const PlanPiece& piece : pieces)
        if (piece.kind == kind && FitsOnBar({piece.length}, stock, saw)) ++demand[piece.length];
    BarProblem problem;
    for (const auto& [length, count] : demand) {
        problem.weights.push_back(PieceWeight(length, saw));
        problem.demand.push_back(count);
    }
    problem.stock.push_back({stock, BarCapacity(stock, saw), 1.0, -1});
    std::int64_t bars = 0;
    for (const BarPatternUse& use : FirstFitDecreasing(problem)) bars += use.bars;
    return bars;
}

// Running totals for one group of instances; Run adds to them and Summary prints them.
struct Tally {
    // The counts at bound rest on the plan's own optimal flag, not on comparing bars with the
    // bound here.
    int kinds = 0, kindsAtBound = 0, instances = 0, instancesAtBound = 0, worseThanFirstFit = 0;
    std::int64_t maxAboveBound = 0, bars = 0, firstFitBars = 0;
    std::int64_t railsAndFrames = 0, railsAndFramesFirstFit = 0;  // all kinds but the verticals
    double slowest = 0.0;
};

constexpr double kTimeLimitSeconds = 60.0;

void Run(const std::string& name, BarInput input, Tally& tally) {
    input.timeLimitSeconds = kTimeLimitSeconds;
    const auto start = std::chrono::steady_clock::now();
    const BarPlan plan = MakeBarPlan(input);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const SawSettings saw{input.settings.kerf, input.settings.trim};
    bool allAtBound = true;
    for (const KindPlan& kind : plan.kinds) {
        std::int64_t bars = 0, pieces = 0;
        for (const auto& [length, count] : kind.barsUsed) bars += count;
        for (const PlanPieces& piece : kind.pieces) pieces += piece.count;
        const std::int64_t stock = plan.settings.stock.at(kind.kind).back();
        const std::int64_t firstFit = FirstFitBars(input.pieces, kind.kind, stock, saw);
        std::printf("%-22s %-13s %6lld pieces %6lld bars  bound %6lld  %s  FFD %6lld\n", name.c_str(),
                    kind.kind.c_str(), (long long)pieces, (long long)bars, (long long)kind.lowerBound,
                    kind.optimal ? "opt" : "gap", (long long)firstFit);
        ++tally.kinds;
        tally.kindsAtBound += kind.optimal;
        allAtBound = allAtBound && kind.optimal;
        tally.maxAboveBound = std::max(tally.maxAboveBound, bars - kind.lowerBound);
        tally.worseThanFirstFit += bars > firstFit;
        tally.bars += bars;
        tally.firstFitBars += firstFit;
        if (!kind.kind.starts_with("vertical")) {
            tally.railsAndFrames += bars;
            tally.railsAndFramesFirstFit += firstFit;
        }
    }
    std::printf("%-22s %.3f s\n", name.c_str(), seconds);
    ++tally.instances;
    tally.instancesAtBound += allAtBound;
    tally.slowest = std::max(tally.slowest, seconds);
}

// The saving is a share of the first-fit bars: 95 bars against 100 print as 5.00 % fewer, and a
// negative figure means the plans used more. With no first-fit bars it prints 0 instead of
// dividing by zero.
void Summary(const char* what, const Tally& tally) {
    std::printf(
        "SUMMARY %-28s instances at bound %d/%d, kinds at bound %d/%d, most above bound %lld, "
        "worse than FFD %d, bars %lld vs FFD %lld (%.2f %% fewer), slowest %.3f s\n",
        what, tally.instancesAtBound, tally.instances, tally.kindsAtBound, tally.kinds, (long long)tally.maxAboveBound,
        tally.worseThanFirstFit, (long long)tally.bars, (long long)tally.firstFitBars,
        tally.firstFitBars ? 100.0 * double(tally.firstFitBars - tally.bars) / double(tally.firstFitBars) : 0.0,
        tally.slowest);
    // Equal totals mean there were no verticals, as in the uniform classes, and the line would
    // only repeat the one above.
    if (tally.railsAndFrames != tally.bars)
        std::printf("SUMMARY %-28s rails and frames: %lld bars vs FFD %lld (%.2f %% fewer)\n", what,
                    (long long)tally.railsAndFrames, (long long)tally.railsAndFramesFirstFit,
                    100.0 * double(tally.railsAndFramesFirstFit - tally.railsAndFrames) /
                        double(std::max<std::int64_t>(tally.railsAndFramesFirstFit, 1)));
}

BarInput DoorBatch(int orders, std::uint64_t seed) {
    BarInput input;
    Random random(seed);
    for (int n = 0; n < orders; ++n) {
        const OrderPieces pieces = PiecesOfOrder("B" + std::to_string(n + 1), RandomOrder(random));
        input.pieces.insert(input.pieces.end(), pieces.pieces.begin(), pieces.pieces.end());
    }
    return input;
}

BarInput Uniform(int items, std::int64_t low, std::int64_t high, std::uint64_t seed) {
    BarInput input;
    input.settings.kerf = 0;
    input.settings.trim = 0;
    input.stockForAll = {150};
    Random random(seed);
    for (int n = 0; n < items; ++n) input.pieces.push_back({"item", random.Between(low, high), ""});
    return input;
}

struct Measured {
    double seconds = 0.0;
    long peakMegabytes = 0;
    bool failed = false;
};

// Made in a child process, so that the peak memory the system reports is this plan's alone.
Measured MeasuredPlan(const BarInput& input) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        MakeBarPlan(input);
        _exit(0);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {seconds, usage.ru_maxrss / 1024, !WIFEXITED(status) || WEXITSTATUS(status) != 0};
}

void LimitsCase() {
    BarInput input;
    input.stockForAll = {kLongestLength};
    input.timeLimitSeconds = 0.05;
    Random random(1500);
    for (std::int64_t n = 0; n < 1500; ++n) {
        const std::int64_t length = 300 + 3 * n + random.Between(0, 2);
        for (std::int64_t count = random.Between(1, 3); count > 0; --count)
            input.pieces.push_back({"rail", length, ""});
    }
    const Measured measured = MeasuredPlan(input);
    std::set<std::int64_t> lengths;
    for (const PlanPiece& piece : input.pieces) lengths.insert(piece.length);
    std::printf("LIMITS %zu lengths, %zu pieces on bars of %lld mm, time limit %.2f s: %.3f s, peak %ld MB%s\n",
                lengths.size(), input.pieces.size(), (long long)kLongestLength, input.timeLimitSeconds,
                measured.seconds, measured.peakMegabytes, measured.failed ? " (failed)" : "");
}

void LimitsRow(const std::string& what, const BarInput& input) {
    const Measured measured = MeasuredPlan(input);
    std::printf("LIMITS %s, time limit %g s: %.3f s, peak %ld MB%s\n", what.c_str(), input.timeLimitSeconds,
                measured.seconds, measured.peakMegabytes, measured.failed ? " (failed)" : "");
}

// As many pieces as a plan takes, with too many lengths to search: first-fit decreasing alone plans them.
void FirstFitLimits() {
    const std::int64_t most = kMostPlanPieces;
    Random random(30);
    BarInput input;
    input.stockForAll = {kLongestLength};
    input.timeLimitSeconds = 1;
    for (std::int64_t n = 0; n < most; ++n) input.pieces.push_back({"rail", random.Between(1, kLongestLength), ""});
    LimitsRow("50000 random lengths on bars of 1000000 mm", input);
    input.pieces.clear();
    for (std::int64_t n = 0; n < most; ++n) input.pieces.push_back({"rail", kLongestLength / 2 + 1 + n, ""});
    LimitsRow("50000 distinct lengths over 500000 mm on bars of 1000000 mm", input);
    input = {};
    input.stockForAll = {5400};
    input.timeLimitSeconds = 0.001;
    for (std::int64_t n = 0; n < most; ++n) input.pieces.push_back({"rail", random.Between(1, 5389), ""});
    LimitsRow("50000 pieces under 5390 mm on bars of 5400 mm", input);
}

// As many pieces as a plan takes, in kinds of as many lengths as the search takes: no kind's search may start
// once the time is up.
void SearchLimits() {
    Random random(25);
    BarInput input;
    input.timeLimitSeconds = 0.001;
    input.stockForAll = {5400};
    for (int k = 0; k < 25; ++k)
        for (int n = 0; n < 2000; ++n)
            input.pieces.push_back({"k" + std::to_string(k), 100 + random.Between(0, 5289), ""});
    LimitsRow("50000 pieces in 25 kinds of up to 2000 lengths on bars of 5400 mm", input);
}

// One piece of each of many kinds: the kinds share the time limit.
void KindsLimits() {
    for (const int kinds : {5000, 10000, 20000, 50000}) {
        Random random{std::uint64_t(kinds)};
        BarInput input;
        input.timeLimitSeconds = 1;
        for (int k = 0; k < kinds; ++k)
            input.pieces.push_back({"k" + std::to_string(k), random.Between(100, 5000), ""});
        LimitsRow(std::to_string(kinds) + " kinds of one piece each", input);
    }
}

}  // namespace

void PrintPieces(const BarInput& input) {
    std::printf("kind,length,count,label\n");
    for (const PlanPiece& piece : input.pieces)
        std::printf("%s,%lld,1,%s\n", piece.kind.c_str(), (long long)piece.length, piece.order.c_str());
}

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "pieces") == 0) {
        PrintPieces(DoorBatch(std::atoi(argv[2]), std::strtoull(argv[3], nullptr, 10)));
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "limits") == 0) {
        LimitsCase();
        FirstFitLimits();
        SearchLimits();
        KindsLimits();
        return 0;
    }
    const bool quick = argc > 1 && std::strcmp(argv[1], "quick") == 0;
    const int batches = quick ? 3 : 20;

    for (const int orders : {1, 5, 20, 100, 1000}) {
        if (quick && orders == 1000) continue;
        Tally tally;
        for (int b = 0; b < (orders == 1000 ? 3 : batches); ++b)
            Run("doors " + std::to_string(orders) + " #" + std::to_string(b + 1), DoorBatch(orders, 1000 * orders + b),
                tally);
        Summary(("door batches of " + std::to_string(orders)).c_str(), tally);
    }
    for (const auto& [low, high] : {std::pair{20, 100}, std::pair{50, 100}}) {
        for (const int items : {120, 200, 250, 500, 1000}) {
            if (quick && items == 1000) continue;
            Tally tally;
            for (int b = 0; b < batches; ++b)
                Run("u" + std::to_string(low) + "-" + std::to_string(high) + " " + std::to_string(items) + " #" +
                        std::to_string(b + 1),
                    Uniform(items, low, high, 7 * items + b), tally);
            Summary(
                ("uniform " + std::to_string(low) + ".." + std::to_string(high) + " x" + std::to_string(items)).c_str(),
                tally);
        }
    }
    LimitsCase();
    FirstFitLimits();
    SearchLimits();
    KindsLimits();
    return 0;
}
