#include "cli/plan/PlanFiles.h"

#include "cli/plan/CsvRows.h"
#include "plan/common/PlanLimits.h"

#include <optional>

namespace {

// A row that cannot be used; the reading goes on to find the others unless `last`.
struct BadRow {
    std::string message;
    bool last = false;
};

bool IsWholeNumberText(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The field as a whole number; throws BadRow when it is none, or past what a plan takes.
std::int64_t Number(const CsvRows& rows, const std::string& name) {
    if (const std::optional<std::int64_t> value = rows.WholeNumber(name)) return *value;
    const std::string text = rows.Field(name).value_or("");
    if (!IsWholeNumberText(text)) throw BadRow{name + " must be a whole number, not '" + text + "'"};
    const std::string limit = std::to_string(kLongestLength);
    throw BadRow{name + (text.starts_with('-') ? " must be at least -" : " must be at most ") + limit + ", not '" +
                 text + "'"};
}

// Adds the pieces of the row; throws BadRow.
void AddPieces(const CsvRows& rows, PiecesFile& file) {
    const std::string kind = *rows.Field("kind");
    const std::int64_t length = Number(rows, "length");
    const std::int64_t count = Number(rows, "count");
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
    const std::string label = rows.Field("label").value_or(""), colour = rows.Field("colour").value_or("");
    for (std::int64_t i = 0; i < count; ++i) file.pieces.push_back({kind, length, label, colour});
}

BarRemnant RemnantOf(const CsvRows& rows) {
    BarRemnant remnant{*rows.Field("kind"), Number(rows, "length"), Number(rows, "count"),
                       rows.Field("colour").value_or("")};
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

std::vector<BarRemnant> ReadRemnantsFile(const std::string& path) {
    std::vector<BarRemnant> remnants;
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
