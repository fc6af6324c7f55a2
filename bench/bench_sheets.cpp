// Sheet plans of the fill panels against their proven bound and against the guillotine baseline
// (GuillotineBaseline.h): door batches of 5, 20 and 50 orders, 20 batches each, per fill; then the classic classes
// I–VI of Berkey and Wang (1987), n = 20..100, from a generator of our own; then 200 panels and the time they take, and
// the peak memory of the whole run; between them, panels cut from 3 and 5 whole sheets, board and glass, planned on
// exactly their sheets or not. `bench_sheets quick` makes fewer class instances; `bench_sheets limits` plans the
// slow instances at time limits of 2, 10 and 30 s, `bench_sheets whole` the whole sheets alone,
// `bench_sheets classes` the classes alone, 10 instances for each n.

#include "GuillotineBaseline.h"

#include "calc/Order.h"
#include "plan/model/DoorFills.h"
#include "plan/sheets/SheetPlanner.h"

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// A 64-bit linear congruential generator, so a seed fixes the whole sequence and every run plans
// the same panels. Adding, dropping or reordering a draw changes all the values after it, and
// figures from earlier runs no longer compare.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed * 2862933555777941757ULL + 3037000493ULL) {}
    // Both ends are included: Between(0, 2) takes the remainder by 3 and gives 0, 1 or 2. The
    // shift drops the low bits, which repeat with short periods in such a generator, and leaves
    // 31, so the range must stay below 2^31. `high` must not be less than `low`: one less makes
    // the divisor zero.
    std::int64_t Between(std::int64_t low, std::int64_t high) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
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
    // Kept as a number because the limit on doors below depends on it: up to 5 doors above 2400,
    // otherwise up to 3.
    const std::int64_t width = random.Between(900, 4000);
    order.WidthText = std::to_string(width);
    order.HeightText = std::to_string(random.Between(2000, 2800));
    order.DoorsText = std::to_string(random.Between(2, width > 2400 ? 5 : 3));
    order.MiddleFramesText = std::to_string(random.Between(0, 2));
    order.FillWidth = std::int32_t(std::array{4, 8, 10}[std::size_t(random.Between(0, 2))]);
    return CalculateOrder(order);
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Sums for one fill over the batches of one size. `plans` counts only the batches in which the
// fill got sheets, and is the divisor of the "per fill" time.
struct Tally {
    int plans = 0, atBound = 0, oneAbove = 0, moreAbove = 0, aboveBaseline = 0;
    std::int64_t sheets = 0, baseline = 0;
    double slowest = 0.0, seconds = 0.0;  // the batch's time; the fill's share of it, summed
};

// The seed joins size and number, so batch 3 of 5 orders is always drawn from 5003; batch numbers
// below 1000 keep the seeds of the sizes apart. All orders share one generator, so each depends on
// those before it.
SheetInput DoorBatch(int orders, int batch) {
    Random random(std::uint64_t(orders * 1000 + batch));
    SheetInput input;
    for (int o = 0; o < orders; ++o) {
        const std::vector<SheetPanel> panels = FillPanelsOfOrder(std::to_string(o + 1), RandomOrder(random));
        input.panels.insert(input.panels.end(), panels.begin(), panels.end());
    }
    // All three fills are listed even if no order drew one of them, so a plan may hold a material
    // without sheets.
    for (const std::string fill : {"4", "8", "10"}) input.materials.push_back(DefaultSheetMaterial(fill));
    return input;
}

