/*
 * Builds an order table as semicolon-separated UTF-8 text, one string per row. SpreadsheetHeader
 * gives the byte-order mark and headings, SpreadsheetLine gives one order, and both pass their
 * fields through Row for guarding, quoting and the line end. The caller must pass the same
 * `design` to both, or the rows will not match the headings.
 */
#include "orders/book/SpreadsheetOrders.h"

#include "orders/CsvField.h"
#include "orders/FormulaGuard.h"
#include "orders/book/BookOrderFile.h"
#include "orders/book/OrderStatus.h"
#include "platform/Cp1251.h"
#include "quote/Money.h"

#include <string_view>
#include <vector>

namespace {

// Position alone ties a heading to its value: these fifteen stand in the order of the fields in
// SpreadsheetLine, so a column is added or moved in both.
constexpr std::string_view kHeadings[] = {"Номер",      "Дата",   "Заказчик",      "Телефон",        "Адрес",
                                          "Примечание", "Статус", "Профиль",       "Шлегель",        "Ширина",
                                          "Высота",     "Двери",  "Средние рамки", "Заполнение, мм", "Сумма, руб."};

// The formula guard goes on before the CSV quoting, so that any quotes enclose the guarded text.
std::string Row(const std::vector<std::string>& fields) {
    std::string row;
    for (const std::string& text : fields) {
        if (!row.empty()) row += ';';
        AppendCsvField(row, WithFormulaGuard(text), ';');
    }
    return row + "\r\n";
}

}  // namespace

std::string SpreadsheetHeader(bool design) {
    std::vector<std::string> headings(std::begin(kHeadings), std::end(kHeadings));
    if (design) headings.insert(headings.end(), {"Цвет", "Дизайн"});
    // The mark is put on after Row has run, so it is never guarded or quoted as part of the first
    // heading.
    return "\xEF\xBB\xBF" + Row(headings);
}

std::string SpreadsheetLine(const BookOrder& order, bool design) {
    const TOrderInputs& inputs = order.inputs;
    // QString fields turn into UTF-8 by toStdString, while the input texts are CP1251 and need
    // ToUtf8. An order without a total gets an empty cell, not a zero.
    std::vector<std::string> fields{order.number.toStdString(),
                                    order.created.toString(QStringLiteral("dd.MM.yyyy")).toStdString(),
                                    order.customer.toStdString(),
                                    order.phone.toStdString(),
                                    order.address.toStdString(),
                                    order.note.toStdString(),
                                    StatusName(order.status).toStdString(),
                                    ProfileLetter(inputs),
                                    inputs.UseShlegel ? "да" : "нет",
                                    cp1251::ToUtf8(inputs.WidthText),
                                    cp1251::ToUtf8(inputs.HeightText),
                                    cp1251::ToUtf8(inputs.DoorsText),
                                    cp1251::ToUtf8(inputs.MiddleFramesText),
                                    std::to_string(inputs.FillWidth),
                                    order.total ? DecimalText(*order.total, 2, ',') : std::string()};
    if (design) fields.insert(fields.end(), {cp1251::ToUtf8(inputs.ColourText), cp1251::ToUtf8(inputs.DesignText)});
    return Row(fields);
}
