#pragma once
// Money in whole kopecks and percentages in hundredths, never floating point: a quote must add up
// to the kopeck whatever the sizes, as an accountant checks it by hand.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using Kopecks = std::int64_t;

// Products of sizes, prices and percentages before they are divided back to kopecks.
__extension__ typedef __int128 WideAmount;

inline constexpr std::int64_t kHundredPercent = 10000;  // 100 % in hundredths of a percent

// numerator / denominator (positive) to the nearest whole number, halves up.
WideAmount RoundHalfUp(WideAmount numerator, WideAmount denominator);

// The amount as kopecks; throws QuoteError when it does not fit.
Kopecks CheckedKopecks(WideAmount amount);

// Why a text is not an amount of money or a percentage.
enum class AmountProblem { NotANumber, Negative, TooManyDecimals };

struct ParsedAmount {
    std::int64_t hundredths = 0;  // kopecks, or hundredths of a percent
    std::optional<AmountProblem> problem;
};

// The mark a spreadsheet writes after the number of a currency or a percent cell.
enum class AmountMark { None, Currency, Percent };

// "1 234,56", "1234.5", "15": a decimal comma or point, spaces (also no-break ones) between
// groups of three digits, at most two decimals. With Currency the number may be followed by
// "р.", "руб." or "₽" ("450,00 р.", "1 200 ₽"), with Percent by "%" ("7,5%"). Text is UTF-8.
ParsedAmount ParseHundredths(std::string_view text, AmountMark mark = AmountMark::None);

// "1 234,56": roubles with a decimal comma and a space between thousands, as a Russian reader
// expects a sum written.
std::string RoublesText(Kopecks amount);

// "5", "2,5", "12,75": a percentage without trailing zeros.
std::string PercentText(std::int64_t hundredths);

// "1234.56": the decimal number of `value` units of 10^-digits, without trailing zeros, for files.
std::string DecimalText(std::int64_t value, int digits, char point = '.');
