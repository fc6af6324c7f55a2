#include "plan/sheets/SheetLayout.h"

#include <algorithm>

namespace {

// Where a piece of the sheet came from: the direction of the cut that made it and that cut's stage. A cut in the
// same direction as the one before it on a piece belongs to the same stage; one across it starts the next stage.
enum class CutLine { None, AcrossStrips, AlongStrips };
struct PieceOrigin {
    CutLine line = CutLine::None;
    int stage = 0;
};

int StageOf(const PieceOrigin& piece, CutLine line) {
    return piece.line == line ? piece.stage : piece.stage + 1;
}

// Lays out in the pattern's own frame (u along the strips, v across them) and hands back sheet coordinates.
class Layout {
public:
    Layout(const SheetProblem& problem, const SheetPattern& pattern, SheetSize smallest)
        : problem_(problem), turned_(pattern.turned), smallest_(smallest) {
        const StripExtent room = RoomOf(problem, pattern.sheet, pattern.turned);
        u0_ = v0_ = problem.trim;
        u1_ = u0_ + room.along;
        v1_ = v0_ + room.across;
        sheet_.size = problem.sheets[std::size_t(pattern.sheet)].size;
        sheet_.fromRemnant = problem.sheets[std::size_t(pattern.sheet)].available >= 0;
    }

    LaidOutSheet Run(const std::vector<Strip>& strips) {
        const bool ripped = strips.size() > 1 || (!strips.empty() && strips.front().height < v1_ - v0_);
        const PieceOrigin strip = ripped ? PieceOrigin{CutLine::AcrossStrips, 1} : PieceOrigin{};
        std::int64_t v = v0_;
        for (const Strip& s : strips) {
            if (v + s.height < v1_) AcrossCut(1, v + s.height, u0_, u1_);
            v += s.height + problem_.kerf;
        }
        v = v0_;
        for (const Strip& s : strips) {
            sheet_.strips.push_back(ToSheet(u0_, v, u1_ - u0_, s.height));
            CrossCut(s, v, strip);
            v += s.height + problem_.kerf;
        }
        Leftover(u0_, v, u1_ - u0_, v1_ - v);
        return std::move(result_);
    }

private:
    // The strip cut into its pieces in the second stage, then each piece's stack parted, bottom up, by cuts across
    // of the stage after: between its panels, and above the top one when it is lower than the strip.
    void CrossCut(const Strip& strip, std::int64_t v, const PieceOrigin& origin) {
        const StripExtent first = ExtentOf(strip.panels.front());
        const bool stacks = std::any_of(strip.panels.begin() + 1, strip.panels.end(),
                                        [](const StripPanel& panel) { return !panel.stacked; });
        const bool cross = stacks || first.along < u1_ - u0_;
        const int crossStage = StageOf(origin, CutLine::AlongStrips);
        const PieceOrigin panelOrigin = cross ? PieceOrigin{CutLine::AlongStrips, crossStage} : origin;
        const int partStage = StageOf(panelOrigin, CutLine::AcrossStrips);
        std::vector<SheetCut> parts;
        std::int64_t u = u0_;
        for (std::size_t p = 0; p < strip.panels.size();) {
            const std::int64_t along = ExtentOf(strip.panels[p]).along;
            if (u + along < u1_) AlongCut(crossStage, u + along, v, v + strip.height);
            std::int64_t w = v;
            do {
                const StripPanel& panel = strip.panels[p];
                const StripExtent e = ExtentOf(panel);
                PlacedPanel placed;
                placed.rect = ToSheet(u, w, e.along, e.across);
                placed.rotated = panel.rotated;
                placed.strip = int(sheet_.strips.size()) - 1;
                result_.sheet.panels.push_back(placed);
                result_.types.push_back(panel.type);
                if (w + e.across < v + strip.height)
                    parts.push_back(Cut(partStage, CutLine::AcrossStrips, w + e.across, u, u + along));
                w += e.across + problem_.kerf;
            } while (++p < strip.panels.size() && strip.panels[p].stacked);
            Leftover(u, w, along, v + strip.height - w);
            u += along + problem_.kerf;
        }
        sheet_.cuts.insert(sheet_.cuts.end(), parts.begin(), parts.end());
        Leftover(u, v, u1_ - u, strip.height);
    }

    StripExtent ExtentOf(const StripPanel& panel) const {
        return ::ExtentOf(problem_.panels[std::size_t(panel.type)], panel.rotated, turned_);
    }

    SheetRect ToSheet(std::int64_t u, std::int64_t v, std::int64_t du, std::int64_t dv) const {
        return turned_ ? SheetRect{v, u, dv, du} : SheetRect{u, v, du, dv};
    }

    // A cut at `at` across the line given, from `from` to `to` along the other axis of the frame.
    SheetCut Cut(int stage, CutLine line, std::int64_t at, std::int64_t from, std::int64_t to) const {
        const std::int64_t x1 = line == CutLine::AcrossStrips ? from : at;
        const std::int64_t y1 = line == CutLine::AcrossStrips ? at : from;
        const std::int64_t x2 = line == CutLine::AcrossStrips ? to : at;
        const std::int64_t y2 = line == CutLine::AcrossStrips ? at : to;
        return turned_ ? SheetCut{stage, y1, x1, y2, x2} : SheetCut{stage, x1, y1, x2, y2};
    }

    void AcrossCut(int stage, std::int64_t v, std::int64_t from, std::int64_t to) {
        sheet_.cuts.push_back(Cut(stage, CutLine::AcrossStrips, v, from, to));
    }
    void AlongCut(int stage, std::int64_t u, std::int64_t from, std::int64_t to) {
        sheet_.cuts.push_back(Cut(stage, CutLine::AlongStrips, u, from, to));
    }

    void Leftover(std::int64_t u, std::int64_t v, std::int64_t du, std::int64_t dv) {
        if (du <= 0 || dv <= 0) return;
        const bool keep =
            (du >= smallest_.length && dv >= smallest_.width) || (du >= smallest_.width && dv >= smallest_.length);
        if (keep) sheet_.remnants.push_back(ToSheet(u, v, du, dv));
    }

    const SheetProblem& problem_;
    const bool turned_;
    const SheetSize smallest_;
    std::int64_t u0_ = 0, u1_ = 0, v0_ = 0, v1_ = 0;
    LaidOutSheet result_;
    PlannedSheet& sheet_ = result_.sheet;
};

}  // namespace

LaidOutSheet LayOut(const SheetProblem& problem, const SheetPattern& pattern, std::vector<std::int64_t>& left,
                    SheetSize smallestRemnant) {
    std::vector<Strip> strips;
    for (const Strip& strip : pattern.strips) {
        Strip kept = KeepNeeded(problem, strip, pattern.turned, left);
        if (!kept.panels.empty()) strips.push_back(std::move(kept));
    }
    return Layout(problem, pattern, smallestRemnant).Run(strips);
}
