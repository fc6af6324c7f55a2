/*
 * Reads a CSV table row by row and turns failures into WorkshopTableError with the place in front.
 * The constructor reads the header through CsvTable, and NameColumns then maps the reader's column
 * numbers to the header's positions. Next fills one shared row, skipping blank and comment rows,
 * and Field looks into that row through the map. So NameColumns has to run before Field can find
 * anything, and each Next replaces the fields of the row before.
 */
#include "tables/WorkshopTable.h"

#include "tables/TextFile.h"

#include <algorithm>

namespace {

bool IsBlankOrComment(const CsvTableRow& row) {
    // A broken row is never skipped, so that Next stops at it and refuses it.
    if (row.error) return false;
    if (!row.fields.empty() && TrimmedText(row.fields.front()).starts_with('#')) return true;
    return std::all_of(row.fields.begin(), row.fields.end(),
                       [](const std::string& field) { return TrimmedText(field).empty(); });
}

// "line N: message", as the table refuses a file, to "FILE:N: message".
WorkshopTableError FileError(const std::string& fileName, const std::string& message) {
    std::string where = fileName + ": ";
    std::string rest = message;
    if (message.starts_with("line ")) {
        const std::size_t colon = message.find(": ");
        where = fileName + ":" + message.substr(5, colon - 5) + ": ";
        rest = message.substr(colon + 2);
    }
    return WorkshopTableError(where + rest, where + "файл не читается: " + rest);
}

}  // namespace

std::string TrimmedText(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

WorkshopTable::WorkshopTable(std::istream& in, const std::string& fileName) try
    : fileName_(fileName), table_(in, InputEncoding::Detect) {
} catch (const TextFileError& error) {  // the bytes or the header row cannot be read
    // The members are already destroyed when a constructor's handler runs, so it takes the
    // parameter and not fileName_.
    throw FileError(fileName, error.what());
}

void WorkshopTable::NameColumns(std::size_t columnCount,
                                const std::function<std::optional<std::size_t>(const std::string&)>& columnNamed) {
    columns_.assign(columnCount, kAbsent);
    const std::vector<std::string>& names = table_.columns();
    for (std::size_t column = 0; column < names.size(); ++column)
        if (const std::optional<std::size_t> named = columnNamed(TrimmedText(names[column]))) {
            // The number from `columnNamed` is used as an index unchecked, so it must be below
            // `columnCount`.
            if (columns_[*named] != kAbsent)
                Refuse(headerLine(), "two columns are named '" + names[column] + "'",
                       "два столбца названы «" + names[column] + "»");
            columns_[*named] = column;
        }
}

bool WorkshopTable::Next() {
    try {
        do {
            if (!table_.Next(row_)) return false;
        } while (IsBlankOrComment(row_));
    } catch (const TextFileError& error) {
        throw FileError(fileName_, error.what());
    }
    if (row_.error) Refuse(row_.line, row_.error->english, row_.error->russian);
    for (std::string& field : row_.fields) field = TrimmedText(field);
    return true;
}

std::string WorkshopTable::Field(std::size_t column) const {
    const std::size_t at = HasColumn(column) ? columns_[column] : kAbsent;
    // kAbsent is the largest size_t, so this one comparison covers absent columns and short rows
    // alike.
    return at < row_.fields.size() ? row_.fields[at] : std::string();
}

std::string WorkshopTable::Where(std::int64_t line) const {
    return fileName_ + ":" + std::to_string(line) + ": ";
}

void WorkshopTable::Refuse(std::int64_t line, const std::string& english, const std::string& russian) const {
    throw WorkshopTableError(Where(line) + english, Where(line) + russian);
}
