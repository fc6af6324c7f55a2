// Text quotes, as a person reads them: a line per part, then the totals in roubles.

#include "cli/report/QuoteWriter.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";
const std::string kRoubles = " руб.";

class TextQuoteWriter : public QuoteWriter {
public:
    void WriteQuote(std::string& out, const QuotedOrder& order, const Quote& quote) override {
        WriteId(out, order);
        Line(out, "СМЕТА");
        for (const QuoteLine& line : quote.lines) {
            const PriceUnit unit = InfoOf(line.code).unit;
            Line(out, OneLine(line.name) + ": " + PricedQuantityText(line, quote.wastePercent) + " " +
                          std::string(UnitText(unit)) + " × " + RoublesText(line.price) + " = " +
                          RoublesText(line.sum) + kRoubles);
        }
        if (quote.wastePercent > 0) Line(out, "В длине профиля учтён отход " + PercentText(quote.wastePercent) + " %");
        Line(out, "Сумма по позициям: " + RoublesText(quote.subtotal) + kRoubles);
        if (quote.markupPercent > 0)
            Line(out, "Наценка " + PercentText(quote.markupPercent) + " %: " + RoublesText(quote.markup) + kRoubles);
        if (quote.discountPercent > 0)
            Line(out, "Скидка " + PercentText(quote.discountPercent) + " %: " + RoublesText(quote.discount) + kRoubles);
        if (quote.total > quote.subtotal + quote.markup - quote.discount)
            Line(out, "Минимальная стоимость комплекта: " + RoublesText(quote.minimumSet) + kRoubles);
        Line(out, "Итого: " + RoublesText(quote.total) + kRoubles);
        out += kLineEnd;
    }

    void WriteFailure(std::string& out, const QuotedOrder& order, const QuoteFailure& failure) override {
        WriteId(out, order);
        Line(out, "Ошибка: " + OneLine(failure.russian));
        out += kLineEnd;
    }

private:
    static void WriteId(std::string& out, const QuotedOrder& order) {
        if (order.line > 0) Line(out, "Заказ: " + OneLine(order.id));
    }

    static void Line(std::string& out, const std::string& text) {
        out += text;
        out += kLineEnd;
    }

    // A name or id from a file keeps to its line whatever it holds.
    static std::string OneLine(std::string text) {
        for (char& c : text)
            if (static_cast<unsigned char>(c) < 0x20) c = ' ';
        return text;
    }
};

}  // namespace

std::unique_ptr<QuoteWriter> MakeTextQuoteWriter() {
    return std::make_unique<TextQuoteWriter>();
}
