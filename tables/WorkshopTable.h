#pragma once
// A table a workshop keeps of its own things (its materials, its prices) in a spreadsheet: a CSV table
// whose header row names the columns the reader knows, rows with '#' first being comments, and every
// field trimmed. What the columns mean, and which are needed, is the reader's; a table that cannot be
// read is refused as "FILE:N: message", which the reader throws as its own error.

#include "tables/CsvTable.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Why the table cannot be read, with where: "FILE:N: message", or "FILE: message" for the whole file.
class WorkshopTableError : public std::runtime_error {
public:
    WorkshopTableError(const std::string& english, std::string russian)
        : std::runtime_error(english), russian_(std::move(russian)) {}

    const std::string& russian() const { return russian_; }

private:
    std::string russian_;
};

// The text without the spaces and tabs at its ends, as a workshop's table reads each field.
std::string TrimmedText(const std::string& text);

class WorkshopTable {
public:
    // Reads the header row of `in`, whose encoding is told from its bytes; `fileName` is the file's name
    // in messages. Throws WorkshopTableError.
    WorkshopTable(std::istream& in, const std::string& fileName);

    // Whether the file has a header row (a file of no rows at all has none).
    bool hasHeader() const { return !table_.columns().empty(); }
    std::int64_t headerLine() const { return table_.headerLine(); }

    // Finds the reader's columns, 0 to `columnCount` - 1, by the header's names, trimmed, which
    // `columnNamed` knows (or nullopt); a column the header does not name is absent. Throws
    // WorkshopTableError for two columns of the header that name the same one.
    void NameColumns(std::size_t columnCount,
                     const std::function<std::optional<std::size_t>(const std::string&)>& columnNamed);
    bool HasColumn(std::size_t column) const { return column < columns_.size() && columns_[column] != kAbsent; }

    // Steps to the next row that is neither blank nor a comment; false at the end. Throws
    // WorkshopTableError for a row that cannot be read.
    bool Next();
    std::int64_t line() const { return row_.line; }
    // The row's field of the column, trimmed; empty when the column is absent or the row is shorter.
    std::string Field(std::size_t column) const;

    // "FILE:N: ", which starts a message about line N.
    std::string Where(std::int64_t line) const;

private:
    static constexpr std::size_t kAbsent = std::size_t(-1);

    [[noreturn]] void Refuse(std::int64_t line, const std::string& english, const std::string& russian) const;

    std::string fileName_;
    CsvTable table_;
    CsvTableRow row_;
    std::vector<std::size_t> columns_;  // the header's column of each of the reader's, or kAbsent
};
