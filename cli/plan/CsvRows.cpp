/*
 * Reads a CSV list row by row and hands out its fields by column name. The constructor opens the
 * file and maps the header's names to positions; after that the caller repeats Next, and the field
 * methods refer to the row it stopped at. Bad rows take one of two ways: they are collected as
 * messages, which Finish throws together at the end, or they are reported at once and kept for the
 * plan. A caller must call Finish after the last row, because Next returns false both at the end
 * of the file and after a reading error.
 */
#include "cli/plan/CsvRows.h"

#include "cli/common/CommandLine.h"
#include "cli/common/Program.h"
#include "cli/plan/PlanFiles.h"
#include "plan/common/PlanLimits.h"

#include <charconv>

namespace {

// Strips spaces and tabs from both ends but leaves those inside; text of blanks alone becomes
// empty.
std::string Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return std::string(text);
}

}  // namespace

CsvRows::CsvRows(const std::string& path, const std::vector<std::string>& required, std::optional<LeftOutWords> leftOut)
    : path_(path), leftOut_(std::move(leftOut)) {
    in_.open(PathFromUtf8(path), std::ios::binary);
    if (!in_) throw PlanFileError(path + ": cannot be read");
    try {
        // The table is optional because it can be built only once the stream is open, and building
        // it may throw.
        table_.emplace(in_, InputEncoding::Detect);
    } catch (const TextFileError& error) {
        throw PlanFileError(path + ": " + error.what());
    }
    if (table_->columns().empty()) throw PlanFileError(path + ": empty file; the header row is missing");
    // Header names are trimmed as fields are, so " length " is found as "length".
    for (std::size_t i = 0; i < table_->columns().size(); ++i) column_.emplace(Trimmed(table_->columns()[i]), i);
    for (const std::string& name : required)
        if (!column_.contains(name))
            throw PlanFileError(path + ":" + std::to_string(table_->headerLine()) + ": the header has no column '" +
                                name + "'");
}

bool CsvRows::Next() {
    try {
        while (table_->Next(row_)) {
            // A row past the longest one kept may never end (a device, an endless pipe); the file is
            // refused for it anyway, so the reading stops there rather than wait for its end.
            if (row_.tooLong) {
                // Noted even when the list leaves bad rows out, so Finish will refuse the file.
                Note(row_.error->english);
                return false;
            }
            if (row_.error) Unreadable(row_.error->english, row_.error->russian);
            else if (row_.fields.size() < column_.size())
                Unreadable(std::to_string(column_.size()) + " fields expected, " + std::to_string(row_.fields.size()) +
                               " found",
                           "полей: ожидалось " + std::to_string(column_.size()) + ", найдено " +
                               std::to_string(row_.fields.size()));
            else return true;
        }
    } catch (const TextFileError& error) {
        // Only the path is named here, without a line. The message makes Finish throw, so rows
        // read before the error do not pass for the whole file.
        messages_.push_back(path_ + ": " + error.what());
    }
    return false;
}

// Valid only after Next has returned true. A missing column gives nothing, while a blank field
// gives an empty string.
std::optional<std::string> CsvRows::Field(const std::string& name) const {
    const auto column = column_.find(name);
    if (column == column_.end()) return std::nullopt;
    return Trimmed(row_.fields[column->second]);
}

std::optional<std::int64_t> CsvRows::WholeNumber(const std::string& name) const {
    const std::string text = Field(name).value_or("");
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "1200" gives 1200, but "1200.5" stops at the point and
    // gives nothing. A missing column and a blank field end the same way, as both arrive here as
    // empty text.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > kLongestLength ||
        value < -kLongestLength)
        return std::nullopt;
    return value;
}

std::string CsvRows::Where() const {
    return path_ + ":" + std::to_string(row_.line);
}

void CsvRows::Note(const std::string& message) {
    messages_.push_back(Where() + ": " + message);
}

void CsvRows::Unreadable(const std::string& english, const std::string& russian) {
    if (leftOut_) LeaveOut(english, russian);
    else Note(english);
}

void CsvRows::LeaveOut(const std::string& english, const std::string& russian) {
    const std::string where = Where() + ": ";
    const std::string message = where + english + leftOut_->english;
    Complain(message);
    // Kept apart from messages_, so a left-out row does not make Finish throw.
    leftOutRows_.push_back({"", message, where + russian + leftOut_->russian});
}

void CsvRows::Finish() const {
    if (!messages_.empty()) throw PlanFileError(messages_);
}
