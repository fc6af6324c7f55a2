/*
 * Counts the sheets a greedy placement opens for a list of panels. Each panel that fits an empty
 * sheet becomes an item grown by the saw kerf; items go by falling area into the free rectangle,
 * on any sheet opened so far, where the smaller leftover is least. Place cuts that rectangle into
 * at most two leftovers and Merge joins neighbours again before the next item looks for room. A
 * new sheet is opened only when an item fits nowhere.
 */
#include "GuillotineBaseline.h"

#include <algorithm>
#include <limits>

namespace {

struct Free {
    std::int64_t x, y, w, h;
};

struct Bin {
    std::vector<Free> free;
};

// Two free rectangles sharing a whole side become one.
void Merge(std::vector<Free>& free) {
    // Starts over after each join, since the grown rectangle may now match one it was compared
    // with before. Each join removes a rectangle, so the loop ends.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < free.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < free.size() && !merged; ++j) {
                Free &a = free[i], &b = free[j];
                if (a.w == b.w && a.x == b.x && (a.y + a.h == b.y || b.y + b.h == a.y)) {
                    a = {a.x, std::min(a.y, b.y), a.w, a.h + b.h};
                    merged = true;
                } else if (a.h == b.h && a.y == b.y && (a.x + a.w == b.x || b.x + b.w == a.x)) {
                    a = {std::min(a.x, b.x), a.y, a.w + b.w, a.h};
                    merged = true;
                }
                if (merged) free.erase(free.begin() + std::ptrdiff_t(j));
            }
    }
}

void Place(Bin& bin, std::size_t at, std::int64_t w, std::int64_t h) {
    // A copy, because the erase below would leave a reference to the wrong element.
    const Free f = bin.free[at];
    bin.free.erase(bin.free.begin() + std::ptrdiff_t(at));
    const std::int64_t leftW = f.w - w, leftH = f.h - h;
    // Shorter axis split: the cut runs along the shorter leftover side.
    const bool horizontal = leftW <= leftH;
    // A 70 x 20 item in a free 100 x 60 leaves 30 and 40, so right is 30 x 20 and top is 100 x 40.
    Free right{f.x + w, f.y, leftW, horizontal ? h : f.h};
    Free top{f.x, f.y + h, horizontal ? f.w : w, leftH};
    if (right.w > 0 && right.h > 0) bin.free.push_back(right);
    if (top.w > 0 && top.h > 0) bin.free.push_back(top);
    Merge(bin.free);
}

}  // namespace

std::int64_t GuillotineBaselineSheets(const SheetMaterial& material, const std::vector<SheetPanel>& panels) {
    const std::int64_t k = material.kerf;
    const SheetSize sheet = material.stock.front();
    // One kerf is added back because the last item in a row needs no cut behind it. Length 2800,
    // trim 10 and kerf 4 give 2784, exactly two panels of 1388 counted as 1392 each.
    const std::int64_t roomW = sheet.length - 2 * material.trim + k, roomH = sheet.width - 2 * material.trim + k;
    struct Item {
        std::int64_t w, h;
        bool turns;
    };
    std::vector<Item> items;
    for (const SheetPanel& p : panels) {
        const Item item{p.height + k, p.width + k, p.mayRotate};
        const bool fits = (item.w <= roomW && item.h <= roomH) || (item.turns && item.h <= roomW && item.w <= roomH);
        if (fits) items.push_back(item);
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.w * a.h > b.w * b.h; });
    std::vector<Bin> bins;
    for (const Item& item : items) {
        std::int64_t bestScore = std::numeric_limits<std::int64_t>::max();
        std::size_t bestBin = 0, bestFree = 0;
        bool bestTurned = false, found = false;
        for (std::size_t b = 0; b < bins.size(); ++b)
            for (std::size_t f = 0; f < bins[b].free.size(); ++f)
                for (const bool turned : {false, true}) {
                    if (turned && !item.turns) continue;
                    const std::int64_t w = turned ? item.h : item.w, h = turned ? item.w : item.h;
                    const Free& free = bins[b].free[f];
                    if (w > free.w || h > free.h) continue;
                    const std::int64_t score = std::min(free.w - w, free.h - h);
                    // Strictly less, so a tie keeps the earlier sheet and rectangle, and the
                    // unturned position.
                    if (score < bestScore) {
                        bestScore = score;
                        bestBin = b;
                        bestFree = f;
                        bestTurned = turned;
                        found = true;
                    }
                }
        if (!found) {
            bins.push_back({{{0, 0, roomW, roomH}}});
            bestBin = bins.size() - 1;
            bestFree = 0;
            // The filter above kept only items that fit an empty sheet at least one way, so one
            // that does not fit upright fits turned.
            bestTurned = !(item.w <= roomW && item.h <= roomH);
        }
        Place(bins[bestBin], bestFree, bestTurned ? item.h : item.w, bestTurned ? item.w : item.h);
    }
    return std::int64_t(bins.size());
}
