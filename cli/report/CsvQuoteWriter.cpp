// CSV quotes: a row per line of each quote, then rows for its subtotal, markup, discount and
// total; a failed order is one row with its error.

#include "cli/report/QuoteWriter.h"
#include "orders/FormulaGuard.h"

namespace {

constexpr std::string_view kColumns[] = {"line",          "id",          "code", "name", "quantity", "unit",
                                         "price_kopecks", "sum_kopecks", "error"};
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class CsvQuoteWriter : public QuoteWriter {
public:
    explicit CsvQuoteWriter(bool spreadsheet) : spreadsheet_(spreadsheet), separator_(spreadsheet ? ';' : ',') {}

    void WriteStart(std::string& out) override {
        if (spreadsheet_) out += kByteOrderMark;
        for (const std::string_view column : kColumns) Field(out, column);
        EndRow(out);
    }

    void WriteQuote(std::string& out, const QuotedOrder& order, const Quote& quote) override {
        for (const QuoteLine& line : quote.lines) {
            const PriceUnit unit = InfoOf(line.code).unit;
            Start(out, order);
            Field(out, InfoOf(line.code).code);
            Field(out, WithFormulaGuard(line.name));
            Field(out, DecimalText(line.quantity, QuantityDecimals(unit), spreadsheet_ ? ',' : '.'));
            Field(out, UnitText(unit));
            Field(out, std::to_string(line.price));
            Field(out, std::to_string(line.sum));
            Field(out, "");
            EndRow(out);
        }
        const std::pair<std::string_view, Kopecks> totals[] = {{"subtotal", quote.subtotal},
                                                               {"markup", quote.markup},
                                                               {"discount", quote.discount},
                                                               {"total", quote.total}};
        for (const auto& [code, sum] : totals) {
            Start(out, order);
            Field(out, code);
            out.append(4, separator_);  // name, quantity, unit, price
            Field(out, std::to_string(sum));
            Field(out, "");
            EndRow(out);
        }
    }

    void WriteFailure(std::string& out, const QuotedOrder& order, const QuoteFailure& failure) override {
        Start(out, order);
        out.append(6, separator_);  // code to sum
        Field(out, WithFormulaGuard(failure.english));
        EndRow(out);
    }

private:
    void Start(std::string& out, const QuotedOrder& order) const {
        Field(out, order.line > 0 ? std::to_string(order.line) : std::string());
        Field(out, WithFormulaGuard(order.id));
    }

    // Every field is followed by a separator but the row's last, which ends the line instead.
    void Field(std::string& out, std::string_view text) const {
        if (text.find_first_of(std::string{separator_} + "\"\r\n") == std::string_view::npos) {
            out += text;
        } else {
            out += '"';
            for (const char c : text) out += c == '"' ? "\"\"" : std::string_view(&c, 1);
            out += '"';
        }
        out += separator_;
    }

    static void EndRow(std::string& out) { out.back() = '\n'; }

    bool spreadsheet_;
    char separator_;
};

}  // namespace

std::unique_ptr<QuoteWriter> MakeCsvQuoteWriter(bool spreadsheet) {
    return std::make_unique<CsvQuoteWriter>(spreadsheet);
}
