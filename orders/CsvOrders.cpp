// Orders from CSV: a header row naming the columns, then one order per row.

#include "orders/FormulaGuard.h"
#include "orders/OrderFileFormats.h"
#include "tables/CsvTable.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

// The largest size_t, so an absent column also fails a plain "column < row_.fields.size()" test,
// as Next relies on for the customer fields.
constexpr std::size_t kNoColumn = std::size_t(-1);

OrderError ShortRowError(std::size_t fields, OrderField missing) {
    const std::string count = std::to_string(fields);
    return {"the row ends after " + count + " fields, before the column for " + FieldTitle(missing),
            "строка обрывается: полей в ней " + count + ", столбца " + RussianFieldTitle(missing) + " нет"};
}

// The constructor works out once, from the header, which column gives each field; Next then picks
// a row's cells by those two maps and hands the texts to FinishRecord.
class CsvOrders : public OrderFileReader::Orders {
public:
    CsvOrders(ByteInput& input, bool utf8, const OrderFileContext& context)
        : table_(input, utf8), catalogue_(context.catalogue) {
        // Both maps must be filled before FindColumns runs, since it takes any other value for a
        // column already found and refuses the file.
        columns_.fill(kNoColumn);
        customerColumns_.fill(kNoColumn);
        FindColumns(context.notice);
    }

    bool Next(OrderRecord& record) override {
        if (!table_.Next(row_)) return false;
        StartRecord(record, row_.line);
        if (row_.error) return FailRecord(record, row_.tooLong ? TooLongError() : *row_.error);

        for (std::size_t field = 0; field < kOrderFieldCount; ++field) {
            // texts_ is kept from row to row, so a field without a column must be cleared here or
            // it would show an earlier row's text.
            texts_[field].reset();
            const std::size_t column = columns_[field];
            if (column == kNoColumn) continue;
            // With a field in column 3, a row of 3 fields (0 to 2) fails here, while a row of 4
            // with nothing in the last passes an empty text on.
            if (column >= row_.fields.size())  // a row cut short, not an empty cell
                return FailRecord(record, ShortRowError(row_.fields.size(), OrderField(field)));
            texts_[field] = WithoutFormulaGuard(std::move(row_.fields[column]));  // no other field reads its column
        }
        for (std::size_t field = 0; field < kCustomerFieldCount; ++field) {
            const std::size_t column = customerColumns_[field];
            // Unlike an order field, a customer field beyond the row's end doesn't fail the row;
            // it is just not set.
            if (column < row_.fields.size()) record.customer[field] = WithoutFormulaGuard(row_.fields[column]);
        }
        FinishRecord(record, texts_, catalogue_);
        return true;
    }

    // Settled by the header alone, so it can be asked before the first row is read, and is true
    // even if every design cell turns out empty.
    bool MayGiveDesigns() const override {
        return columns_[std::size_t(OrderField::Colour)] != kNoColumn ||
               columns_[std::size_t(OrderField::Design)] != kNoColumn;
    }

private:
    // Gives up the whole file, not one row, which is why the header's line is the one named.
    [[noreturn]] void Refuse(const std::string& message) {
        throw OrderFileError("line " + std::to_string(table_.headerLine()) + ": " + message);
    }

    // A file without even a header row holds no orders, like one with the header alone.
    void FindColumns(const OrderFileNotice& notice) {
        const std::vector<std::string>& names = table_.columns();
        std::vector<std::string> notUsed;
        for (std::size_t column = 0; column < names.size(); ++column) {
            const std::optional<OrderField> field = FieldNamed(names[column]);
            // A name that both lookups know goes to the order field.
            if (const std::optional<CustomerField> customerField = CustomerFieldNamed(names[column]);
                !field && customerField) {
                // A reference into the map, so that the test for a second column and the store
                // below work on the same slot.
                std::size_t& taken = customerColumns_[std::size_t(*customerField)];
                if (taken != kNoColumn)
                    Refuse("two columns give the " + std::string(CustomerFieldName(*customerField)));
                taken = column;
                continue;
            }
            if (!field) {
                // A column left unnamed is no misspelt field; spreadsheets add such columns.
                if (names[column].find_first_not_of(' ') != std::string::npos) notUsed.push_back(names[column]);
                continue;
            }
            std::size_t& taken = columns_[std::size_t(*field)];
            if (taken != kNoColumn) Refuse("two columns give the " + FieldTitle(*field));
            taken = column;
        }
        if (names.empty()) return;
        std::string missing;
        // Runs after the loop over the names because DesignMayGive needs to know of a design
        // column wherever it stands in the header. The missing fields are gathered so that one
        // message names them all.
        for (std::size_t field = 0; field < kOrderFieldCount; ++field)
            if (columns_[field] == kNoColumn && IsRequired(OrderField(field)) && !DesignMayGive(OrderField(field)))
                missing += (missing.empty() ? "" : ", ") + FieldTitle(OrderField(field));
        if (!missing.empty()) Refuse("the header row has no column for " + missing);
        // Comes last, so a refused file gives no notice of unused columns.
        if (!notUsed.empty()) notice(table_.headerLine(), NotUsedMessage("column", notUsed));
    }

    // A file with a design column may leave out the columns a design gives; its rows without a design
    // are then refused one by one.
    bool DesignMayGive(OrderField field) const {
        return DesignGives(field) && columns_[std::size_t(OrderField::Design)] != kNoColumn;
    }

    CsvTable table_;
    // Held by reference: the catalogue must outlive this reader.
    const MaterialCatalogue& catalogue_;
    // Each entry is an index into row_.fields, or kNoColumn; no two fields share a column, which
    // lets Next move the cells out.
    std::array<std::size_t, kOrderFieldCount> columns_;             // by OrderField
    std::array<std::size_t, kCustomerFieldCount> customerColumns_;  // by CustomerField
    CsvTableRow row_;
    OrderFieldTexts texts_;
};

}  // namespace

// The header is examined during this call, so a refused one throws OrderFileError from here and
// not from Next.
std::unique_ptr<OrderFileReader::Orders> ReadCsvOrders(ByteInput& input, bool utf8, const OrderFileContext& context) {
    return std::make_unique<CsvOrders>(input, utf8, context);
}
