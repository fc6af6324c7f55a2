/*
 * Redoes the plan's work and compares, taking none of its figures on trust. For each sheet
 * SheetFault() has Replay() split the trimmed sheet cut by cut, then matches the panels, and after
 * them the remnants, with the rectangles that result. Counts of the panels asked for run through
 * all materials: each panel placed or listed as not placed takes one away, so a negative count
 * means one too many and a positive count at the end means one missing. The first fault ends the
 * check, so later steps can build on what earlier ones established.
 */
#pragma once
// Checks a plan of the fill panels against what it was made for: every panel placed exactly once or listed as not
// placed, each on a sheet of its material's stock or remnants; the cuts, replayed in their order, each run across
// the whole piece they divide, with stages as stated and within the limit; every panel is a piece the cuts leave,
// so it lies inside the trimmed sheet, overlaps nothing and keeps a kerf from its neighbours; turned only where it
// may turn; the remnants are exactly the leftover pieces large enough to keep; and the totals and bound agree.

#include "plan/model/SheetPlan.h"

#include <QString>

#include <algorithm>
#include <map>
#include <tuple>

namespace sheetcheck {

// A rectangle left at some point of the replay, with the direction and stage of the cut that made
// it; the next cut's stage is worked out from these two.
struct Piece {
    SheetRect rect;
    int line = 0;  // 0 none, 1 along x (y constant), 2 along y (x constant)
    int stage = 0;
};

// The piece may lie either way round, and the limits themselves count: with a least size of 500 ×
// 300, a piece of 300 × 500 is kept and one of 299 × 500 is not.
inline bool Keepable(const SheetRect& r, SheetSize least) {
    return (r.dx >= least.length && r.dy >= least.width) || (r.dx >= least.width && r.dy >= least.length);
}

// The pieces the cuts leave, or a fault.
inline QString Replay(const PlannedSheet& sheet, std::int64_t trim, std::int64_t kerf, int stages,
                      std::vector<Piece>& pieces) {
    // The trim comes off all four sides: a sheet of 2800 × 2070 with a trim of 10 starts as one
    // piece of 2780 × 2050 at (10, 10).
    pieces = {{{trim, trim, sheet.size.length - 2 * trim, sheet.size.width - 2 * trim}, 0, 0}};
    for (std::size_t n = 0; n < sheet.cuts.size(); ++n) {
        const SheetCut& cut = sheet.cuts[n];
        const bool alongX = cut.y1 == cut.y2;
        if (!alongX && cut.x1 != cut.x2) return QString("cut %1 is not straight").arg(n + 1);
        // The cut must end exactly on two opposite edges of the piece, whichever end is given
        // first, and lie strictly between the other two; a cut along an edge divides nothing.
        const auto crosses = [&](const Piece& p) {
            const SheetRect& r = p.rect;
            if (alongX)
                return std::min(cut.x1, cut.x2) == r.x && std::max(cut.x1, cut.x2) == r.x + r.dx && cut.y1 > r.y &&
                       cut.y1 < r.y + r.dy;
            return std::min(cut.y1, cut.y2) == r.y && std::max(cut.y1, cut.y2) == r.y + r.dy && cut.x1 > r.x &&
                   cut.x1 < r.x + r.dx;
        };
        const auto at = std::find_if(pieces.begin(), pieces.end(), crosses);
        if (at == pieces.end()) return QString("cut %1 does not run across a whole piece").arg(n + 1);
        // Copied because erase() makes the iterator invalid.
        const Piece piece = *at;
        pieces.erase(at);
        const int line = alongX ? 1 : 2;
        const int stage = piece.line == line ? piece.stage : piece.stage + 1;
        if (stage != cut.stage) return QString("cut %1 is of stage %2, not %3").arg(n + 1).arg(stage).arg(cut.stage);
        if (stage > stages) return QString("cut %1 is of stage %2, beyond the limit").arg(n + 1).arg(stage);
        const SheetRect& r = piece.rect;
        // The low part ends at the cut and the high part starts a kerf beyond it. With y = 10, dy
        // = 2050, a cut at 610 and a kerf of 4, low gets dy = 600, and high gets y = 614 and dy =
        // 1446.
        SheetRect low = r, high = r;
        if (alongX) {
            low.dy = cut.y1 - r.y;
            high.y = cut.y1 + kerf;
            high.dy = r.y + r.dy - high.y;
        } else {
            low.dx = cut.x1 - r.x;
            high.x = cut.x1 + kerf;
            high.dx = r.x + r.dx - high.x;
        }
        // A part that the kerf uses up is dropped: a cut 3 short of the far edge with a kerf of 4
        // leaves a size of -1.
        for (const SheetRect& part : {low, high})
            if (part.dx > 0 && part.dy > 0) pieces.push_back({part, line, stage});
    }
    return {};
}

}  // namespace sheetcheck