void DoorBatches() {
    std::printf("door batches: per fill, sheets against the bound and the baseline\n");
    std::printf("%7s %5s %6s %9s %10s %11s %7s %9s %12s %9s %9s\n", "orders", "fill", "plans", "at bound", "one above",
                "more above", "sheets", "baseline", "> baseline", "slowest", "per fill");
    for (const int orders : {5, 20, 50}) {
        std::map<std::string, Tally> tallies;
        for (int batch = 0; batch < 20; ++batch) {
            SheetInput input = DoorBatch(orders, batch);
            input.timeLimitSeconds = 30.0;
            const auto start = std::chrono::steady_clock::now();
            // One call plans all fills of the batch, so only their common time can be measured.
            const SheetPlan plan = MakeSheetPlan(input);
            const double seconds = Seconds(start);
            // The number of fills that got sheets, among which the batch's time is divided
            // equally.
            const auto fills = std::count_if(plan.materials.begin(), plan.materials.end(),
                                             [](const MaterialPlan& material) { return !material.sheets.empty(); });
            // `m` indexes both the plan's materials and the input's, so the two lists must be in
            // the same order; otherwise the baseline would cut the panels from another fill's
            // sheet.
            for (std::size_t m = 0; m < plan.materials.size(); ++m) {
                const MaterialPlan& material = plan.materials[m];
                // An unused fill would count as a plan at its bound. Past this line `fills` is at
                // least 1, so the division below is sound.
                if (material.sheets.empty()) continue;
                std::vector<SheetPanel> panels;
                // The baseline takes one material at a time, so it gets only the panels of this
                // fill.
                for (const SheetPanel& panel : input.panels)
                    if (panel.material == material.name) panels.push_back(panel);
                Tally& tally = tallies[material.name];
                const std::int64_t baseline = GuillotineBaselineSheets(input.materials[m], panels);
                ++tally.plans;
                tally.atBound += material.newSheets == material.lowerBound;
                tally.oneAbove += material.newSheets == material.lowerBound + 1;
                tally.moreAbove += material.newSheets > material.lowerBound + 1;
                tally.aboveBaseline += material.newSheets > baseline;
                tally.sheets += material.newSheets;
                tally.baseline += baseline;
                // The slowest time is the whole batch's, while `seconds` collects shares: a batch
                // of 6 s with three fills gives each a slowest of 6 s and a share of 2 s.
                tally.slowest = std::max(tally.slowest, seconds);
                tally.seconds += seconds / double(fills);
            }
        }
        // The map sorts its keys as text, so the rows come out as 10, 4, 8.
        for (const auto& [fill, t] : tallies)
            std::printf("%7d %5s %6d %9d %10d %11d %7lld %9lld %12d %8.2fs %8.2fs\n", orders, fill.c_str(), t.plans,
                        t.atBound, t.oneAbove, t.moreAbove, (long long)t.sheets, (long long)t.baseline, t.aboveBaseline,
                        t.slowest, t.seconds / t.plans);
    }
}

// Panels made by cutting `sheets` whole sheets of the material: each sheet ripped into strips along L or along W,
// sheet by sheet, each strip cross-cut into pieces, kerfs between, nothing left over.
SheetInput CutFromWholeSheets(const SheetMaterial& material, int sheets, std::uint64_t seed) {
    Random random(seed);
    SheetInput input;
    input.materials.push_back(material);
    input.timeLimitSeconds = 10.0;
    const SheetSize sheet = material.stock.front();
    const std::int64_t trim = material.trim, kerf = material.kerf;
    for (int s = 0; s < sheets; ++s) {
        // When turned, the strips run along the sheet's width instead of its length. The trim
        // comes off both edges either way.
        const bool turned = random.Between(0, 1) == 1;
        const std::int64_t along = (turned ? sheet.width : sheet.length) - 2 * trim;
        const std::int64_t across = (turned ? sheet.length : sheet.width) - 2 * trim;
        for (std::int64_t v = 0; v < across;) {
            std::int64_t height = random.Between(250, 800);
            // A rest too small for another strip of 250 goes to this one. With 1000 across and a
            // kerf of 4, a height of 760 would leave 236, so the strip takes all 1000; a height of
            // 700 leaves 296, which the next strip fills. A draw larger than the rest is cut down
            // by the same test, so no strip passes the edge.
            if (across - v - height - kerf < 250) height = across - v;
            for (std::int64_t u = 0; u < along;) {
                std::int64_t length = random.Between(250, 1200);
                if (along - u - length - kerf < 250) length = along - u;
                // `length` runs along the strip, so the two sides swap for a turned sheet; this
                // keeps dx along the sheet's length and dy along its width.
                const std::int64_t dx = turned ? height : length, dy = turned ? length : height;
                input.panels.push_back({material.name, dy, dx, "", "", material.turns});
                // After the last piece this goes past `along` by one kerf, which only ends the
                // loop: no kerf is taken from the sheet at its edge.
                u += length + kerf;
            }
            v += height + kerf;
        }
    }
    return input;
}

