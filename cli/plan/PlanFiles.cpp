#include "cli/plan/PlanFiles.h"

#include <charconv>
#include <fstream>
#include <map>
#include <optional>

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    return text;
}

std::vector<std::string> Fields(std::string_view line) {
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
        const std::size_t comma = line.find(',', start);
        fields.emplace_back(Trimmed(line.substr(start, comma == std::string_view::npos ? line.npos : comma - start)));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

// Reads a CSV file row by row, giving each field by its column name.
class CsvRows {
public:
    CsvRows(const std::string& path, const std::vector<std::string>& required)
        : path_(path), in_(path, std::ios::binary) {
        if (!in_) throw PlanFileError(path + ": cannot be read");
        std::vector<std::string> header;
        if (!NextLine(header)) throw PlanFileError(path + ": empty file; the header row is missing");
        if (!header.empty() && header[0].starts_with("\xEF\xBB\xBF"))
            header[0] = std::string(Trimmed(header[0].substr(3)));
        for (std::size_t i = 0; i < header.size(); ++i) column_.emplace(header[i], i);
        for (const std::string& name : required)
            if (!column_.contains(name)) throw PlanFileError(path + ":1: the header has no column '" + name + "'");
    }

    bool Next() {
        if (!NextLine(fields_)) return false;
        if (fields_.size() < column_.size())
            throw PlanFileError(Where() + ": " + std::to_string(column_.size()) + " fields expected, " +
                                std::to_string(fields_.size()) + " found");
        return true;
    }

    std::optional<std::string> Field(const std::string& name) const {
        const auto column = column_.find(name);
        if (column == column_.end()) return std::nullopt;
        return fields_[column->second];
    }

    std::int64_t Number(const std::string& name) const {
        const std::string text = *Field(name);
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > kLongestLength ||
            value < -kLongestLength)
            throw PlanFileError(Where() + ": " + name + " must be a whole number, not '" + text + "'");
        return value;
    }

    std::string Where() const { return path_ + ":" + std::to_string(line_); }

private:
    bool NextLine(std::vector<std::string>& fields) {
        std::string line;
        while (std::getline(in_, line)) {
            ++line_;
            if (Trimmed(line).empty()) continue;
            fields = Fields(line);
            return true;
        }
        if (in_.bad()) throw PlanFileError(path_ + ": cannot be read");
        return false;
    }

    std::string path_;
    std::ifstream in_;
    std::map<std::string, std::size_t> column_;
    std::vector<std::string> fields_;
    std::size_t line_ = 0;
};

}  // namespace

PiecesFile ReadPiecesFile(const std::string& path) {
    PiecesFile file;
    CsvRows rows(path, {"kind", "length", "count"});
    while (rows.Next()) {
        const std::string kind = *rows.Field("kind");
        const std::int64_t length = rows.Number("length");
        const std::int64_t count = rows.Number("count");
        if (kind.empty()) throw PlanFileError(rows.Where() + ": the kind is empty");
        if (count < 0) throw PlanFileError(rows.Where() + ": count must not be negative");
        if (length <= 0) {
            const std::string where = rows.Where(), mm = std::to_string(length);
            file.refusedLines.push_back({"", where + ": a piece of " + mm + " mm cannot be cut; the line is left out",
                                         where + ": деталь длиной " + mm + " мм отрезать нельзя; строка пропущена"});
            continue;
        }
        if (std::int64_t(file.pieces.size()) + count > kMostPlanPieces)
            throw PlanFileError(rows.Where() + ": more than " + std::to_string(kMostPlanPieces) + " pieces in all");
        const std::string label = rows.Field("label").value_or("");
        for (std::int64_t i = 0; i < count; ++i) file.pieces.push_back({kind, length, label});
    }
    return file;
}

std::vector<RemnantStock> ReadOffcutsFile(const std::string& path) {
    std::vector<RemnantStock> remnants;
    CsvRows rows(path, {"kind", "length", "count"});
    while (rows.Next()) {
        RemnantStock remnant{*rows.Field("kind"), rows.Number("length"), rows.Number("count")};
        if (remnant.length <= 0 || remnant.count < 0)
            throw PlanFileError(rows.Where() + ": a remnant needs a length above 0 and a count of 0 or more");
        remnants.push_back(std::move(remnant));
    }
    return remnants;
}
