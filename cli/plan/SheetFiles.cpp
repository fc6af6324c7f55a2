#include "cli/plan/SheetFiles.h"

#include "cli/common/CommandLine.h"
#include "cli/plan/PlanFiles.h"
#include "orders/CsvReader.h"
#include "orders/OrderFile.h"
#include "plan/PlanLimits.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <optional>

namespace {

// No sensible row of these files comes near it.
constexpr std::size_t kLongestRow = 4096;

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A bad row: why, in English for standard error and JSON, in Russian for the text plan.
struct RowError {
    std::string message;
    std::string russian;
};

// The rows of a CSV file, each field by its column's name.
class CsvTable {
public:
    CsvTable(const std::string& path, const std::vector<std::string>& required)
        : path_(path), file_(PathFromUtf8(path), std::ios::binary) {
        if (!file_) throw PlanFileError(path + ": cannot be read");
        try {
            input_.emplace(*file_.rdbuf());
            reader_.emplace(*input_, kLongestRow);
            CsvRecord header;
            if (!NextRecord(header)) throw PlanFileError(path + ": empty file; the header row is missing");
            for (std::size_t i = 0; i < header.fields.size(); ++i) column_.emplace(Trimmed(header.fields[i]), i);
            for (const std::string& name : required)
                if (!column_.contains(name))
                    throw PlanFileError(path + ":" + std::to_string(header.line) + ": the header has no column '" +
                                        name + "'");
        } catch (const OrderFileError& error) {
            throw PlanFileError(path + ": " + error.what());
        }
    }

    bool Next() {
        try {
            return NextRecord(record_);
        } catch (const OrderFileError& error) {
            throw PlanFileError(path_ + ": " + error.what());
        }
    }

    // The row's field, or nothing when the row lacks it or the header has no such column.
    std::optional<std::string> Field(const std::string& name) const {
        const auto column = column_.find(name);
        if (column == column_.end() || column->second >= record_.fields.size()) return std::nullopt;
        return Trimmed(record_.fields[column->second]);
    }

    // A whole number of the column at least `least`.
    std::int64_t Number(const std::string& name, const std::string& russianName, std::int64_t least) const {
        const std::string text = Field(name).value_or("");
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < least ||
            value > kLongestLength) {
            const std::string range = least > 0 ? "above 0" : "0 or more";
            const std::string russianRange = least > 0 ? "больше 0" : "0 или больше";
            throw RowError{name + " must be a whole number " + range + ", at most " + std::to_string(kLongestLength) +
                               ", not '" + text + "'",
                           russianName + " — целое число " + russianRange + ", не «" + text + "»"};
        }
        return value;
    }

    void Refuse(const RowError& error, std::vector<FailedOrder>& refused) const {
        const std::string where = Where();
        std::fprintf(stderr, "korvena-plan: %s: %s; the row is left out\n", where.c_str(), error.message.c_str());
        refused.push_back({"", where + ": " + error.message + "; the row is left out",
                           where + ": " + error.russian + "; строка пропущена"});
    }

    std::string Where() const { return path_ + ":" + std::to_string(record_.line); }

private:
    // Skips rows with nothing in them.
    bool NextRecord(CsvRecord& record) {
        while (reader_->Next(record)) {
            if (record.tooLong)
                throw PlanFileError(path_ + ":" + std::to_string(record.line) + ": the row is too long");
            if (std::any_of(record.fields.begin(), record.fields.end(),
                            [](const std::string& field) { return !Trimmed(field).empty(); }))
                return true;
        }
        return false;
    }

    std::string path_;
    std::ifstream file_;
    std::optional<ByteInput> input_;
    std::optional<CsvReader> reader_;
    std::map<std::string, std::size_t> column_;
    CsvRecord record_;
};

bool Rotation(const std::optional<std::string>& text) {
    if (!text || text->empty()) return false;
    for (const std::string_view yes : {"yes", "Yes", "YES", "да", "Да", "ДА", "1"})
        if (*text == yes) return true;
    for (const std::string_view no : {"no", "No", "NO", "нет", "Нет", "НЕТ", "0"})
        if (*text == no) return false;
    throw RowError{"rotate must be yes or no, да or нет, 1 or 0, not '" + *text + "'",
                   "поворот — да или нет, yes или no, 1 или 0, не «" + *text + "»"};
}

std::string Material(const CsvTable& table) {
    std::string material = table.Field("material").value_or("");
    if (material.empty()) throw RowError{"the material is empty", "материал не указан"};
    return material;
}

}  // namespace

PanelsFile ReadPanelsFile(const std::string& path) {
    PanelsFile file;
    CsvTable table(path, {"material", "width", "height", "count"});
    while (table.Next()) {
        try {
            const std::string material = Material(table);
            const std::int64_t width = table.Number("width", "ширина", 1);
            const std::int64_t height = table.Number("height", "высота", 1);
            const std::int64_t count = table.Number("count", "количество", 0);
            const bool rotate = Rotation(table.Field("rotate"));
            if (std::int64_t(file.panels.size()) + count > kMostPlanPieces)
                throw PlanFileError(table.Where() + ": more than " + std::to_string(kMostPlanPieces) +
                                    " panels in all");
            if (std::find(file.materials.begin(), file.materials.end(), material) == file.materials.end())
                file.materials.push_back(material);
            const std::string label = table.Field("label").value_or("");
            for (std::int64_t c = 0; c < count; ++c)
                file.panels.push_back({material, width, height, "", label, rotate});
        } catch (const RowError& error) {
            table.Refuse(error, file.refusedRows);
        }
    }
    return file;
}

SheetOffcutsFile ReadSheetOffcutsFile(const std::string& path) {
    SheetOffcutsFile file;
    CsvTable table(path, {"material", "length", "width", "count"});
    while (table.Next()) {
        try {
            const std::string material = Material(table);
            const SheetSize size{table.Number("length", "длина", 1), table.Number("width", "ширина", 1)};
            const std::int64_t count = table.Number("count", "количество", 0);
            if (count > kMostPlanPieces)
                throw RowError{"count must be at most " + std::to_string(kMostPlanPieces),
                               "количество — не больше " + std::to_string(kMostPlanPieces)};
            file.remnants.push_back({material, size, count});
        } catch (const RowError& error) {
            table.Refuse(error, file.refusedRows);
        }
    }
    return file;
}
