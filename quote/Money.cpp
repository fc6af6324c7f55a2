/*
 * Reads amounts from text into whole hundredths and writes them back, in integer arithmetic
 * throughout. ParseHundredths strips spaces, the mark and the sign, then lets WholeDigits consume
 * the whole part from the front of the same view; whatever remains must be a decimal part or
 * nothing. Rounding and the check for 64 bits serve callers that compute in WideAmount.
 */
#include "quote/Money.h"

#include "quote/QuoteError.h"

#include <limits>
#include <span>

namespace {

constexpr std::int64_t kMostHundredths = 99'999'999'999'999'99;  // a price past this is a typing slip

// Spaces a spreadsheet puts between thousands: a plain space, a no-break space and a narrow one.
std::size_t SpaceLength(std::string_view text) {
    // The result is a length in bytes, as the UTF-8 no-break spaces take two and three; 0 means
    // the text starts with no space.
    if (text.starts_with(' ')) return 1;
    if (text.starts_with("\xC2\xA0")) return 2;
    if (text.starts_with("\xE2\x80\xAF")) return 3;
    return 0;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trimmed(std::string_view text) {
    while (std::size_t length = SpaceLength(text)) text.remove_prefix(length);
    while (true) {
        if (text.ends_with(' ')) text.remove_suffix(1);
        else if (text.ends_with("\xC2\xA0")) text.remove_suffix(2);
        else if (text.ends_with("\xE2\x80\xAF")) text.remove_suffix(3);
        else return text;
    }
}

// The text without the mark at its end, when it ends with one of those the cell may carry.
std::string_view WithoutMark(std::string_view text, AmountMark mark) {
    static constexpr std::string_view kCurrency[] = {"руб.", "р.", "₽"};
    static constexpr std::string_view kPercent[] = {"%"};
    const std::span<const std::string_view> marks = mark == AmountMark::Currency  ? std::span(kCurrency)
                                                    : mark == AmountMark::Percent ? std::span(kPercent)
                                                                                  : std::span<const std::string_view>();
    // At most one mark is removed. The second trim drops the space before it, so "450,00 р."
    // leaves "450,00".
    for (const std::string_view end : marks)
        if (text.ends_with(end)) return Trimmed(text.substr(0, text.size() - end.size()));
    return text;
}

// The whole part: digits, perhaps in groups of three after the first with spaces between.
std::optional<std::string> WholeDigits(std::string_view& text) {
    std::string digits;
    std::size_t group = 0;
    bool grouped = false;
    while (!text.empty()) {
        if (IsDigit(text.front())) {
            digits += text.front();
            ++group;
            text.remove_prefix(1);
            continue;
        }
        const std::size_t space = SpaceLength(text);
        if (space == 0) break;
        // A space closes a group: the first may have one to three digits, later ones exactly
        // three. "1234 567" fails here, and so do two spaces in a row, which leave an empty group.
        if (group == 0 || group > 3 || (grouped && group != 3)) return std::nullopt;
        grouped = true;
        group = 0;
        text.remove_prefix(space);
    }
    // The last group has no space after it to check it, so "12 34" is refused here.
    if (digits.empty() || (grouped && group != 3)) return std::nullopt;
    return digits;
}

std::string GroupedThousands(std::string digits) {
    // Working from the right keeps the positions still to come valid: "1234567" gets a space at 4,
    // then at 1.
    for (std::ptrdiff_t at = std::ptrdiff_t(digits.size()) - 3; at > 0; at -= 3) digits.insert(std::size_t(at), " ");
    return digits;
}

}  // namespace

WideAmount RoundHalfUp(WideAmount numerator, WideAmount denominator) {
    // Adding half before a floor division, with both sides doubled to keep the half whole: 5 / 2
    // becomes 12 / 4 = 3, and -5 / 2 becomes -8 / 4 = -2.
    const WideAmount twice = 2 * numerator + denominator;
    const WideAmount doubled = 2 * denominator;
    // Floor division, so that negative amounts round the same way as positive ones.
    WideAmount quotient = twice / doubled;
    // C++ division drops the fraction towards zero, so an inexact negative quotient is one too
    // high: -8 / 5 becomes -11 / 10, which gives -1 and is corrected to -2.
    if (twice % doubled != 0 && twice < 0) --quotient;
    return quotient;
}

Kopecks CheckedKopecks(WideAmount amount) {
    if (amount > std::numeric_limits<Kopecks>::max() || amount < std::numeric_limits<Kopecks>::min())
        throw QuoteError("the sum is too large to be counted in kopecks", "сумма слишком велика");
    return Kopecks(amount);
}

ParsedAmount ParseHundredths(std::string_view text, AmountMark mark) {
    text = WithoutMark(Trimmed(text), mark);
    bool negative = false;
    if (text.starts_with('-') || text.starts_with('+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::optional<std::string> whole = WholeDigits(text);
    if (!whole) return {0, AmountProblem::NotANumber};
    std::string decimals;
    if (text.starts_with(',') || text.starts_with('.')) {
        text.remove_prefix(1);
        while (!text.empty() && IsDigit(text.front())) {
            decimals += text.front();
            text.remove_prefix(1);
        }
        if (decimals.empty()) return {0, AmountProblem::NotANumber};
    }
    // Tested before the number of decimals, so "1,234x" is reported as no number rather than as
    // too precise.
    if (!text.empty()) return {0, AmountProblem::NotANumber};
    if (decimals.size() > 2) return {0, AmountProblem::TooManyDecimals};

    // Leading zeros do not count towards the limit. Fifteen digits and two decimals make at most
    // 17, so the loop below cannot overflow before the result is compared with the maximum.
    const std::size_t significant = whole->find_first_not_of('0');
    if (significant != std::string::npos && whole->size() - significant > 15) return {0, AmountProblem::NotANumber};
    std::int64_t hundredths = 0;
    // Padding to two decimals makes the digits hundredths: "12,5" is read as 1250.
    for (const char digit : *whole + (decimals + "00").substr(0, 2)) hundredths = hundredths * 10 + (digit - '0');
    if (hundredths > kMostHundredths) return {0, AmountProblem::NotANumber};
    // Comes last, so that only a well-formed amount is called negative; "-0" passes as zero.
    if (negative && hundredths != 0) return {0, AmountProblem::Negative};
    return {hundredths, std::nullopt};
}

std::string RoublesText(Kopecks amount) {
    const bool negative = amount < 0;
    // Negating as unsigned also works for the lowest 64-bit value, whose positive counterpart does
    // not fit the signed type.
    const std::uint64_t magnitude = negative ? 0 - std::uint64_t(amount) : std::uint64_t(amount);
    std::string cents = std::to_string(magnitude % 100);
    if (cents.size() < 2) cents.insert(0, "0");
    return (negative ? "-" : "") + GroupedThousands(std::to_string(magnitude / 100)) + "," + cents;
}

std::string PercentText(std::int64_t hundredths) {
    return DecimalText(hundredths, 2, ',');
}

std::string DecimalText(std::int64_t value, int digits, char point) {
    if (digits <= 0) return std::to_string(value);
    const bool negative = value < 0;
    const std::uint64_t magnitude = negative ? 0 - std::uint64_t(value) : std::uint64_t(value);
    // The scale is a 64-bit number, so `digits` may be 19 at most.
    std::uint64_t scale = 1;
    for (int i = 0; i < digits; ++i) scale *= 10;
    std::string fraction = std::to_string(magnitude % scale);
    // Restores the zeros the remainder lost: 1005 with three digits leaves "5", which becomes
    // "005" and gives 1.005.
    fraction.insert(0, std::size_t(digits) - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    std::string text = (negative ? "-" : "") + std::to_string(magnitude / scale);
    if (!fraction.empty()) text += point + fraction;
    return text;
}
