/*
 * Keeps an agreed quote as compact JSON text and reads it back. Writing appends each key and value
 * to one byte array, so the order of the calls is the order of the keys; reading parses with
 * QJsonDocument and looks keys up by name. Whole numbers travel as decimal strings both ways.
 * Reading is all or nothing: a number or a line that cannot be read gives nullopt for the whole
 * quote.
 */
#include "orders/book/AgreedQuoteText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// toString gives an empty text for a missing key or a value that is not a string, and that fails
// to convert. So "125" in quotes is read, while a bare 125 is refused.
std::optional<std::int64_t> WholeFrom(const QJsonValue& value) {
    bool ok = false;
    const std::int64_t whole = value.toString().toLongLong(&ok);
    return ok ? std::optional(whole) : std::nullopt;
}

std::optional<PriceCode> CodeNamed(const std::string& code) {
    if (code == InfoOf(PriceCode::Hardware).code) return PriceCode::Hardware;
    return PriceCodeNamed(code);
}

// The code and the three numbers are required. A missing name, material or hardware reads as
// empty, which is what AppendLine means by leaving the last two out. The sum is taken as stored,
// not worked out again from price and quantity.
std::optional<QuoteLine> LineFrom(const QJsonObject& object) {
    const std::optional<PriceCode> code = CodeNamed(object.value("code").toString().toStdString());
    const auto quantity = WholeFrom(object.value("quantity")), price = WholeFrom(object.value("price")),
               sum = WholeFrom(object.value("sum"));
    if (!code || !quantity || !price || !sum) return std::nullopt;
    return QuoteLine{*code,
                     object.value("name").toString().toStdString(),
                     *quantity,
                     *price,
                     *sum,
                     object.value("material").toString().toStdString(),
                     object.value("hardware").toString().toStdString()};
}

// A text as a JSON string. One that needs escaping, or holds a surrogate (which the JSON writer
// escapes when it stands alone), is left to QJsonDocument, so that every text comes out as it
// writes it.
void AppendString(QByteArray& json, const QString& text) {
    const bool plain = std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() >= 0x20 && c != u'"' && c != u'\\' && !c.isSurrogate();
    });
    if (plain) {
        json += '"';
        json += text.toUtf8();
        json += '"';
        return;
    }
    // QJsonDocument takes only an array or an object at the top, so the text goes in as an array
    // of one and the brackets are cut off: a"b becomes ["a\"b"], then "a\"b".
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    json += array.mid(1, array.size() - 2);
}

// The key is written unescaped, so it must be plain ASCII without quotes or backslashes.
void AppendKey(QByteArray& json, const char* key) {
    json += '"';
    json += key;
    json += "\":";
}

// Kopecks and quantities are kept as decimal texts: a JSON number is a double, exact only to 2^53.
void AppendWhole(QByteArray& json, const char* key, std::int64_t value, char after = ',') {
    // A price of 12500 comes out as "price":"12500", with the comma. The last key of an object
    // passes '}' as `after`, which closes the object in place of a comma.
    AppendKey(json, key);
    json += '"';
    json += QByteArray::number(qint64(value));
    json += '"';
    json += after;
}

void AppendLine(QByteArray& json, const QuoteLine& line) {
    const std::string_view code = InfoOf(line.code).code;
    json += '{';
    AppendKey(json, "code");
    AppendString(json, QString::fromUtf8(code.data(), qsizetype(code.size())));
    json += ',';
    // Hardware, material and name stand in alphabetical order here; a new key has to go in at its
    // own alphabetical place.
    if (!line.hardware.empty()) {
        AppendKey(json, "hardware");
        AppendString(json, QString::fromStdString(line.hardware));
        json += ',';
    }
    // Only a catalogue's material has one, so that the lines of today's fills are kept as before.
    if (!line.material.empty()) {
        AppendKey(json, "material");
        AppendString(json, QString::fromStdString(line.material));
        json += ',';
    }
    AppendKey(json, "name");
    AppendString(json, QString::fromStdString(line.name));
    json += ',';
    AppendWhole(json, "price", line.price);
    AppendWhole(json, "quantity", line.quantity);
    AppendWhole(json, "sum", line.sum, '}');
}

}  // namespace

// The text is written by hand, as QJsonDocument writes it compact (keys in alphabetical order):
// building a QJsonObject for each order took most of an import's time.
QString AgreedQuoteText(const AgreedQuote& agreed) {
    const Quote& quote = agreed.quote;
    QByteArray json;
    // Only an estimate to spare reallocations: three lines reserve 256 + 480 = 736 bytes, and
    // longer texts still grow the array.
    json.reserve(256 + 160 * qsizetype(quote.lines.size()));
    json += '{';
    // The moment is kept as milliseconds since the epoch, so it does not depend on the time zone
    // of the machine that saved it.
    AppendWhole(json, "agreed", agreed.when.toMSecsSinceEpoch());
    AppendWhole(json, "discount", quote.discount);
    AppendWhole(json, "discount_percent", quote.discountPercent);
    json += "\"lines\":[";
    for (std::size_t i = 0; i < quote.lines.size(); ++i) {
        if (i > 0) json += ',';
        AppendLine(json, quote.lines[i]);
    }
    json += "],";
    AppendWhole(json, "markup", quote.markup);
    AppendWhole(json, "markup_percent", quote.markupPercent);
    AppendWhole(json, "minimum_set", quote.minimumSet);
    AppendWhole(json, "subtotal", quote.subtotal);
    AppendWhole(json, "total", quote.total);
    AppendWhole(json, "waste_percent", quote.wastePercent, '}');
    return QString::fromUtf8(json);
}

std::optional<AgreedQuote> AgreedQuoteFromText(const QString& text) {
    // Text that is not a JSON object gives an empty object here, and the first sum looked up then
    // fails.
    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
    AgreedQuote agreed;
    // The pointers lead into `agreed`, so the loop fills the quote directly. A failure part way
    // returns nullopt, and the half-filled quote is dropped.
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
    // The same moment, shown in the local time of the machine that reads it.
    agreed.when = QDateTime::fromMSecsSinceEpoch(*when, Qt::UTC).toLocalTime();
    // A missing "lines" key reads as an empty array, so such a quote is accepted with no lines.
    for (const QJsonValue& line : object.value("lines").toArray()) {
        const std::optional<QuoteLine> read = LineFrom(line.toObject());
        if (!read) return std::nullopt;
        agreed.quote.lines.push_back(*read);
    }
    return agreed;
}
