/*
 * Finds the customer field a name stands for, and the name to write for a field, from one table.
 * Both ways use the field's enum value as the row number. Names are compared only after
 * FieldNameKey has folded them.
 */
#include "orders/CustomerFields.h"

#include "orders/OrderFields.h"
#include "platform/Cp1251.h"

namespace {

struct CustomerFieldNames {
    std::string_view name;                   // as the export writes it
    std::array<std::string_view, 4> folded;  // every name taken, as FieldNameKey folds them
};

// The rows must stay in CustomerField's order, and the spellings must be given already folded, or
// they match nothing.
constexpr CustomerFieldNames kNames[kCustomerFieldCount] = {
    {"customer", {"customer", "заказчик"_cp1251, "клиент"_cp1251, "покупатель"_cp1251}},
    {"phone", {"phone", "телефон"_cp1251, "тел."_cp1251}},
    {"address", {"address", "адрес"_cp1251}},
    {"note", {"note", "примечание"_cp1251, "комментарий"_cp1251}},
    {"status", {"status", "статус"_cp1251}},
    {"total_kopecks", {"total kopecks"}},
    {"created", {"created"}},
    {"changed", {"changed"}},
    {"paid_kopecks", {"paid kopecks"}},
    {"balance_kopecks", {"balance kopecks"}},
    {"due", {"due"}},
    {"install", {"install"}},
};

}  // namespace

std::optional<CustomerField> CustomerFieldNamed(std::string_view utf8Name) {
    const std::optional<std::string> key = FieldNameKey(utf8Name);
    if (!key) return std::nullopt;
    // Rows with fewer than four spellings end in empty ones, which are skipped.
    for (std::size_t field = 0; field < kCustomerFieldCount; ++field)
        for (const std::string_view name : kNames[field].folded)
            if (!name.empty() && name == *key) return CustomerField(field);
    return std::nullopt;
}

std::string_view CustomerFieldName(CustomerField field) {
    return kNames[std::size_t(field)].name;
}
