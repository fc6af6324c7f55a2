#pragma once
// A CSV table whose first row names its columns: an order file, or any other list a workshop keeps in a
// spreadsheet (pieces to cut, remnants, prices). ',' or ';' between fields, quoted fields, UTF-8 or
// Windows-1251 (given, or told from the bytes), a byte-order mark and empty rows skipped, CR LF or LF.
// Every text it gives is UTF-8; what the columns mean is the caller's.

#include "tables/ByteInput.h"
#include "tables/CsvReader.h"
#include "tables/TextFile.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class EncodedInput;

struct CsvTableRow {
    std::int64_t line = 0;            // the line the row starts on
    std::vector<std::string> fields;  // UTF-8, as many as the row has, each as written (not trimmed)
    // Why the row cannot be read: a quote left open to the end of the file, a row longer than
    // kLongestRecord, or bytes that are not UTF-8 in a UTF-8 file. `fields` is empty then.
    std::optional<LineError> error;
    bool tooLong = false;  // `error` is that the row is too long
};

class CsvTable {
public:
    // Reads the header row of a file. Throws TextFileError, its message starting "line N: ", when the
    // file or its header cannot be read. A file without a header row has no columns and no rows.
    CsvTable(std::istream& in, InputEncoding encoding);
    // The same, from bytes another reader opened.
    CsvTable(ByteInput& bytes, bool utf8);
    ~CsvTable();
    CsvTable(const CsvTable&) = delete;
    CsvTable& operator=(const CsvTable&) = delete;

    // The header's names, UTF-8, as written.
    const std::vector<std::string>& columns() const { return columns_; }
    std::int64_t headerLine() const { return headerLine_; }

    // The next row that is not empty; false at the end of the file. Throws TextFileError when the
    // file cannot be read on.
    bool Next(CsvTableRow& row);

private:
    void ReadHeader();
    bool NextRecord();
    [[noreturn]] void Refuse(const std::string& message) const;

    std::unique_ptr<EncodedInput> input_;  // when the table opened the stream itself
    CsvReader reader_;
    bool utf8_;
    CsvRecord record_;
    std::vector<std::string> columns_;
    std::int64_t headerLine_ = 0;
};
