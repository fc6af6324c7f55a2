#pragma once
// The order book's fields beside an order's in an order file: who it is for, where it stands,
// what its quote came to, and when it was entered and changed. The book writes them when it
// exports orders and reads them back on import, all but the total, which it prices itself; the
// other commands read past them.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Created and Changed are when the order was entered and last saved, as ISO 8601 date and time.
// Paid, Balance, Due and Install are the list's, never the export's: import reads past them.
enum class CustomerField {
    Customer,
    Phone,
    Address,
    Note,
    Status,
    Total,
    Created,
    Changed,
    Paid,
    Balance,
    Due,
    Install
};
inline constexpr std::size_t kCustomerFieldCount = 12;

// UTF-8 texts indexed by CustomerField; nullopt where the file gives none.
using CustomerFieldTexts = std::array<std::optional<std::string>, kCustomerFieldCount>;

// The field a column or key names, in English or Russian, as FieldNamed compares names.
std::optional<CustomerField> CustomerFieldNamed(std::string_view utf8Name);

// "customer", "phone", ...: the column or key the book's export writes.
std::string_view CustomerFieldName(CustomerField field);
