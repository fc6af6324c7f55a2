#pragma once
// The rows of a CSV list korvena-plan reads (pieces, remnants, panels, remnant sheets), each field by its
// column's name. Read as order files are (tables/CsvTable.h): a header row naming the columns in any order,
// ',' or ';', quoted fields, UTF-8 or Windows-1251, a byte-order mark, empty lines skipped. Spaces around a
// field are ignored. Every row that cannot be read is noted, so that one run shows all of them, or, in a list that
// leaves its bad rows out, left out as they are.

#include "plan/model/BarPlan.h"
#include "tables/CsvTable.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What a list that leaves its bad rows out says after "FILE:N: why", in English and in Russian.
struct LeftOutWords {
    std::string english;
    std::string russian;
};

class CsvRows {
public:
    // Throws PlanFileError (cli/plan/PlanFiles.h) when the file cannot be read or its header lacks a column
    // of `required`. With `leftOut` a row that cannot be read is left out (LeaveOut) rather than noted, but for
    // a row too long, which may never end.
    CsvRows(const std::string& path, const std::vector<std::string>& required,
            std::optional<LeftOutWords> leftOut = std::nullopt);

    // The next row to use; rows that cannot be read are noted or left out, and passed over.
    bool Next();

    // The row's field, or nothing when the header has no such column.
    std::optional<std::string> Field(const std::string& name) const;

    // The field as a whole number of at most kLongestLength either way, or nothing.
    std::optional<std::int64_t> WholeNumber(const std::string& name) const;

    // "FILE:N" of the row.
    std::string Where() const;
    void Note(const std::string& message);

    // Leaves the row out, as the orders of an order file that fail are: says "FILE:N: why" and the words of
    // `leftOut` on standard error, and keeps it for the plan, which lists it beside the orders that failed.
    void LeaveOut(const std::string& english, const std::string& russian);
    const std::vector<FailedOrder>& LeftOut() const { return leftOutRows_; }

    // Throws PlanFileError with every noted row's message, when there was one.
    void Finish() const;

private:
    void Unreadable(const std::string& english, const std::string& russian);

    std::string path_;
    std::ifstream in_;
    std::optional<CsvTable> table_;
    std::map<std::string, std::size_t> column_;
    CsvTableRow row_;
    std::vector<std::string> messages_;
    std::optional<LeftOutWords> leftOut_;
    std::vector<FailedOrder> leftOutRows_;
};
