#pragma once
// Writing the fields of a CSV answer: comma-separated, or for a spreadsheet in a Russian locale
// semicolon-separated after a byte-order mark (such a spreadsheet splits on ';', its decimal point
// being the comma, and takes a file without the mark for Windows-1251).

#include "orders/CsvField.h"

#include <string>
#include <string_view>

class CsvFields {
public:
    explicit CsvFields(bool spreadsheet) : spreadsheet_(spreadsheet), separator_(spreadsheet ? ';' : ',') {}

    bool spreadsheet() const { return spreadsheet_; }

    // The byte-order mark where it is wanted, and the header row.
    template <typename Columns>
    void Header(std::string& out, const Columns& columns) const {
        if (spreadsheet_) out += "\xEF\xBB\xBF";
        for (const std::string_view column : columns) Field(out, column);
        EndRow(out);
    }

    // Every field is followed by a separator but the row's last, which ends the line instead.
    void Field(std::string& out, std::string_view text) const {
        AppendCsvField(out, text, separator_);
        out += separator_;
    }

    void Empty(std::string& out, int count = 1) const { out.append(std::size_t(count), separator_); }

    static void EndRow(std::string& out) { out.back() = '\n'; }

private:
    bool spreadsheet_;
    char separator_;
};
