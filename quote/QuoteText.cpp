/*
 * Writes a finished quote as lines of Russian text, using the stored sums without recalculating
 * them. The waste, markup, discount and minimum lines appear only when they had a part in the
 * quote.
 */
#include "quote/QuoteText.h"

namespace {

const std::string kRoubles = " руб.";

// Replaces control characters, line breaks and tabs among them, with spaces. The unsigned cast
// matters: as negative chars, the bytes of Cyrillic letters would also test below 0x20 and be
// blanked.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return text;
}

}  // namespace

std::string QuoteText(const Quote& quote, std::string_view lineEnd) {
    std::string out;
    const auto line = [&](const std::string& text) {
        out += text;
        out += lineEnd;
    };
    line("СМЕТА");
    for (const QuoteLine& part : quote.lines) {
        const PriceUnit unit = InfoOf(part.code).unit;
        line(OneLine(part.name) + ": " + PricedQuantityText(part, quote.wastePercent) + " " +
             std::string(UnitText(unit)) + " × " + RoublesText(part.price) + " = " + RoublesText(part.sum) + kRoubles);
    }
    if (quote.wastePercent > 0) line("В длине профиля учтён отход " + PercentText(quote.wastePercent) + " %");
    line("Сумма по позициям: " + RoublesText(quote.subtotal) + kRoubles);
    if (quote.markupPercent > 0)
        line("Наценка " + PercentText(quote.markupPercent) + " %: " + RoublesText(quote.markup) + kRoubles);
    if (quote.discountPercent > 0)
        line("Скидка " + PercentText(quote.discountPercent) + " %: " + RoublesText(quote.discount) + kRoubles);
    if (MinimumApplied(quote)) line("Минимальная стоимость комплекта: " + RoublesText(quote.minimumSet) + kRoubles);
    line("Итого: " + RoublesText(quote.total) + kRoubles);
    return out;
}
