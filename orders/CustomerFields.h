#pragma once
// The order book's fields beside an order's in an order file: who it is for and where it stands.
// The book writes them when it exports orders and reads them back on import; the other commands
// read past them.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

enum class CustomerField { Customer, Phone, Address, Note, Status };
inline constexpr std::size_t kCustomerFieldCount = 5;

// UTF-8 texts indexed by CustomerField; nullopt where the file gives none.
using CustomerFieldTexts = std::array<std::optional<std::string>, kCustomerFieldCount>;

// The field a column or key names, in English or Russian, as FieldNamed compares names.
std::optional<CustomerField> CustomerFieldNamed(std::string_view utf8Name);

// "customer", "phone", ...: the column or key the book's export writes.
std::string_view CustomerFieldName(CustomerField field);
