#pragma once
// The rows of a CSV list korvena-plan reads (pieces, remnants, panels, remnant sheets), each field by its
// column's name. Read as order files are (tables/CsvTable.h): a header row naming the columns in any order,
// ',' or ';', quoted fields, UTF-8 or Windows-1251, a byte-order mark, empty lines skipped. Spaces around a
// field are ignored. Every row that cannot be read is noted, so that one run shows all of them.

#include "tables/CsvTable.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

class CsvRows {
public:
    // Throws PlanFileError (cli/plan/PlanFiles.h) when the file cannot be read or its header lacks a column
    // of `required`.
    CsvRows(const std::string& path, const std::vector<std::string>& required);

    // The next row to use; rows that cannot be read are noted and passed over.
    bool Next();

    // The row's field, or nothing when the header has no such column.
    std::optional<std::string> Field(const std::string& name) const;

    // The field as a whole number of at most kLongestLength either way, or nothing.
    std::optional<std::int64_t> WholeNumber(const std::string& name) const;

    // "FILE:N" of the row.
    std::string Where() const;
    void Note(const std::string& message);

    // Throws PlanFileError with every noted row's message, when there was one.
    void Finish() const;

private:
    std::string path_;
    std::ifstream in_;
    std::optional<CsvTable> table_;
    std::map<std::string, std::size_t> column_;
    CsvTableRow row_;
    std::vector<std::string> messages_;
};
