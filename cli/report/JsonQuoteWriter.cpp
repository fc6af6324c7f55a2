// JSON Lines quotes: one object per order, money in whole kopecks.

#include "cli/report/QuoteWriter.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// An exact decimal quantity written as a JSON number: 1.2 metres, not 1.2000000000000002.
Json Quantity(const QuoteLine& line) {
    // Goes through text so that the number is the double nearest to the rounded decimal, which the
    // library prints back in its shortest form. The text needs a decimal point: parse would throw
    // on a comma.
    return Json::parse(DecimalText(line.quantity, QuantityDecimals(InfoOf(line.code).unit)));
}

Json PricedQuantity(const QuoteLine& line, std::int64_t wastePercent) {
    return Json::parse(PricedQuantityText(line, wastePercent, '.'));
}

// The ordered JSON type keeps members as they are inserted, so line and id lead the answer. A line
// number of zero or less is left out.
Json Start(const OrderRecord& order) {
    Json answer = Json::object();
    if (order.line > 0) answer["line"] = order.line;
    answer["id"] = order.id;
    return answer;
}

void Finish(std::string& out, const Json& answer) {
    // An indent of -1 keeps the object on one line, as JSON Lines needs; invalid UTF-8 is
    // replaced, where the default handler would throw.
    out += answer.dump(-1, ' ', false, Json::error_handler_t::replace);
    out += '\n';
}

class JsonQuoteWriter : public QuoteWriter {
public:
    void WriteQuote(std::string& out, const OrderRecord& order, const Quote& quote) override {
        Json answer = Start(order);
        Json lines = Json::array();
        // The library reads a list made up of string-first pairs as an object, so each push adds
        // one object with seven members.
        for (const QuoteLine& line : quote.lines)
            lines.push_back({{"code", PricedCode(line)},
                             {"name", line.name},
                             {"quantity", Quantity(line)},
                             {"priced_quantity", PricedQuantity(line, quote.wastePercent)},
                             {"unit", UnitText(InfoOf(line.code).unit)},
                             {"price_kopecks", line.price},
                             {"sum_kopecks", line.sum}});
        // Since it was created as an array, a quote without lines gives [] and not null.
        answer["lines"] = std::move(lines);
        answer["subtotal_kopecks"] = quote.subtotal;
        answer["markup_kopecks"] = quote.markup;
        answer["discount_kopecks"] = quote.discount;
        answer["total_kopecks"] = quote.total;
        Finish(out, answer);
    }

    void WriteFailure(std::string& out, const OrderRecord& order, const QuoteFailure& failure) override {
        Json answer = Start(order);
        answer["error"] = failure.english;
        Finish(out, answer);
    }
};

}  // namespace

std::unique_ptr<QuoteWriter> MakeJsonQuoteWriter() {
    return std::make_unique<JsonQuoteWriter>();
}