// The cutting itself proves that a plan on `sheets` sheets exists, so a larger count is a miss of
// the planner and not of the instance. The seeds are the same for 3 and 5 sheets, so the larger
// instance begins with the panels of the smaller one.
void WholeSheets() {
    std::printf("\npanels cut from whole sheets, default time limit: planned on exactly their sheets\n");
    std::printf("%5s %7s %10s %9s %9s\n", "fill", "sheets", "instances", "exactly", "slowest");
    for (const std::string fill : {"8", "4"})
        for (const int sheets : {3, 5}) {
            int exactly = 0;
            double slowest = 0.0;
            for (int i = 0; i < 10; ++i) {
                const SheetInput input = CutFromWholeSheets(DefaultSheetMaterial(fill), sheets, std::uint64_t(i + 1));
                const auto start = std::chrono::steady_clock::now();
                exactly += MakeSheetPlan(input).materials.front().newSheets == sheets;
                slowest = std::max(slowest, Seconds(start));
            }
            std::printf("%5s %7d %10d %9d %8.2fs\n", fill.c_str(), sheets, 10, exactly, slowest);
        }
}

// Berkey and Wang's classes: item sides uniform in [1, most], square bins of the side given.
struct ClassShape {
    const char* name;
    std::int64_t most;
    std::int64_t bin;
};
// TimeLimits picks classes II, IV and VI by their index here, so the order matters. In every class
// `most` is at most `bin`, so any item fits an empty bin.
constexpr ClassShape kClasses[] = {{"I", 10, 10},   {"II", 10, 30},  {"III", 35, 40},
                                   {"IV", 35, 100}, {"V", 100, 100}, {"VI", 100, 300}};

// The seed mixes n, i and the class's shape, so an instance can be made again by itself, as
// TimeLimits does. The bins have no trim or kerf, and the smallest remnant is set to a whole bin.
// The braces in the loop fix the order of the two draws, which plain function arguments would not.
SheetInput ClassInstance(const ClassShape& shape, int n, int i, double seconds) {
    Random random(std::uint64_t(n * 100 + i + 1) ^ std::uint64_t(shape.most * 7919 + shape.bin));
    SheetInput input;
    input.materials.push_back({"c", {{shape.bin, shape.bin}}, 0, 0});
    input.smallestRemnant = {shape.bin, shape.bin};
    input.timeLimitSeconds = seconds;
    for (int p = 0; p < n; ++p)
        input.panels.push_back({"c", random.Between(1, shape.most), random.Between(1, shape.most), "", "", false});
    return input;
}

// Averages the ratio of each instance rather than dividing total sheets by total bound, so small
// instances weigh as much as large ones. `perSize` of 10 gives 50 instances a class, and it must
// be at least 1 because the averages divide by their number.
void Classes(int perSize) {
    std::printf("\nclasses of Berkey and Wang, %d instances for each n of 20, 40, .., 100; 2 s each\n", perSize);
    std::printf("%5s %10s %14s %11s %9s\n", "class", "instances", "ours / bound", "baseline / bound", "slowest");
    for (const ClassShape& shape : kClasses) {
        double ours = 0.0, baseline = 0.0, slowest = 0.0;
        int instances = 0;
        for (int n = 20; n <= 100; n += 20)
            for (int i = 0; i < perSize; ++i) {
                const SheetInput input = ClassInstance(shape, n, i, 2.0);
                const auto start = std::chrono::steady_clock::now();
                const SheetPlan plan = MakeSheetPlan(input);
                slowest = std::max(slowest, Seconds(start));
                const MaterialPlan& material = plan.materials.front();
                // Raised to at least 1 so that the ratios never divide by zero.
                const double bound = double(std::max<std::int64_t>(material.lowerBound, 1));
                ours += double(material.newSheets) / bound;
                baseline += double(GuillotineBaselineSheets(input.materials.front(), input.panels)) / bound;
                ++instances;
            }
        std::printf("%5s %10d %14.3f %16.3f %8.2fs\n", shape.name, instances, ours / instances, baseline / instances,
                    slowest);
    }
}

