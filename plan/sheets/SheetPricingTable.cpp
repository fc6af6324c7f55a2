#include "plan/sheets/SheetPricingTable.h"

#include <algorithm>
#include <limits>

namespace {

// Cells of the sheet table (width by counts), at most: 24 MiB with the choices kept for each.
constexpr std::size_t kMostCells = std::size_t(1) << 21;
// Combinations of counts of the types kept count of, at most.
constexpr std::size_t kMostCounts = 512;
// Table updates of one round, at most, and bytes of the strip tables' choices; a count rather than a clock, so
// that the same input gives the same answer.
constexpr std::int64_t kMostSteps = 30'000'000;
// Rounds of adding types to count, at most.
constexpr int kMostRounds = 8;

constexpr double kNone = -std::numeric_limits<double>::infinity();
constexpr double kBetter = 1e-12;

// How a panel type lies in a strip of one height: the orientation with the least length along it.
struct Fit {
    bool fits = false;
    bool rotated = false;
    std::int64_t along = 0;
};

// A way to fill a strip: so many panels of each counted type (the index of the combination), and the most the
// other types add in the length left.
struct StripChoice {
    std::size_t counts = 0;
    double value = 0.0;
};

struct Round {
    double bound = kNone;       // of the sheet table: no pattern is worth more
    std::vector<Strip> strips;  // its best set of strips, which may take more of a type than `most`
    bool finished = false;      // within the steps allowed
};

class OneWayTable {
public:
    OneWayTable(const SheetProblem& problem, int sheet, bool turned, const std::vector<double>& values,
                const std::vector<std::int64_t>& most)
        : problem_(problem), turned_(turned), values_(values), most_(most) {
        const StripExtent room = RoomOf(problem, sheet, turned);
        length_ = room.along + problem.kerf;
        width_ = room.across + problem.kerf;
        counted_.assign(problem.panels.size(), false);
        if (room.along <= 0 || room.across <= 0) return;
        for (std::size_t i = 0; i < problem.panels.size(); ++i) {
            if (values[i] <= 0.0 || most[i] <= 0) most_[i] = 0;
            for (const bool rotated : {false, true}) {
                if (most_[i] <= 0 || (rotated && !problem.panels[i].mayRotate)) continue;
                const StripExtent extent = ExtentOf(problem.panels[i], rotated, turned);
                if (extent.along <= room.along && extent.across <= room.across) heights_.push_back(extent.across);
            }
        }
        std::sort(heights_.begin(), heights_.end());
        heights_.erase(std::unique(heights_.begin(), heights_.end()), heights_.end());
        for (const std::int64_t height : heights_) {
            std::vector<Fit> fits(problem.panels.size());
            for (std::size_t i = 0; i < problem.panels.size(); ++i) fits[i] = FitOf(i, height, room.along);
            fits_.push_back(std::move(fits));
        }
    }

    // The best pattern that keeps to `most` and the bound, or nothing when the first round is too large.
    std::optional<PricedPattern> Solve(int sheet) {
        PricedPattern result;
        result.pattern = {sheet, turned_, {}};
        if (heights_.empty()) return result;
        double bound = kNone;
        for (int round = 0; round < kMostRounds; ++round) {
            if (!FitsTables()) break;
            const Round solved = SolveRound();
            if (!solved.finished) break;
            bound = bound == kNone ? solved.bound : std::min(bound, solved.bound);
            std::vector<std::int64_t> taken(most_.size(), 0);
            for (const Strip& strip : solved.strips)
                for (const StripPanel& panel : strip.panels) ++taken[std::size_t(panel.type)];
            KeepIfBetter(solved.strips, result);
            if (!CountMore(taken)) {
                // Every type within its demand: the relaxed optimum is a pattern, so it is the optimum.
                bool within = true;
                for (std::size_t i = 0; i < taken.size(); ++i) within = within && taken[i] <= most_[i];
                if (within) bound = std::min(bound, result.value);
                break;
            }
        }
        if (bound == kNone) return std::nullopt;
        result.upperBound = std::max(bound, result.value);
        std::stable_sort(result.pattern.strips.begin(), result.pattern.strips.end(),
                         [](const Strip& a, const Strip& b) { return a.height > b.height; });
        return result;
    }

private:
    Fit FitOf(std::size_t type, std::int64_t height, std::int64_t along) const {
        Fit fit;
        if (most_[type] <= 0) return fit;
        for (const bool rotated : {false, true}) {
            if (rotated && !problem_.panels[type].mayRotate) continue;
            const StripExtent extent = ExtentOf(problem_.panels[type], rotated, turned_);
            if (extent.across > height || extent.along > along) continue;
            if (problem_.stages < 3 && extent.across != height) continue;  // no third stage to trim it
            if (!fit.fits || extent.along < fit.along) fit = {true, rotated, extent.along};
        }
        return fit;
    }

