#include "cli/plan/PlanFiles.h"

#include "cli/common/CommandLine.h"
#include "orders/CsvTable.h"

#include <charconv>
#include <fstream>
#include <map>
#include <optional>

namespace {

std::string Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return std::string(text);
}

// A row that cannot be used; the reading goes on to find the others unless `last`.
struct BadRow {
    std::string message;
    bool last = false;
};

// Reads a CSV file row by row, giving each field by its column name, and keeps a message for every
// bad row, so that one run shows all of them.
class CsvRows {
public:
    CsvRows(const std::string& path, const std::vector<std::string>& required) : path_(path) {
        in_.open(PathFromUtf8(path), std::ios::binary);
        if (!in_) throw PlanFileError(path + ": cannot be read");
        try {
            table_.emplace(in_, InputEncoding::Detect);
        } catch (const OrderFileError& error) {
            throw PlanFileError(path + ": " + error.what());
        }
        if (table_->columns().empty()) throw PlanFileError(path + ": empty file; the header row is missing");
        for (std::size_t i = 0; i < table_->columns().size(); ++i) column_.emplace(Trimmed(table_->columns()[i]), i);
        for (const std::string& name : required)
            if (!column_.contains(name))
                throw PlanFileError(path + ":" + std::to_string(table_->headerLine()) + ": the header has no column '" +
                                    name + "'");
    }

    // The next row to use; rows that cannot be read are noted and passed over.
    bool Next() {
        try {
            while (table_->Next(row_)) {
                if (row_.error) Note(row_.error->english);
                else if (row_.fields.size() < column_.size())
                    Note(std::to_string(column_.size()) + " fields expected, " + std::to_string(row_.fields.size()) +
                         " found");
                else return true;
            }
        } catch (const OrderFileError& error) {
            messages_.push_back(path_ + ": " + error.what());
        }
        return false;
    }

    std::optional<std::string> Field(const std::string& name) const {
        const auto column = column_.find(name);
        if (column == column_.end()) return std::nullopt;
        return Trimmed(row_.fields[column->second]);
    }

    // Throws BadRow when the field is no whole number.
    std::int64_t Number(const std::string& name) const {
        const std::string text = *Field(name);
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > kLongestLength ||
            value < -kLongestLength)
            throw BadRow{name + " must be a whole number, not '" + text + "'"};
        return value;
    }

    std::string Where() const { return path_ + ":" + std::to_string(row_.line); }
    void Note(const std::string& message) { messages_.push_back(Where() + ": " + message); }

    // Throws PlanFileError with every bad row's message, when there was one.
    void Finish() const {
        if (!messages_.empty()) throw PlanFileError(messages_);
    }

private:
    std::string path_;
    std::ifstream in_;
    std::optional<CsvTable> table_;
    std::map<std::string, std::size_t> column_;
    CsvTableRow row_;
    std::vector<std::string> messages_;
};

// Adds the pieces of the row; throws BadRow.
void AddPieces(const CsvRows& rows, PiecesFile& file) {
    const std::string kind = *rows.Field("kind");
    const std::int64_t length = rows.Number("length");
    const std::int64_t count = rows.Number("count");
    if (kind.empty()) throw BadRow{"the kind is empty"};
    if (count < 0) throw BadRow{"count must not be negative"};
    if (length <= 0) {
        const std::string where = rows.Where(), mm = std::to_string(length);
        file.refusedLines.push_back({"", where + ": a piece of " + mm + " mm cannot be cut; the line is left out",
                                     where + ": деталь длиной " + mm + " мм отрезать нельзя; строка пропущена"});
        return;
    }
    if (std::int64_t(file.pieces.size()) + count > kMostPlanPieces)
        throw BadRow{"more than " + std::to_string(kMostPlanPieces) + " pieces in all", true};
    const std::string label = rows.Field("label").value_or("");
    for (std::int64_t i = 0; i < count; ++i) file.pieces.push_back({kind, length, label});
}

RemnantStock RemnantOf(const CsvRows& rows) {
    RemnantStock remnant{*rows.Field("kind"), rows.Number("length"), rows.Number("count")};
    if (remnant.length <= 0 || remnant.count < 0)
        throw BadRow{"a remnant needs a length above 0 and a count of 0 or more"};
    return remnant;
}

}  // namespace

PiecesFile ReadPiecesFile(const std::string& path) {
    PiecesFile file;
    CsvRows rows(path, {"kind", "length", "count"});
    while (rows.Next()) {
        try {
            AddPieces(rows, file);
        } catch (const BadRow& bad) {
            rows.Note(bad.message);
            if (bad.last) break;
        }
    }
    rows.Finish();
    return file;
}

std::vector<RemnantStock> ReadOffcutsFile(const std::string& path) {
    std::vector<RemnantStock> remnants;
    CsvRows rows(path, {"kind", "length", "count"});
    while (rows.Next()) {
        try {
            remnants.push_back(RemnantOf(rows));
        } catch (const BadRow& bad) {
            rows.Note(bad.message);
        }
    }
    rows.Finish();
    return remnants;
}
