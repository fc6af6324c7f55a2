// CSV quotes: a row per line of each quote, then rows for its subtotal, markup, discount and
// total; a failed order is one row with its error.

#include "cli/report/CsvFields.h"
#include "cli/report/QuoteWriter.h"
#include "orders/FormulaGuard.h"

namespace {

// priced_quantity came later than the rest: last, so that the others keep their places.
constexpr std::string_view kColumns[] = {"line",          "id",          "code",  "name",           "quantity", "unit",
                                         "price_kopecks", "sum_kopecks", "error", "priced_quantity"};

// Keeps ten fields in each row, in the order of kColumns, because a reader finds a value by its
// place. Every row begins with Start and ends with EndRow; a column that doesn't apply is written
// as an empty field, never left out. Adding a column means revising the Empty counts below as
// well.
class CsvQuoteWriter : public QuoteWriter {
public:
    explicit CsvQuoteWriter(bool spreadsheet) : csv_(spreadsheet) {}

    void WriteStart(std::string& out) override { csv_.Header(out, kColumns); }

    void WriteQuote(std::string& out, const OrderRecord& order, const Quote& quote) override {
        for (const QuoteLine& line : quote.lines) {
            const PriceUnit unit = InfoOf(line.code).unit;
            Start(out, order);
            Field(out, PricedCode(line));
            // Names, order ids and error texts go through WithFormulaGuard; codes, units and
            // figures are written as they are.
            Field(out, WithFormulaGuard(line.name));
            // The unit decides how many decimals are shown. The decimal mark is a comma in
            // spreadsheet mode and a point otherwise, the same choice as for the priced quantity
            // below.
            Field(out, DecimalText(line.quantity, QuantityDecimals(unit), csv_.spreadsheet() ? ',' : '.'));
            Field(out, UnitText(unit));
            Field(out, std::to_string(line.price));
            Field(out, std::to_string(line.sum));
            // The empty error field holds its place, so that the priced quantity lands in the
            // tenth column and not the ninth.
            Field(out, "");
            Field(out, PricedQuantityText(line, quote.wastePercent, csv_.spreadsheet() ? ',' : '.'));
            EndRow(out);
        }
        const std::pair<std::string_view, Kopecks> totals[] = {{"subtotal", quote.subtotal},
                                                               {"markup", quote.markup},
                                                               {"discount", quote.discount},
                                                               {"total", quote.total}};
        for (const auto& [code, sum] : totals) {
            Start(out, order);
            Field(out, code);
            // The count adds up as 2 fields from Start, the code, 4 empty, the sum and 2 empty:
            // 10.
            csv_.Empty(out, 4);  // name, quantity, unit, price
            Field(out, std::to_string(sum));
            csv_.Empty(out, 2);  // error, priced quantity
            EndRow(out);
        }
    }

    void WriteFailure(std::string& out, const OrderRecord& order, const QuoteFailure& failure) override {
        Start(out, order);
        // Here it is 2 from Start, 6 empty, the error and an empty priced quantity: 10 again.
        csv_.Empty(out, 6);  // code to sum
        Field(out, WithFormulaGuard(failure.english));
        Field(out, "");
        EndRow(out);
    }

private:
    void Start(std::string& out, const OrderRecord& order) const {
        // A line number of zero or less gives an empty field, which keeps the id in the second
        // column.
        Field(out, order.line > 0 ? std::to_string(order.line) : std::string());
        Field(out, WithFormulaGuard(order.id));
    }

    void Field(std::string& out, std::string_view text) const { csv_.Field(out, text); }
    static void EndRow(std::string& out) { CsvFields::EndRow(out); }

    CsvFields csv_;
};

}  // namespace

std::unique_ptr<QuoteWriter> MakeCsvQuoteWriter(bool spreadsheet) {
    return std::make_unique<CsvQuoteWriter>(spreadsheet);
}