    // The counted types' largest counts: the demand, or what the sheet's area holds if that is less.
    std::int64_t Cap(std::size_t type) const {
        const PanelType& panel = problem_.panels[type];
        const double own = double(panel.dx + problem_.kerf) * double(panel.dy + problem_.kerf);
        return std::min<std::int64_t>(most_[type], std::int64_t(double(length_) * double(width_) / own));
    }

    std::size_t Combinations() const {
        std::size_t combinations = 1;
        for (const std::size_t type : countedTypes_) combinations *= std::size_t(Cap(type) + 1);
        return combinations;
    }

    bool FitsTables() const { return std::size_t(width_ + 1) * Combinations() <= kMostCells; }

    // Count the types taken more often than `most` from the next round on, as many as the tables allow, the most
    // valuable excess first. False when none can be added.
    bool CountMore(const std::vector<std::int64_t>& taken) {
        std::vector<std::size_t> over;
        for (std::size_t i = 0; i < taken.size(); ++i)
            if (taken[i] > most_[i] && !counted_[i]) over.push_back(i);
        std::stable_sort(over.begin(), over.end(), [&](std::size_t a, std::size_t b) {
            return double(taken[a] - most_[a]) * values_[a] > double(taken[b] - most_[b]) * values_[b];
        });
        bool added = false;
        for (const std::size_t type : over) {
            if (Combinations() * std::size_t(Cap(type) + 1) > kMostCounts ||
                std::size_t(width_ + 1) * Combinations() * std::size_t(Cap(type) + 1) > kMostCells)
                continue;
            countedTypes_.push_back(type);
            counted_[type] = true;
            added = true;
        }
        return added;
    }

    // Pieces of the uncounted types for the strip tables: each orientation of a type joins at the height it first
    // fits, split into pieces of 1, 2, 4.. copies. Both orientations of a type may so take up to `most` each; a
    // strip that takes too many of a type breaks its demand, and the type is counted in the next round.
    struct Piece {
        std::size_t type = 0;
        bool rotated = false;
        std::int64_t copies = 0;
        std::int64_t weight = 0;
    };

    std::vector<std::vector<Piece>> PiecesByHeight() const {
        std::vector<std::vector<Piece>> pieces(heights_.size());
        for (std::size_t i = 0; i < most_.size(); ++i) {
            if (most_[i] <= 0 || counted_[i]) continue;
            for (const bool rotated : {false, true}) {
                if (rotated && !problem_.panels[i].mayRotate) continue;
                const StripExtent extent = ExtentOf(problem_.panels[i], rotated, turned_);
                if (extent.along + problem_.kerf > length_) continue;
                const auto h =
                    std::size_t(std::lower_bound(heights_.begin(), heights_.end(), extent.across) - heights_.begin());
                if (h == heights_.size()) continue;
                const std::int64_t weight = extent.along + problem_.kerf;
                std::int64_t left = std::min(most_[i], length_ / weight);
                for (std::int64_t copies = 1; left > 0; copies *= 2) {
                    const std::int64_t take = std::min(copies, left);
                    left -= take;
                    pieces[h].push_back({i, rotated, take, take * weight});
                }
            }
        }
        return pieces;
    }

