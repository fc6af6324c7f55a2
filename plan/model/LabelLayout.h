#pragma once
// The paper the piece labels go on, as korvena-report and korvena-plan are told it. Header only, so that the
// command line reads it in a build without the plan's model.

#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

// The labels' paper, in millimetres.
struct LabelLayout {
    double width = 58;  // of one label
    double height = 40;
    int columns = 0;  // labels across an A4 sheet; 0: a roll, one label a page
    int rows = 0;
};

namespace label_layout {

// A whole number of 1 to 4 digits.
inline std::optional<int> SmallNumber(std::string_view text) {
    if (text.empty() || text.size() > 4) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// "AxB" as two numbers.
inline std::optional<std::pair<int, int>> Pair(std::string_view text) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    const std::optional<int> first = SmallNumber(text.substr(0, x)), second = SmallNumber(text.substr(x + 1));
    if (!first || !second) return std::nullopt;
    return std::pair{*first, *second};
}

inline bool Fits(const LabelLayout& layout) {
    if (layout.width < 20 || layout.height < 15) return false;
    if (layout.columns > 0) return layout.columns * layout.width <= 210 && layout.rows * layout.height <= 297;
    return layout.width <= 210 && layout.height <= 297;
}

}  // namespace label_layout

// A layout as the label-size option names it: "58x40" (any WxH in mm, a roll), "a4-3x8" (A4 sheets of 3 × 8 labels
// of 70 × 37), or "a4-CxR" (C × R labels sharing the sheet). nullopt for anything else, or a size that does not fit:
// a label from 20 × 15 to 210 × 297 mm.
inline std::optional<LabelLayout> LabelLayoutNamed(std::string_view name) {
    using namespace label_layout;
    LabelLayout layout;
    if (name.starts_with("a4-") || name.starts_with("A4-")) {
        const auto grid = Pair(name.substr(3));
        if (!grid || grid->first < 1 || grid->second < 1) return std::nullopt;
        layout.columns = grid->first;
        layout.rows = grid->second;
        // The common sheet's labels; another grid shares the sheet evenly.
        if (layout.columns == 3 && layout.rows == 8) layout.width = 70, layout.height = 37;
        else layout.width = std::floor(210.0 / layout.columns), layout.height = std::floor(297.0 / layout.rows);
    } else {
        const auto size = Pair(name);
        if (!size) return std::nullopt;
        layout.width = size->first;
        layout.height = size->second;
    }
    if (!Fits(layout)) return std::nullopt;
    return layout;
}
