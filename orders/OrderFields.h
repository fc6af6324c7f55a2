#pragma once

#include "calc/Order.h"
#include "calc/OrderParams.h"
#include "tables/TextFile.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The fields of an order in an order file, whether CSV columns or JSON Lines keys.
// Colour and Design come last: files written before them have neither, and their columns and keys
// are written only for orders that have them.
enum class OrderField { Id, Profile, Schlegel, Width, Height, Doors, MiddleFrames, Fill, Colour, Design };
inline constexpr std::size_t kOrderFieldCount = 10;

// The field a column or key names: its English or Russian name, singular or plural, or the
// window's label for it; in any case, with '_' or spaces between words, spaces around it ignored.
// nullopt for any other name: order files may carry columns of their own.
std::optional<OrderField> FieldNamed(std::string_view utf8Name);

// A column name or key as names are compared: in Windows-1251, lower case, '_' taken for a space,
// one space between words, a label's closing colon left out. nullopt for a name the code page lacks.
std::optional<std::string> FieldNameKey(std::string_view utf8Name);

// "width", "middle_frames": the column or key the book's export writes.
std::string_view FieldName(OrderField field);

// "width (ширина)", for messages.
std::string FieldTitle(OrderField field);

// "«ширина»", for Russian messages.
std::string RussianFieldTitle(OrderField field);

// Why an order cannot be read: in English for standard error, in Russian for documents and windows.
using OrderError = LineError;

// Required of an order without a design: a design gives the doors, middle frames and fill.
bool IsRequired(OrderField field);

// The doors, middle frames and fill: an order with a design may leave them out or empty.
bool DesignGives(OrderField field);

// A field's value as the order takes it, from the text of a file's cell or key or of a command-line
// option alike, so that both accept the same spellings: a choice's name in any case with spaces around
// it ignored, as its value ("Профиль Н" or "Профиль С" in Windows-1251 for the profile, "0" or "1" for
// the schlegel, the digits for the others); a width or height as the window's size field holds it, in
// Windows-1251 (it is converted to a number later, as the window converts it); the colour and the
// design in Windows-1251 as given (the design is read with the order, against the catalogue). nullopt
// when the text gives no value the field accepts.
std::optional<std::string> FieldValue(OrderField field, std::string_view utf8);

// A field's value from a command-line option, which stands for what the user types in the window:
// as FieldValue, but a width or height keeps the spaces around it, which the window's size field
// keeps too (so "12 " is refused and " 120" is reported as typed). A file's cells are trimmed, as a
// spreadsheet pads them.
std::optional<std::string> TypedFieldValue(OrderField field, std::string_view utf8);

// What a field accepts, for messages in each language: "2, 3, 4 or 5".
struct AcceptedTexts {
    std::string english;
    std::string russian;
};
AcceptedTexts FieldAccepts(OrderField field);

// An order's fields as UTF-8 texts, indexed by OrderField; nullopt where the order gives none.
using OrderFieldTexts = std::array<std::optional<std::string>, kOrderFieldCount>;

// The order the window computes from these texts; size texts convert exactly as the window's
// size fields do. nullopt with `error` set (UTF-8, naming the field and what it accepts) otherwise.
std::optional<TOrderParams> OrderFromFields(const OrderFieldTexts& texts, OrderError& error);

// The same order calculated, with its inputs as the texts give them, its design's materials those
// of `catalogue` (the default materials when not given).
std::optional<CalculatedOrder> CalculatedOrderFromFields(const OrderFieldTexts& texts, OrderError& error);
std::optional<CalculatedOrder> CalculatedOrderFromFields(const OrderFieldTexts& texts, OrderError& error,
                                                         const MaterialCatalogue& catalogue);

// A text shown in a message (see Shown), cut with an ellipsis after `longest` characters.
std::string Shortened(std::string_view utf8, std::size_t longest = 40);
