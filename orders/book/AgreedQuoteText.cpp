#include "orders/book/AgreedQuoteText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Kopecks and quantities are kept as decimal texts: a JSON number is a double, exact only to 2^53.
QJsonValue Whole(std::int64_t value) {
    return QString::number(value);
}

std::optional<std::int64_t> WholeFrom(const QJsonValue& value) {
    bool ok = false;
    const std::int64_t whole = value.toString().toLongLong(&ok);
    return ok ? std::optional(whole) : std::nullopt;
}

QJsonObject LineObject(const QuoteLine& line) {
    return {{"code", QString::fromUtf8(InfoOf(line.code).code.data(), qsizetype(InfoOf(line.code).code.size()))},
            {"name", QString::fromStdString(line.name)},
            {"quantity", Whole(line.quantity)},
            {"price", Whole(line.price)},
            {"sum", Whole(line.sum)}};
}

std::optional<QuoteLine> LineFrom(const QJsonObject& object) {
    const std::optional<PriceCode> code = PriceCodeNamed(object.value("code").toString().toStdString());
    const auto quantity = WholeFrom(object.value("quantity")), price = WholeFrom(object.value("price")),
               sum = WholeFrom(object.value("sum"));
    if (!code || !quantity || !price || !sum) return std::nullopt;
    return QuoteLine{*code, object.value("name").toString().toStdString(), *quantity, *price, *sum};
}

}  // namespace

QString AgreedQuoteText(const AgreedQuote& agreed) {
    const Quote& quote = agreed.quote;
    QJsonArray lines;
    for (const QuoteLine& line : quote.lines) lines.append(LineObject(line));
    const QJsonObject object{{"agreed", Whole(agreed.when.toMSecsSinceEpoch())},
                             {"lines", lines},
                             {"subtotal", Whole(quote.subtotal)},
                             {"markup", Whole(quote.markup)},
                             {"discount", Whole(quote.discount)},
                             {"total", Whole(quote.total)},
                             {"waste_percent", Whole(quote.wastePercent)},
                             {"markup_percent", Whole(quote.markupPercent)},
                             {"discount_percent", Whole(quote.discountPercent)},
                             {"minimum_set", Whole(quote.minimumSet)}};
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

std::optional<AgreedQuote> AgreedQuoteFromText(const QString& text) {
    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
    AgreedQuote agreed;
    const std::pair<const char*, std::int64_t*> sums[] = {{"subtotal", &agreed.quote.subtotal},
                                                          {"markup", &agreed.quote.markup},
                                                          {"discount", &agreed.quote.discount},
                                                          {"total", &agreed.quote.total},
                                                          {"waste_percent", &agreed.quote.wastePercent},
                                                          {"markup_percent", &agreed.quote.markupPercent},
                                                          {"discount_percent", &agreed.quote.discountPercent},
                                                          {"minimum_set", &agreed.quote.minimumSet}};
    for (const auto& [name, value] : sums) {
        const std::optional<std::int64_t> read = WholeFrom(object.value(QLatin1String(name)));
        if (!read) return std::nullopt;
        *value = *read;
    }
    const std::optional<std::int64_t> when = WholeFrom(object.value("agreed"));
    if (!when) return std::nullopt;
    agreed.when = QDateTime::fromMSecsSinceEpoch(*when, Qt::UTC).toLocalTime();
    for (const QJsonValue& line : object.value("lines").toArray()) {
        const std::optional<QuoteLine> read = LineFrom(line.toObject());
        if (!read) return std::nullopt;
        agreed.quote.lines.push_back(*read);
    }
    return agreed;
}
