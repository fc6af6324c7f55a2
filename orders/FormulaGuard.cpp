#include "orders/FormulaGuard.h"

namespace {

// Apostrophes before the formula sign are counted, so that a text that already begins with one is
// told apart from a guarded one.
bool StartsLikeFormula(std::string_view text) {
    const std::size_t sign = text.find_first_not_of('\'');
    return sign != std::string_view::npos && std::string_view("=+-@").find(text[sign]) != std::string_view::npos;
}

}  // namespace

std::string WithFormulaGuard(std::string_view text) {
    if (StartsLikeFormula(text)) return "'" + std::string(text);
    return std::string(text);
}

std::string WithoutFormulaGuard(std::string text) {
    if (text.starts_with('\'') && StartsLikeFormula(text)) text.erase(0, 1);
    return text;
}
