// Text quotes, as a person reads them: a line per part, then the totals in roubles.

#include "cli/report/QuoteWriter.h"
#include "quote/QuoteText.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";

class TextQuoteWriter : public QuoteWriter {
public:
    void WriteQuote(std::string& out, const OrderRecord& order, const Quote& quote) override {
        WriteId(out, order);
        out += QuoteText(quote, kLineEnd);
        out += kLineEnd;
    }

    void WriteFailure(std::string& out, const OrderRecord& order, const QuoteFailure& failure) override {
        WriteId(out, order);
        Line(out, "Ошибка: " + OneLine(failure.russian));
        out += kLineEnd;
    }

private:
    static void WriteId(std::string& out, const OrderRecord& order) {
        if (order.line > 0) Line(out, "Заказ: " + OneLine(order.id));
    }

    static void Line(std::string& out, const std::string& text) {
        out += text;
        out += kLineEnd;
    }

    // A name or id from a file keeps to its line whatever it holds.
    static std::string OneLine(std::string text) {
        // Without the cast, bytes of Cyrillic letters would be negative where char is signed and
        // would turn into spaces too.
        for (char& c : text)
            if (static_cast<unsigned char>(c) < 0x20) c = ' ';
        return text;
    }
};

}  // namespace

std::unique_ptr<QuoteWriter> MakeTextQuoteWriter() {
    return std::make_unique<TextQuoteWriter>();
}
