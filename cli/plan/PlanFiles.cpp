#include "cli/plan/PlanFiles.h"

#include "cli/plan/CsvRows.h"
#include "plan/common/PlanLimits.h"

#include <optional>

namespace {

// A row that cannot be used: why, in English for standard error and JSON, in Russian for the text plan.
struct BadRow {
    std::string message;
    std::string russian;
};

// A pieces file that would hold more pieces than a plan takes: it is refused whole.
struct TooManyPieces {
    std::string message;
};

// A bad pieces row is left out, as the orders of an order file that fail are, and the rest planned.
const LeftOutWords kLineLeftOut{"; the line is left out", "; строка пропущена"};

bool IsWholeNumberText(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The field as a whole number; throws BadRow when it is none, or past what a plan takes.
std::int64_t Number(const CsvRows& rows, const std::string& name, const std::string& russianName) {
    if (const std::optional<std::int64_t> value = rows.WholeNumber(name)) return *value;
    const std::string text = rows.Field(name).value_or("");
    if (!IsWholeNumberText(text))
        throw BadRow{name + " must be a whole number, not '" + text + "'",
                     russianName + " — целое число, не «" + text + "»"};
    const bool negative = text.starts_with('-');
    const std::string limit = std::to_string(kLongestLength);
    throw BadRow{name + (negative ? " must be at least -" : " must be at most ") + limit + ", not '" + text + "'",
                 russianName + (negative ? " — не меньше -" : " — не больше ") + limit + ", не «" + text + "»"};
}

// Adds the pieces of the row; throws BadRow or TooManyPieces.
void AddPieces(const CsvRows& rows, PiecesFile& file) {
    const std::string kind = *rows.Field("kind");
    const std::int64_t length = Number(rows, "length", "длина");
    const std::int64_t count = Number(rows, "count", "количество");
    if (kind.empty()) throw BadRow{"the kind is empty", "вид не указан"};
    if (count < 0) throw BadRow{"count must not be negative", "количество — не меньше 0"};
    if (length <= 0) {
        const std::string mm = std::to_string(length);
        throw BadRow{"a piece of " + mm + " mm cannot be cut", "деталь длиной " + mm + " мм отрезать нельзя"};
    }
    if (std::int64_t(file.pieces.size()) + count > kMostPlanPieces)
        throw TooManyPieces{"more than " + std::to_string(kMostPlanPieces) + " pieces in all"};
    const std::string label = rows.Field("label").value_or(""), colour = rows.Field("colour").value_or("");
    for (std::int64_t i = 0; i < count; ++i) file.pieces.push_back({kind, length, label, colour});
}

BarRemnant RemnantOf(const CsvRows& rows) {
    BarRemnant remnant{*rows.Field("kind"), Number(rows, "length", "длина"), Number(rows, "count", "количество"),
                       rows.Field("colour").value_or("")};
    if (remnant.length <= 0 || remnant.count < 0)
        throw BadRow{"a remnant needs a length above 0 and a count of 0 or more"};
    return remnant;
}

}  // namespace

PiecesFile ReadPiecesFile(const std::string& path) {
    PiecesFile file;
    CsvRows rows(path, {"kind", "length", "count"}, kLineLeftOut);
    while (rows.Next()) {
        try {
            AddPieces(rows, file);
        } catch (const BadRow& bad) {
            rows.LeaveOut(bad.message, bad.russian);
        } catch (const TooManyPieces& tooMany) {
            rows.Note(tooMany.message);
            break;
        }
    }
    rows.Finish();
    file.refusedLines = rows.LeftOut();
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
