/*
 * Turns order entries into the text of an order file, either CSV rows or JSON objects one to a
 * line. Both formats go through the same ForEach functions, which pass each column's name and text
 * to a visitor, so names and order are settled in one place. A caller writing CSV settles the
 * design columns first, then gives the same choice to the header and to every line.
 */
#include "orders/OrderFileWriter.h"

#include "orders/CsvField.h"
#include "orders/FormulaGuard.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <string_view>

namespace {

using Json = nlohmann::ordered_json;

// The book's fields in the order they are written: the dates, which import keeps, before the
// total, which import reads past and prices again.
constexpr CustomerField kCustomerColumns[] = {CustomerField::Customer, CustomerField::Phone,  CustomerField::Address,
                                              CustomerField::Note,     CustomerField::Status, CustomerField::Created,
                                              CustomerField::Changed,  CustomerField::Total};

// An absent text and an empty one are written alike.
std::string TextOf(const std::optional<std::string>& text) {
    return text.value_or(std::string());
}

constexpr OrderField kDesignFields[] = {OrderField::Colour, OrderField::Design};

bool IsDesignField(std::size_t field) {
    return OrderField(field) == OrderField::Colour || OrderField(field) == OrderField::Design;
}

bool HasDesignField(const OrderFileEntry& entry) {
    for (const OrderField field : kDesignFields)
        if (!TextOf(entry.order[std::size_t(field)]).empty()) return true;
    return false;
}

template <typename Visit>
void ForEachOrderColumn(const OrderFileEntry& entry, Visit visit) {
    for (std::size_t field = 0; field < kOrderFieldCount; ++field)
        if (!IsDesignField(field)) visit(FieldName(OrderField(field)), TextOf(entry.order[field]));
}

template <typename Visit>
void ForEachCustomerColumn(const OrderFileEntry& entry, Visit visit) {
    for (const CustomerField field : kCustomerColumns)
        visit(CustomerFieldName(field), TextOf(entry.customer[std::size_t(field)]));
}

template <typename Visit>
void ForEachDesignColumn(const OrderFileEntry& entry, Visit visit) {
    for (const OrderField field : kDesignFields) visit(FieldName(field), TextOf(entry.order[std::size_t(field)]));
}

// The header and the rows make the same visits, so their columns line up as long as `design` is
// the same for both. With `names` set the entry's values are ignored, which is why the header can
// pass an empty entry.
std::string CsvRow(const OrderFileEntry& entry, bool names, DesignColumns design) {
    std::string row;
    const auto visit = [&](std::string_view name, const std::string& value) {
        if (!row.empty()) row += ',';
        AppendCsvField(row, names ? std::string(name) : WithFormulaGuard(value), ',');
    };
    ForEachOrderColumn(entry, visit);
    ForEachCustomerColumn(entry, visit);
    if (design == DesignColumns::With) ForEachDesignColumn(entry, visit);
    return row + "\r\n";
}

// The whole text must be a number: "12500" gives 12500, while "125.00" stops at the point and
// gives null, as do an empty text and one too large for 64 bits.
Json TotalValue(const std::string& text) {
    std::int64_t kopecks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), kopecks);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return nullptr;
    return kopecks;
}

std::string JsonLine(const OrderFileEntry& entry) {
    Json object = Json::object();
    const auto visit = [&](std::string_view name, const std::string& value) { object[std::string(name)] = value; };
    ForEachOrderColumn(entry, visit);
    ForEachDesignColumn(entry, [&](std::string_view name, const std::string& value) {
        if (!value.empty()) visit(name, value);
    });
    ForEachCustomerColumn(entry, visit);
    // The visits above stored these two as strings. Assigning to a key already present replaces
    // its value and keeps its place in the ordered object. Any schlegel text but "1", an absent
    // one included, becomes false.
    object[std::string(FieldName(OrderField::Schlegel))] =
        TextOf(entry.order[std::size_t(OrderField::Schlegel)]) == "1";
    object[std::string(CustomerFieldName(CustomerField::Total))] =
        TotalValue(TextOf(entry.customer[std::size_t(CustomerField::Total)]));
    // No indent keeps the object on one line, and line breaks inside texts are escaped. With
    // `replace`, invalid UTF-8 becomes a replacement character; the default handler would throw
    // and stop the export.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace

bool NeedDesignColumns(const std::vector<OrderFileEntry>& entries) {
    for (const OrderFileEntry& entry : entries)
        if (HasDesignField(entry)) return true;
    return false;
}

std::string OrderFileHeader(OrderFileFormat format, DesignColumns design) {
    return format == OrderFileFormat::Csv ? CsvRow({}, true, design) : std::string();
}

std::string OrderFileLine(const OrderFileEntry& entry, OrderFileFormat format, DesignColumns design) {
    return format == OrderFileFormat::Csv ? CsvRow(entry, false, design) : JsonLine(entry);
}
