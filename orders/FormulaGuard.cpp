#include "orders/FormulaGuard.h"

namespace {

// Apostrophes before the formula sign are counted, so that a text that already begins with one is
// told apart from a guarded one.
bool StartsLikeFormula(std::string_view text) {
    const std::size_t sign = text.find_first_not_of('\'');
    return sign != std::string_view::npos && std::string_view("=+-@").find(text[sign]) != std::string_view::npos;
}

// "+7 (912) 345-67-89": a phone number as people write it, which no spreadsheet can run as anything
// but arithmetic on digits; the apostrophe would only spoil it for the reader.
bool PhoneLike(std::string_view text) {
    if (!text.starts_with('+')) return false;
    int digits = 0;
    for (const char c : text.substr(1)) {
        if (c >= '0' && c <= '9') ++digits;
        else if (std::string_view(" ()-").find(c) == std::string_view::npos) return false;
    }
    return digits >= 7;
}

}  // namespace

std::string WithFormulaGuard(std::string_view text) {
    if (StartsLikeFormula(text) && !PhoneLike(text)) return "'" + std::string(text);
    return std::string(text);
}

std::string WithoutFormulaGuard(std::string text) {
    if (text.starts_with('\'') && StartsLikeFormula(text)) text.erase(0, 1);
    return text;
}