    // The strip tables of the round: the best value of the uncounted types in each length, for each height from
    // the lowest up, with which pieces each length took so that a strip can be read back. Three stages keep the
    // pieces of the lower heights, since a lower panel is trimmed; two stages start each height afresh.
    bool FillStripTables(std::size_t combinations, std::vector<std::vector<StripChoice>>& choices) {
        const std::vector<std::vector<Piece>> byHeight = PiecesByHeight();
        std::size_t count = 0;
        for (const std::vector<Piece>& pieces : byHeight) count += pieces.size();
        steps_ += std::int64_t(count) * (length_ + 1);
        if (steps_ > kMostSteps) return false;
        pieces_.clear();
        took_.clear();
        firstPiece_.assign(heights_.size(), 0);
        endPiece_.assign(heights_.size(), 0);
        choices.assign(heights_.size(), {});
        std::vector<double> best(std::size_t(length_ + 1), 0.0);
        for (std::size_t h = 0; h < heights_.size(); ++h) {
            if (problem_.stages < 3) {
                std::fill(best.begin(), best.end(), 0.0);
                firstPiece_[h] = pieces_.size();
            }
            for (const Piece& piece : byHeight[h]) {
                const double v = double(piece.copies) * values_[piece.type];
                std::vector<char>& marks = took_.emplace_back(std::size_t(length_ + 1), 0);
                pieces_.push_back(piece);
                for (std::int64_t c = length_; c >= piece.weight; --c)
                    if (best[std::size_t(c - piece.weight)] + v > best[std::size_t(c)] + kBetter) {
                        best[std::size_t(c)] = best[std::size_t(c - piece.weight)] + v;
                        marks[std::size_t(c)] = 1;
                    }
            }
            endPiece_[h] = pieces_.size();
            AddChoices(h, combinations, best, choices[h]);
        }
        return true;
    }

    std::int64_t Digit(std::size_t counts, std::size_t k) const { return digits_[counts * countedTypes_.size() + k]; }

    // The strip of one height with the counted types as in `counts` and the uncounted ones read back from the table.
    Strip StripOf(std::size_t height, std::size_t counts) const {
        Strip strip;
        std::int64_t used = 0;
        for (std::size_t k = 0; k < countedTypes_.size(); ++k) {
            const std::size_t type = countedTypes_[k];
            const Fit& fit = fits_[height][type];
            for (std::int64_t c = 0; c < Digit(counts, k); ++c) strip.panels.push_back({int(type), fit.rotated});
            used += Digit(counts, k) * (fit.along + problem_.kerf);
        }
        std::int64_t c = length_ - used;
        for (std::size_t p = endPiece_[height]; p-- > firstPiece_[height];) {
            if (!took_[p][std::size_t(c)]) continue;
            const Piece& piece = pieces_[p];
            for (std::int64_t n = 0; n < piece.copies; ++n) strip.panels.push_back({int(piece.type), piece.rotated});
            c -= piece.weight;
        }
        for (const StripPanel& panel : strip.panels)
            strip.height = std::max(strip.height,
                                    ExtentOf(problem_.panels[std::size_t(panel.type)], panel.rotated, turned_).across);
        return strip;
    }

    // The ways to fill a strip of one height that are worth anything, given the best of the uncounted types.
    void AddChoices(std::size_t h, std::size_t combinations, const std::vector<double>& free,
                    std::vector<StripChoice>& choices) const {
        for (std::size_t counts = 0; counts < combinations; ++counts) {
            std::int64_t used = 0;
            double value = 0.0;
            bool fits = true;
            for (std::size_t k = 0; k < countedTypes_.size() && fits; ++k) {
                const std::int64_t n = Digit(counts, k);
                const Fit& fit = fits_[h][countedTypes_[k]];
                if (n == 0) continue;
                fits = fit.fits;
                used += n * (fit.along + problem_.kerf);
                value += double(n) * values_[countedTypes_[k]];
            }
            if (!fits || used > length_) continue;
            value += free[std::size_t(length_ - used)];
            if (value > 0.0) choices.push_back({counts, value});
        }
    }

