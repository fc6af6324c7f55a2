#include "cli/orders/BookOutput.h"

#include "calc/DesignError.h"
#include "calc/Order.h"
#include "calc/PriceList.h"
#include "cli/common/OrderJson.h"
#include "cli/orders/PaymentOutput.h"
#include "orders/book/BookOrderFile.h"
#include "orders/book/OrderFillText.h"
#include "orders/book/OrderStatus.h"
#include "orders/book/SpreadsheetOrders.h"
#include "platform/ConvertError.h"
#include "platform/Cp1251.h"
#include "quote/Money.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace {

using Json = nlohmann::ordered_json;

std::string Utf8(const QString& text) {
    return text.toStdString();
}

std::string When(const QDateTime& time) {
    return Utf8(time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

// The order as the window would calculate its stored texts; nullopt when they are none.
std::optional<CalculatedOrder> Calculated(const TOrderInputs& inputs, const MaterialCatalogue& catalogue) {
    try {
        return CalculateOrder(inputs, catalogue);
    } catch (const EConvertError&) {
        return std::nullopt;
    } catch (const DesignError&) {
        return std::nullopt;
    }
}

// The same object as korvena-report --format json gives an order, an order given by its design alone
// included; null when the stored texts are no order the window would calculate.
Json OrderObject(const TOrderInputs& inputs, const MaterialCatalogue& catalogue) {
    std::optional<CalculatedOrder> order = Calculated(inputs, catalogue);
    if (!order) return nullptr;
    order->params.ProfileText = inputs.ProfileText == kProfileS ? kProfileS : kProfileH;  // as ProfileLetter names it
    std::string object;
    AppendOrderObject(object, *order);
    return Json::parse(object);
}

// The indent of -1 keeps the object on one line. The replace handler puts U+FFFD for bytes that
// are not UTF-8, where the default handler would throw and stop the output.
std::string JsonLine(const Json& object) {
    return object.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

Json TotalValue(const BookOrder& order) {
    return order.total ? Json(*order.total) : Json(nullptr);
}

// ", цвет серебро"; nothing for an order of no colour.
std::string ColourNamed(const TOrderInputs& inputs) {
    return inputs.ColourText.empty() ? std::string() : ", цвет " + cp1251::ToUtf8(inputs.ColourText);
}

// ", дизайн mirror | fill_10"; nothing for an order without a design.
std::string DesignNamed(const TOrderInputs& inputs) {
    return inputs.DesignText.empty() ? std::string() : ", дизайн " + cp1251::ToUtf8(inputs.DesignText);
}

// ", дверей 3" as typed; of an order given by its design alone, the doors of its design, or nothing when the
// design cannot be read.
std::string ListedDoors(const TOrderInputs& inputs, const MaterialCatalogue& catalogue) {
    const std::string doors = DoorsListed(inputs, catalogue);
    return doors.empty() && !inputs.DesignText.empty() ? std::string() : ", дверей " + doors;
}

// ", заполнение 4" as ever for an order without a design; its design as typed for one with.
std::string ListedFill(const TOrderInputs& inputs) {
    return inputs.DesignText.empty() ? ", заполнение " + std::to_string(inputs.FillWidth) : DesignNamed(inputs);
}

// The list's CSV (not the export's) ends with the order's money and dates, which import reads past.
bool ListsMoney(ListFormat format, bool exporting) {
    return format == ListFormat::Csv && !exporting;
}

// A CSV row, its line end kept, with `columns` after its last field.
std::string WithMoneyColumns(const std::string& row, const std::string& columns) {
    return row.substr(0, row.size() - 2) + "," + columns + "\r\n";
}

// The list's CSV and JSON Lines are order files, which import reads back.
std::optional<OrderFileFormat> OrderFileFormatOf(ListFormat format) {
    if (format == ListFormat::Csv) return OrderFileFormat::Csv;
    if (format == ListFormat::JsonLines) return OrderFileFormat::JsonLines;
    return std::nullopt;
}

}  // namespace

// Goes through the text one code point at a time and escapes every byte of a control character.
// ESC becomes \x1B, and U+009B, stored as C2 9B, becomes \xC2\x9B. Other valid characters,
// Cyrillic among them, pass unchanged.
std::string ShownOnTerminal(const std::string& utf8) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::optional<cp1251::Utf8Step> step = cp1251::DecodeUtf8(std::string_view(utf8).substr(at));
        // A byte that does not decode counts as a step of one, so the loop always moves on and
        // that byte is escaped alone.
        const std::size_t length = step ? step->length : 1;
        // Besides the range below 0x20, this takes in DEL and the range 0x80 to 0x9F, which some
        // terminals obey as control codes.
        const bool control = !step || step->codePoint < 0x20 || (step->codePoint >= 0x7F && step->codePoint < 0xA0);
        for (std::size_t i = 0; i < length; ++i) {
            // Unsigned, because a plain char may be negative from 0x80 up and would then index
            // outside kHex.
            const auto byte = static_cast<unsigned char>(utf8[at + i]);
            if (control) shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
            else shown += char(byte);
        }
        at += length;
    }
    return shown;
}

std::string ListHeader(ListFormat format, bool exporting, DesignColumns design) {
    if (format == ListFormat::Spreadsheet) return SpreadsheetHeader(design == DesignColumns::With);
    const std::optional<OrderFileFormat> orderFile = OrderFileFormatOf(format);
    if (!orderFile) return std::string();
    const std::string header = OrderFileHeader(*orderFile, design);
    return ListsMoney(format, exporting) ? WithMoneyColumns(header, "paid_kopecks,balance_kopecks,due,install")
                                         : header;
}

