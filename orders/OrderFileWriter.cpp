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

std::string TextOf(const std::optional<std::string>& text) {
    return text.value_or(std::string());
}

template <typename Visit>
void ForEachColumn(const OrderFileEntry& entry, Visit visit) {
    for (std::size_t field = 0; field < kOrderFieldCount; ++field)
        visit(FieldName(OrderField(field)), TextOf(entry.order[field]));
    for (const CustomerField field : kCustomerColumns)
        visit(CustomerFieldName(field), TextOf(entry.customer[std::size_t(field)]));
}

std::string CsvRow(const OrderFileEntry& entry, bool names) {
    std::string row;
    ForEachColumn(entry, [&](std::string_view name, const std::string& value) {
        if (!row.empty()) row += ',';
        AppendCsvField(row, names ? std::string(name) : WithFormulaGuard(value), ',');
    });
    return row + "\r\n";
}

Json TotalValue(const std::string& text) {
    std::int64_t kopecks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), kopecks);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return nullptr;
    return kopecks;
}

std::string JsonLine(const OrderFileEntry& entry) {
    Json object = Json::object();
    ForEachColumn(entry, [&](std::string_view name, const std::string& value) { object[std::string(name)] = value; });
    object[std::string(FieldName(OrderField::Schlegel))] =
        TextOf(entry.order[std::size_t(OrderField::Schlegel)]) == "1";
    object[std::string(CustomerFieldName(CustomerField::Total))] =
        TotalValue(TextOf(entry.customer[std::size_t(CustomerField::Total)]));
    return object.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace

std::string OrderFileHeader(OrderFileFormat format) {
    return format == OrderFileFormat::Csv ? CsvRow({}, true) : std::string();
}

std::string OrderFileLine(const OrderFileEntry& entry, OrderFileFormat format) {
    return format == OrderFileFormat::Csv ? CsvRow(entry, false) : JsonLine(entry);
}