    // The sheet table: for each width and each combination of counts, the most valuable strips.
    Round SolveRound() {
        Round round;
        steps_ = 0;
        const std::size_t combinations = Combinations(), counted = countedTypes_.size();
        digits_.assign(combinations * counted, 0);
        for (std::size_t counts = 0; counts < combinations; ++counts) {
            std::size_t rest = counts;
            for (std::size_t k = 0; k < counted; ++k) {
                const auto base = std::size_t(Cap(countedTypes_[k]) + 1);
                digits_[counts * counted + k] = std::int64_t(rest % base);
                rest /= base;
            }
        }
        caps_.clear();
        for (const std::size_t type : countedTypes_) caps_.push_back(Cap(type));
        std::vector<std::vector<StripChoice>> choices;
        if (!FillStripTables(combinations, choices)) return round;
        const auto cells = std::size_t(width_ + 1) * combinations;
        std::vector<double> best(cells, kNone);
        std::vector<std::int32_t> chosen(cells, -1);  // height * kMostCounts + choice, or -1: the width below
        std::vector<char> reached(std::size_t(width_ + 1), 0);
        best[0] = 0.0;
        reached[0] = 1;
        for (std::int64_t w = 1; w <= width_; ++w) {
            double* here = &best[std::size_t(w) * combinations];
            std::copy(here - combinations, here, here);
            for (std::size_t h = 0; h < heights_.size(); ++h) {
                const std::int64_t below = w - heights_[h] - problem_.kerf;
                if (below < 0 || !reached[std::size_t(below)] || choices[h].empty()) continue;
                reached[std::size_t(w)] = 1;
                const double* from = &best[std::size_t(below) * combinations];
                steps_ += std::int64_t(combinations * choices[h].size());
                if (steps_ > kMostSteps) return round;
                for (std::size_t base = 0; base < combinations; ++base) {
                    if (from[base] == kNone) continue;
                    for (std::size_t c = 0; c < choices[h].size(); ++c) {
                        const StripChoice& choice = choices[h][c];
                        bool within = true;
                        for (std::size_t k = 0; k < counted && within; ++k)
                            within = Digit(base, k) + Digit(choice.counts, k) <= caps_[k];
                        if (!within) continue;
                        const std::size_t to = base + choice.counts;
                        if (from[base] + choice.value > here[to] + kBetter) {
                            here[to] = from[base] + choice.value;
                            chosen[std::size_t(w) * combinations + to] = std::int32_t(h * kMostCounts + c);
                        }
                    }
                }
            }
        }
        const double* last = &best[std::size_t(width_) * combinations];
        std::size_t counts = std::size_t(std::max_element(last, last + combinations) - last);
        round.bound = last[counts];
        for (std::int64_t w = width_; w > 0;) {
            const std::int32_t pick = chosen[std::size_t(w) * combinations + counts];
            if (pick < 0) {
                --w;
                continue;
            }
            const std::size_t h = std::size_t(pick) / kMostCounts;
            const StripChoice& choice = choices[h][std::size_t(pick) % kMostCounts];
            round.strips.push_back(StripOf(h, choice.counts));
            counts -= choice.counts;
            w -= heights_[h] + problem_.kerf;
        }
        round.finished = true;
        return round;
    }

    // The strips cut back to `most`, kept when worth more than the best pattern so far.
    void KeepIfBetter(const std::vector<Strip>& strips, PricedPattern& result) const {
        std::vector<std::int64_t> left = most_;
        std::vector<Strip> kept;
        double value = 0.0;
        for (const Strip& strip : strips) {
            Strip cut = KeepNeeded(problem_, strip, turned_, left);
            for (const StripPanel& panel : cut.panels) value += values_[std::size_t(panel.type)];
            if (!cut.panels.empty()) kept.push_back(std::move(cut));
        }
        if (value > result.value) {
            result.value = value;
            result.pattern.strips = std::move(kept);
        }
    }

    const SheetProblem& problem_;
    bool turned_ = false;
    const std::vector<double>& values_;
    std::vector<std::int64_t> most_;  // 0 for the types worth nothing
    std::int64_t length_ = 0;         // of a strip, with one kerf more than its room
    std::int64_t width_ = 0;          // across the strips, likewise
    std::vector<std::int64_t> heights_;
    std::vector<std::vector<Fit>> fits_;  // per height, per type
    std::vector<std::size_t> countedTypes_;
    std::vector<bool> counted_;
    std::vector<std::int64_t> caps_;    // per counted type
    std::vector<std::int64_t> digits_;  // per combination, per counted type
    std::int64_t steps_ = 0;
    std::vector<Piece> pieces_;                       // of the round's strip tables, lowest height first
    std::vector<std::vector<char>> took_;             // per piece, per length
    std::vector<std::size_t> firstPiece_, endPiece_;  // per height
};

}  // namespace

std::optional<PricedPattern> PriceByTable(const SheetProblem& problem, int sheet, const std::vector<double>& values,
                                          const std::vector<std::int64_t>& most) {
    std::optional<PricedPattern> along = OneWayTable(problem, sheet, false, values, most).Solve(sheet);
    if (!along) return std::nullopt;
    std::optional<PricedPattern> turned = OneWayTable(problem, sheet, true, values, most).Solve(sheet);
    if (!turned) return std::nullopt;
    PricedPattern& best = turned->value > along->value ? *turned : *along;
    best.upperBound = std::max({along->upperBound, turned->upperBound, best.value});
    return std::move(best);
}