bool NeedsDesignColumns(const BookOrder& order, ListFormat format) {
    return (format == ListFormat::Csv || format == ListFormat::Spreadsheet) &&
           (!order.inputs.ColourText.empty() || !order.inputs.DesignText.empty());
}

std::string ListLine(const BookOrder& order, ListFormat format, bool exporting, DesignColumns design,
                     const MaterialCatalogue& catalogue) {
    if (const std::optional<OrderFileFormat> orderFile = OrderFileFormatOf(format)) {
        const std::string line = OrderFileLine(OrderFileEntryOf(order), *orderFile, design);
        if (!ListsMoney(format, exporting)) return line;
        const std::optional<qint64> balance = order.balance();
        return WithMoneyColumns(line, std::to_string(order.paid) + "," +
                                          (balance ? std::to_string(*balance) : std::string()) + "," + DueValue(order) +
                                          "," + InstallValue(order));
    }
    switch (format) {
    case ListFormat::Spreadsheet: return SpreadsheetLine(order, design == DesignColumns::With);
    case ListFormat::Json:
        return JsonLine(Json{{"number", Utf8(order.number)},
                             {"status", Utf8(StatusName(order.status))},
                             {"customer", Utf8(order.customer)},
                             {"phone", Utf8(order.phone)},
                             {"address", Utf8(order.address)},
                             {"note", Utf8(order.note)},
                             {"created", IsoDateTime(order.created)},
                             {"changed", IsoDateTime(order.changed)},
                             {"order", OrderObject(order.inputs, catalogue)},
                             {"total_kopecks", TotalValue(order)},
                             {"paid_kopecks", order.paid},
                             {"balance_kopecks", order.balance() ? Json(*order.balance()) : Json(nullptr)},
                             {"due", order.due ? Json(DueValue(order)) : Json(nullptr)},
                             {"install", order.install ? Json(InstallValue(order)) : Json(nullptr)},
                             {"colour", cp1251::ToUtf8(order.inputs.ColourText)},
                             {"design", cp1251::ToUtf8(order.inputs.DesignText)}});
    case ListFormat::Csv:
    case ListFormat::JsonLines:
    case ListFormat::Text: break;
    }
    const TOrderInputs& inputs = order.inputs;
    const std::string line =
        Utf8(order.number) + "  " + Utf8(order.created.toString(QStringLiteral("dd.MM.yyyy"))) + "  " +
        Utf8(StatusName(order.status)) + "  " + Utf8(order.customer) + "  " + Utf8(order.phone) + "  " +
        cp1251::ToUtf8(inputs.WidthText) + " × " + cp1251::ToUtf8(inputs.HeightText) + ListedDoors(inputs, catalogue) +
        ListedFill(inputs) + ColourNamed(inputs) +
        (order.total ? ", сумма " + RoublesText(*order.total) : std::string()) + ListedMoneyAndDates(order);
    return ShownOnTerminal(line) + "\n";
}

std::string HistoryLine(const StatusChange& change) {
    const std::string from = change.from ? Utf8(StatusName(*change.from)) + " → " : std::string();
    return ShownOnTerminal(When(change.when) + "  " + from + Utf8(StatusName(change.to)) + "  " + Utf8(change.user) +
                           "@" + Utf8(change.host)) +
           "\n";
}

namespace {

// «заказчик «Иванов»»: a customer field, left out when empty.
std::string NamedField(const char* name, const QString& value) {
    return value.isEmpty() ? std::string() : std::string(", ") + name + " «" + Utf8(value) + "»";
}

// ", дверей 3, средних рамок 1, заполнение 4" as ever; of an order with a design only the fields it was given,
// since the design says the rest.
std::string DoorFigures(const TOrderInputs& inputs) {
    const bool design = !inputs.DesignText.empty();
    std::string figures;
    if (!design || !inputs.DoorsText.empty()) figures += ", дверей " + cp1251::ToUtf8(inputs.DoorsText);
    if (!design || !inputs.MiddleFramesText.empty())
        figures += ", средних рамок " + cp1251::ToUtf8(inputs.MiddleFramesText);
    if (!design || inputs.FillWidth != 0) figures += ", заполнение " + std::to_string(inputs.FillWidth);
    return figures;
}

}  // namespace

std::string VersionLine(const OrderVersion& version, int ordinal) {
    const TOrderInputs& inputs = version.inputs;
    const std::string figures = cp1251::ToUtf8(inputs.ProfileText) +
                                (inputs.UseShlegel ? ", шлегель, " : ", без шлегеля, ") +
                                cp1251::ToUtf8(inputs.WidthText) + " × " + cp1251::ToUtf8(inputs.HeightText) +
                                DoorFigures(inputs) + ColourNamed(inputs) + DesignNamed(inputs);
    const std::string customer = NamedField("заказчик", version.customer) + NamedField("телефон", version.phone) +
                                 NamedField("адрес", version.address) + NamedField("примечание", version.note);
    const std::string total = version.total ? ", сумма " + RoublesText(*version.total) : std::string();
    const std::string who =
        version.user.isEmpty() ? std::string() : "  " + Utf8(version.user) + "@" + Utf8(version.host);
    return ShownOnTerminal(When(version.when) + "  версия " + std::to_string(ordinal) + ": " + figures + customer +
                           total + who) +
           "\n";
}