void TwoHundredPanels() {
    std::printf("\n200 panels of door sizes, one material, default time limit\n");
    for (const std::string fill : {"4", "8"}) {
        // Seeded anew for each fill, so both plan panels of the same sizes and differ only in the
        // material and whether panels may turn.
        Random random(200);
        SheetInput input;
        input.materials.push_back(DefaultSheetMaterial(fill));
        // Every 8 panels share an order number: 0 to 7 belong to order 1, and 192 to 199 to order
        // 25.
        for (int p = 0; p < 200; ++p)
            input.panels.push_back({fill, random.Between(350, 1100), random.Between(300, 2400),
                                    std::to_string(p / 8 + 1), "", FillTurnsFreely(fill)});
        const auto start = std::chrono::steady_clock::now();
        const SheetPlan plan = MakeSheetPlan(input);
        const MaterialPlan& material = plan.materials.front();
        std::printf("fill %-3s %3lld sheets, bound %3lld, %.2f s\n", fill.c_str(), (long long)material.newSheets,
                    (long long)material.lowerBound, Seconds(start));
    }
}

// The instances that leave a gap at 2 s, planned again at longer limits: the sheets must never rise.
void TimeLimits() {
    std::printf("\nsheets at --time-limit 2, 10 and 30 s (new sheets, bound stated, seconds)\n");
    struct Named {
        std::string name;
        SheetInput input;
    };
    std::vector<Named> instances;
    // Of classes II, IV and VI at n = 100, the first two that end above their bound at 2 s.
    for (const int c : {1, 3, 5})
        for (int i = 0, found = 0; i < 10 && found < 2; ++i) {
            SheetInput input = ClassInstance(kClasses[c], 100, i, 2.0);
            const MaterialPlan material = MakeSheetPlan(input).materials.front();
            // Instances already at their bound have nothing to gain from more time. Fewer than two
            // may be found among the ten tried.
            if (material.newSheets <= material.lowerBound) continue;
            instances.push_back({std::string("class ") + kClasses[c].name + ", n = 100, #" + std::to_string(i), input});
            ++found;
        }
    // The same panels as the first batch of 50 in DoorBatches, since the seed is the same.
    instances.push_back({"50 door orders, batch 0", DoorBatch(50, 0)});
    for (Named& named : instances) {
        std::printf("%-26s", named.name.c_str());
        for (const double limit : {2.0, 10.0, 30.0}) {
            // Replaces whatever limit the instance was stored with; the panels stay the same
            // across the row, so only the limit differs between its three results.
            named.input.timeLimitSeconds = limit;
            const auto start = std::chrono::steady_clock::now();
            const SheetPlan plan = MakeSheetPlan(named.input);
            // Summed over materials: a class instance has one, the door batch three.
            std::int64_t sheets = 0, bound = 0;
            for (const MaterialPlan& material : plan.materials) {
                sheets += material.newSheets;
                bound += material.lowerBound;
            }
            std::printf("  %3lld / %3lld %5.1fs", (long long)sheets, (long long)bound, Seconds(start));
        }
        std::printf("\n");
    }
}

}  // namespace

// Only the first argument is read. The three partial modes return before the peak memory is
// printed, and any other word than `quick` gives the full run.
int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "limits") == 0) {
        TimeLimits();
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "whole") == 0) {
        WholeSheets();
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "classes") == 0) {
        Classes(10);
        return 0;
    }
    const bool quick = argc > 1 && std::strcmp(argv[1], "quick") == 0;
    DoorBatches();
    WholeSheets();
    Classes(quick ? 2 : 10);
    TwoHundredPanels();
    rusage usage{};
    // The peak is that of the whole process so far, baseline included, so this must come after all
    // the planning. Linux gives it in KiB, and the division drops the fraction of a MiB.
    getrusage(RUSAGE_SELF, &usage);
    std::printf("\npeak memory %ld MiB\n", usage.ru_maxrss / 1024);
    return 0;
}