// An empty text when the plan is sound, else the first fault found.
inline QString SheetFault(const SheetPlan& plan, const SheetInput& input) {
    using Key = std::tuple<std::string, std::int64_t, std::int64_t, std::string, std::string>;
    // Panels alike in all five fields share one count. `turnable` holds how many of them may be
    // turned.
    std::map<Key, int> left, turnable;
    for (const SheetPanel& p : input.panels) {
        ++left[{p.material, p.width, p.height, p.order, p.label}];
        if (p.mayRotate) ++turnable[{p.material, p.width, p.height, p.order, p.label}];
    }
    if (plan.materials.size() != input.materials.size()) return "not every material planned";
    for (std::size_t m = 0; m < input.materials.size(); ++m) {
        const SheetMaterial& material = input.materials[m];
        // Plans and materials are paired by position, so both lists must be in the same order.
        const MaterialPlan& mp = plan.materials[m];
        const QString name = QString::fromStdString(material.name);
        std::map<std::pair<std::int64_t, std::int64_t>, std::int64_t> remnants;
        for (const SheetRemnant& r : input.remnants)
            if (r.material == material.name) remnants[{r.size.length, r.size.width}] += r.count;
        std::int64_t newSheets = 0;
        // The first sheet seen with each layout number, kept per material, so two materials may
        // use the same number.
        std::map<int, const PlannedSheet*> layouts;
        for (std::size_t s = 0; s < mp.sheets.size(); ++s) {
            const PlannedSheet& sheet = mp.sheets[s];
            const QString where = QString("%1 sheet %2: ").arg(name).arg(s + 1);
            if (sheet.panels.empty()) return where + "no panels";
            if (sheet.fromRemnant) {
                // A size that was never in stock starts at 0 in the map, so it drops below zero
                // and is caught here too.
                if (--remnants[{sheet.size.length, sheet.size.width}] < 0) return where + "no such remnant left";
            } else {
                if (std::find(material.stock.begin(), material.stock.end(), sheet.size) == material.stock.end())
                    return where + "not a stock size";
                ++newSheets;
            }
            std::vector<sheetcheck::Piece> pieces;
            if (const QString fault = sheetcheck::Replay(sheet, material.trim, material.kerf, input.stages, pieces);
                !fault.isEmpty())
                return where + fault;
            // Marks the pieces that panels have claimed: no two panels can share one, and the
            // unmarked pieces are the leftovers checked for remnants.
            std::vector<bool> taken(pieces.size(), false);
            for (const PlacedPanel& panel : sheet.panels) {
                // Position and size must match exactly, so a panel that still needs a cut to free
                // it from a larger piece is a fault.
                const auto at = std::find_if(pieces.begin(), pieces.end(),
                                             [&](const sheetcheck::Piece& piece) { return piece.rect == panel.rect; });
                if (at == pieces.end() || taken[std::size_t(at - pieces.begin())])
                    return where + "a panel is not a piece the cuts leave";
                taken[std::size_t(at - pieces.begin())] = true;
                // The negative case is tested first, since the cast would turn it into a huge
                // index.
                if (panel.strip < 0 || std::size_t(panel.strip) >= sheet.strips.size())
                    return where + "a panel in no strip";
                const SheetRect& strip = sheet.strips[std::size_t(panel.strip)];
                if (panel.rect.x < strip.x || panel.rect.y < strip.y ||
                    panel.rect.x + panel.rect.dx > strip.x + strip.dx ||
                    panel.rect.y + panel.rect.dy > strip.y + strip.dy)
                    return where + "a panel outside its strip";
                // An unturned panel has its height along x. A panel 600 wide and 2000 high lies as
                // dx = 2000, dy = 600, or turned as dx = 600, dy = 2000; both give the key 600 ×
                // 2000.
                const std::int64_t width = panel.rotated ? panel.rect.dx : panel.rect.dy;
                const std::int64_t height = panel.rotated ? panel.rect.dy : panel.rect.dx;
                const Key key{material.name, width, height, panel.order, panel.label};
                if (--left[key] < 0) return where + "a panel placed once too often";
                if (panel.rotated && --turnable[key] < 0) return where + "a panel turned that may not turn";
            }
            std::vector<SheetRect> kept;
            for (std::size_t p = 0; p < pieces.size(); ++p)
                if (!taken[p] && sheetcheck::Keepable(pieces[p].rect, plan.smallestRemnant))
                    kept.push_back(pieces[p].rect);
            std::vector<SheetRect> stated = sheet.remnants;
            // Compares all four fields, so after sorting, equal sets of remnants are equal lists
            // whatever order the plan gave them in.
            const auto byPlace = [](const SheetRect& a, const SheetRect& b) {
                return std::tie(a.x, a.y, a.dx, a.dy) < std::tie(b.x, b.y, b.dx, b.dy);
            };
            std::sort(kept.begin(), kept.end(), byPlace);
            std::sort(stated.begin(), stated.end(), byPlace);
            if (kept != stated) return where + "wrong remnants";
            // emplace() keeps an existing entry, so every later sheet is compared with the first
            // one of its number.
            const auto [first, added] = layouts.emplace(sheet.layout, &sheet);
            if (!added) {
                const PlannedSheet& other = *first->second;
                // Only the sheet size and the panels' places count, taken in list order; orders
                // and labels may differ between sheets of one layout.
                const bool alike =
                    other.size == sheet.size && other.panels.size() == sheet.panels.size() &&
                    std::equal(other.panels.begin(), other.panels.end(), sheet.panels.begin(),
                               [](const PlacedPanel& a, const PlacedPanel& b) { return a.rect == b.rect; });
                if (!alike) return where + "one layout number for sheets cut differently";
            }
        }
        for (const SheetPanel& p : mp.notPlaced)
            if (--left[{p.material, p.width, p.height, p.order, p.label}] < 0)
                return name + ": a panel not placed was never asked for";
        if (newSheets != mp.newSheets) return name + ": wrong count of new sheets";
        if (mp.lowerBound > newSheets) return name + ": bound above the plan";
        // The flag must be right both ways: with a bound of 3 it is set for 3 new sheets and clear
        // for 4. Sheets from remnants are not counted.
        if (mp.optimal != (newSheets == mp.lowerBound)) return name + ": wrong optimal flag";
    }
    // Negative counts have already returned above, so anything but zero here is a panel the plan
    // lost, including one whose material is not in the input.
    for (const auto& [key, count] : left)
        if (count != 0) return QString("a panel of %1 x %2 never placed").arg(std::get<1>(key)).arg(std::get<2>(key));
    return {};
}
