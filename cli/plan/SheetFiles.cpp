/*
 * Reads the CSV lists of panels and remnant sheets into the values the sheet plan is made from.
 * Each reader walks the rows of a CsvRows table, and the helpers here turn cells into values or
 * throw RowError. The reader catches that inside its loop and hands both wordings to LeaveOut, so
 * one bad row does not stop the next. A PlanFileError is not caught here and ends the whole read.
 * Finish is called after the last row, and then the rows left out are taken from the table.
 */
#include "cli/plan/SheetFiles.h"

#include "cli/plan/CsvRows.h"
#include "cli/plan/PlanFiles.h"
#include "plan/common/PlanLimits.h"

#include <algorithm>
#include <optional>

namespace {

// A bad row: why, in English for standard error and JSON, in Russian for the text plan.
struct RowError {
    std::string message;
    std::string russian;
};

// A whole number of the column at least `least`.
std::int64_t Number(const CsvRows& rows, const std::string& name, const std::string& russianName, std::int64_t least) {
    const std::optional<std::int64_t> value = rows.WholeNumber(name);
    // No whole number and one below `least` end in the same error: a width of 0 with `least` 1 is
    // refused as not "above 0", while a count of 0 with `least` 0 passes.
    if (value && *value >= least) return *value;
    const std::string text = rows.Field(name).value_or("");
    const std::string range = least > 0 ? "above 0" : "0 or more";
    const std::string russianRange = least > 0 ? "больше 0" : "0 или больше";
    throw RowError{name + " must be a whole number " + range + ", at most " + std::to_string(kLongestLength) +
                       ", not '" + text + "'",
                   russianName + " — целое число " + russianRange + ", не «" + text + "»"};
}

// A bad row is left out, as the orders of an order file that fail are, and the rest planned.
const LeftOutWords kRowLeftOut{"; the row is left out", "; строка пропущена"};

// Nothing when the row leaves it to the material and the options.
std::optional<bool> Rotation(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    // Only these exact spellings count, so "yEs" matches neither list and the row is refused.
    for (const std::string_view yes : {"yes", "Yes", "YES", "да", "Да", "ДА", "1"})
        if (*text == yes) return true;
    for (const std::string_view no : {"no", "No", "NO", "нет", "Нет", "НЕТ", "0"})
        if (*text == no) return false;
    throw RowError{"rotate must be yes or no, да or нет, 1 or 0, not '" + *text + "'",
                   "поворот — да или нет, yes или no, 1 или 0, не «" + *text + "»"};
}

std::string Material(const CsvRows& rows) {
    std::string material = rows.Field("material").value_or("");
    if (material.empty()) throw RowError{"the material is empty", "материал не указан"};
    return material;
}

}  // namespace

PanelsFile ReadPanelsFile(const std::string& path) {
    PanelsFile file;
    CsvRows table(path, {"material", "width", "height", "count"}, kRowLeftOut);
    while (table.Next()) {
        try {
            // Every cell is read before anything is stored, so a row that fails at its last cell
            // leaves no panels behind.
            const std::string material = Material(table);
            const std::int64_t width = Number(table, "width", "ширина", 1);
            const std::int64_t height = Number(table, "height", "высота", 1);
            const std::int64_t count = Number(table, "count", "количество", 0);
            const std::optional<bool> rotate = Rotation(table.Field("rotate"));
            // The limit is on the panels of all rows together, and is checked before the row adds
            // any. It throws PlanFileError, which the catch below does not take.
            if (std::int64_t(file.panels.size()) + count > kMostPlanPieces)
                throw PlanFileError(table.Where() + ": more than " + std::to_string(kMostPlanPieces) +
                                    " panels in all");
            // A row with count 0 still lists its material, so options may name it though it has no
            // panels.
            if (std::find(file.materials.begin(), file.materials.end(), material) == file.materials.end())
                file.materials.push_back(material);
            const std::string label = table.Field("label").value_or("");
            for (std::int64_t c = 0; c < count; ++c) {
                // A count of 3 makes three entries in both vectors, which must stay the same
                // length and order: MakeSheetInput takes rotation[p] for panels[p]. Here an empty
                // cell becomes false, and only `rotation` still tells it from a plain no.
                file.panels.push_back({material, width, height, "", label, rotate.value_or(false)});
                file.rotation.push_back(rotate);
            }
        } catch (const RowError& error) {
            table.LeaveOut(error.message, error.russian);
        }
    }
    table.Finish();
    file.refusedRows = table.LeftOut();
    return file;
}

SheetRemnantsFile ReadSheetRemnantsFile(const std::string& path) {
    SheetRemnantsFile file;
    CsvRows table(path, {"material", "length", "width", "count"}, kRowLeftOut);
    while (table.Next()) {
        try {
            const std::string material = Material(table);
            // Braces evaluate from left to right, so when both sides are bad the length is the one
            // reported.
            const SheetSize size{Number(table, "length", "длина", 1), Number(table, "width", "ширина", 1)};
            const std::int64_t count = Number(table, "count", "количество", 0);
            // Unlike the panels' limit this one is per row and costs only that row. The remnants
            // stay one entry with a count.
            if (count > kMostPlanPieces)
                throw RowError{"count must be at most " + std::to_string(kMostPlanPieces),
                               "количество — не больше " + std::to_string(kMostPlanPieces)};
            file.remnants.push_back({material, size, count});
        } catch (const RowError& error) {
            table.LeaveOut(error.message, error.russian);
        }
    }
    table.Finish();
    file.refusedRows = table.LeftOut();
    return file;
}
