// Orders from CSV: a header row naming the columns, then one order per row.

#include "orders/CsvReader.h"
#include "orders/FormulaGuard.h"
#include "orders/OrderFileFormats.h"
#include "orders/Utf8Check.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr std::size_t kNoColumn = std::size_t(-1);

bool IsEmptyRow(const CsvRecord& record) {
    if (record.tooLong || record.openQuoteLine != 0) return false;
    for (const std::string& field : record.fields)
        if (!field.empty()) return false;
    return true;
}

bool IsUtf8Row(const CsvRecord& record) {
    return std::all_of(record.fields.begin(), record.fields.end(),
                       [](const std::string& field) { return IsUtf8(field); });
}

// A quote left open takes the rest of the file into its field, so the orders after it are lost:
// the message says where it opened and how much went unread.
OrderError OpenQuoteError(const CsvRecord& record) {
    const std::int64_t unread = record.lastLine - record.line + 1;
    const std::string first = std::to_string(record.line), last = std::to_string(record.lastLine);
    const std::string opened = std::to_string(record.openQuoteLine);
    const std::string lines =
        unread == 1 ? "line " + first + " was" : std::to_string(unread) + " lines, " + first + " to " + last + ", were";
    const std::string russianLines =
        unread == 1 ? "не прочитана строка " + first : "не прочитаны строки с " + first + " по " + last;
    return {"the quote opened on line " + opened + " is not closed before the file ends: " + lines + " not read",
            "кавычка, открытая в строке " + opened + ", не закрыта до конца файла: " + russianLines};
}

OrderError ShortRowError(std::size_t fields, OrderField missing) {
    const std::string count = std::to_string(fields);
    return {"the row ends after " + count + " fields, before the column for " + FieldTitle(missing),
            "строка обрывается: полей в ней " + count + ", столбца " + RussianFieldTitle(missing) + " нет"};
}

class CsvOrders : public OrderFileReader::Orders {
public:
    CsvOrders(ByteInput& input, bool utf8, const OrderFileNotice& notice)
        : reader_(input, kLongestRecord), utf8_(utf8) {
        columns_.fill(kNoColumn);
        customerColumns_.fill(kNoColumn);
        ReadHeader(notice);
    }

    bool Next(OrderRecord& record) override {
        do {
            if (!reader_.Next(row_)) return false;
        } while (IsEmptyRow(row_));
        StartRecord(record, row_.line);
        if (row_.openQuoteLine != 0) return FailRecord(record, OpenQuoteError(row_));
        if (row_.tooLong) return FailRecord(record, TooLongError());
        if (utf8_ && !IsUtf8Row(row_)) return FailRecord(record, NotUtf8Error("row"));

        for (std::size_t field = 0; field < kOrderFieldCount; ++field) {
            texts_[field].reset();
            const std::size_t column = columns_[field];
            if (column == kNoColumn) continue;
            if (column >= row_.fields.size())  // a row cut short, not an empty cell
                return FailRecord(record, ShortRowError(row_.fields.size(), OrderField(field)));
            texts_[field] = DecodedText(WithoutFormulaGuard(row_.fields[column]), utf8_);
        }
        for (std::size_t field = 0; field < kCustomerFieldCount; ++field) {
            const std::size_t column = customerColumns_[field];
            if (column < row_.fields.size())
                record.customer[field] = DecodedText(WithoutFormulaGuard(row_.fields[column]), utf8_);
        }
        FinishRecord(record, texts_);
        return true;
    }

private:
    [[noreturn]] void Refuse(const std::string& message) {
        throw OrderFileError("line " + std::to_string(row_.line) + ": " + message);
    }

    // A file without even a header row holds no orders, like one with the header alone.
    void ReadHeader(const OrderFileNotice& notice) {
        do {
            if (!reader_.Next(row_)) return;
        } while (IsEmptyRow(row_));
        if (row_.tooLong) Refuse("the header row is longer than 1 MiB");
        if (row_.openQuoteLine != 0)
            Refuse("the quote opened on line " + std::to_string(row_.openQuoteLine) +
                   " is not closed before the file ends");

        std::vector<std::string> notUsed;
        for (std::size_t column = 0; column < row_.fields.size(); ++column) {
            const std::optional<std::string> name = DecodedText(row_.fields[column], utf8_);
            if (!name) Refuse(NotUtf8Message("header row"));
            const std::optional<OrderField> field = FieldNamed(*name);
            if (const std::optional<CustomerField> customerField = CustomerFieldNamed(*name); !field && customerField) {
                std::size_t& taken = customerColumns_[std::size_t(*customerField)];
                if (taken != kNoColumn)
                    Refuse("two columns give the " + std::string(CustomerFieldName(*customerField)));
                taken = column;
                continue;
            }
            if (!field) {
                // A column left unnamed is no misspelt field; spreadsheets add such columns.
                if (name->find_first_not_of(' ') != std::string::npos) notUsed.push_back(*name);
                continue;
            }
            std::size_t& taken = columns_[std::size_t(*field)];
            if (taken != kNoColumn) Refuse("two columns give the " + FieldTitle(*field));
            taken = column;
        }
        std::string missing;
        for (std::size_t field = 0; field < kOrderFieldCount; ++field)
            if (columns_[field] == kNoColumn && IsRequired(OrderField(field)))
                missing += (missing.empty() ? "" : ", ") + FieldTitle(OrderField(field));
        if (!missing.empty()) Refuse("the header row has no column for " + missing);
        if (!notUsed.empty()) notice(row_.line, NotUsedMessage("column", notUsed));
    }

    CsvReader reader_;
    bool utf8_;
    std::array<std::size_t, kOrderFieldCount> columns_;             // by OrderField
    std::array<std::size_t, kCustomerFieldCount> customerColumns_;  // by CustomerField
    CsvRecord row_;
    OrderFieldTexts texts_;
};

}  // namespace

std::unique_ptr<OrderFileReader::Orders> ReadCsvOrders(ByteInput& input, bool utf8, const OrderFileNotice& notice) {
    return std::make_unique<CsvOrders>(input, utf8, notice);
}
