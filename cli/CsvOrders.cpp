// Orders from CSV: a header row naming the columns, then one order per row.

#include "cli/CsvReader.h"
#include "cli/OrderFileFormats.h"

#include <array>
#include <vector>

namespace {

// Marks a field without a column; 0 cannot serve, being the first column's index.
constexpr std::size_t kNoColumn = std::size_t(-1);

// True for a blank line and for a row of nothing but separators, such as ",,,".
bool IsEmptyRow(const CsvRecord& record) {
    // A row with either fault counts as not empty whatever its fields hold, so it is reported
    // instead of skipped.
    if (record.tooLong || record.unterminatedQuote) return false;
    for (const std::string& field : record.fields)
        if (!field.empty()) return false;
    return true;
}

// The constructor reads the header once and records which column feeds each field; Next then looks
// cells up through that table, so the columns may stand in any order.
class CsvOrders : public OrderFileReader::Orders {
public:
    CsvOrders(ByteInput& input, bool utf8) : reader_(input, kLongestRecord), utf8_(utf8) {
        columns_.fill(kNoColumn);
        ReadHeader();
    }

    bool Next(OrderRecord& record) override {
        do {
            if (!reader_.Next(row_)) return false;
        } while (IsEmptyRow(row_));
        StartRecord(record, row_.line);
        if (row_.tooLong) return FailRecord(record, TooLongMessage());
        if (row_.unterminatedQuote) return FailRecord(record, "a quoted field is not closed before the file ends");

        for (std::size_t field = 0; field < kOrderFieldCount; ++field) {
            texts_[field].reset();
            const std::size_t column = columns_[field];
            // Once a header has been accepted, only an optional field can lack a column; its text
            // stays nullopt.
            if (column == kNoColumn) continue;
            // With the width in column 5, counted from 0, a row of 5 fields fails here. A row
            // lacking just trailing columns that feed no field passes.
            if (column >= row_.fields.size())  // a row cut short, not an empty cell
                return FailRecord(record, "the row ends after " + std::to_string(row_.fields.size()) +
                                              " fields, before the column for " + FieldTitle(OrderField(field)));
            texts_[field] = DecodedText(row_.fields[column], utf8_);
            if (!texts_[field]) return FailRecord(record, "the row is not valid UTF-8");
        }
        FinishRecord(record, texts_);
        return true;
    }

private:
    // Ends the whole file with an exception, where FailRecord marks a single row: without a sound
    // header no row can be matched to fields.
    [[noreturn]] void Refuse(const std::string& message) {
        throw OrderFileError("line " + std::to_string(row_.line) + ": " + message);
    }

    // A file without even a header row holds no orders, like one with the header alone.
    void ReadHeader() {
        do {
            if (!reader_.Next(row_)) return;
        } while (IsEmptyRow(row_));
        if (row_.tooLong) Refuse("the header row is longer than 1 MiB");
        if (row_.unterminatedQuote) Refuse("a quoted column name is not closed before the file ends");

        for (std::size_t column = 0; column < row_.fields.size(); ++column) {
            const std::optional<std::string> name = DecodedText(row_.fields[column], utf8_);
            if (!name) Refuse("the header row is not valid UTF-8");
            const std::optional<OrderField> field = FieldNamed(*name);
            // Unknown names are ignored, so a file may carry extra columns.
            if (!field) continue;
            // Duplicates are found by field, not by spelling: two different names that FieldNamed
            // maps to one field clash too.
            std::size_t& taken = columns_[std::size_t(*field)];
            if (taken != kNoColumn) Refuse("two columns give the " + FieldTitle(*field));
            taken = column;
        }
        // Collects all missing required fields first, so that one message names them together.
        std::string missing;
        for (std::size_t field = 0; field < kOrderFieldCount; ++field)
            if (columns_[field] == kNoColumn && IsRequired(OrderField(field)))
                missing += (missing.empty() ? "" : ", ") + FieldTitle(OrderField(field));
        if (!missing.empty()) Refuse("the header row has no column for " + missing);
    }

    CsvReader reader_;
    bool utf8_;
    std::array<std::size_t, kOrderFieldCount> columns_;  // by OrderField
    // Holds the header row while the constructor runs, then the current order's row; Refuse takes
    // its line number from here.
    CsvRecord row_;
    OrderFieldTexts texts_;
};

}  // namespace

std::unique_ptr<OrderFileReader::Orders> ReadCsvOrders(ByteInput& input, bool utf8) {
    return std::make_unique<CsvOrders>(input, utf8);
}
