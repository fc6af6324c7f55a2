/*
 * Builds the supplier's list as one CSV text and writes it to a file, and tells from a path's
 * extension which kind of list is wanted. SupplierListPathFrom lets through two extensions alone,
 * so a path it accepted that IsSupplierPdf denies ends in .csv. The table is complete in memory
 * before WriteSupplierCsv hands it to the file.
 */
#include "cli/common/SupplierList.h"

#include "cli/common/CommandLine.h"
#include "cli/common/OrderOptions.h"
#include "cli/common/Program.h"
#include "orders/CsvField.h"
#include "orders/FormulaGuard.h"
#include "platform/WholeFile.h"

#include <algorithm>
#include <cctype>

namespace {

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    // The lambda takes an unsigned char because std::tolower is undefined for the negative values
    // a plain char can give for bytes of a UTF-8 name.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    // The separator goes in only once something has been joined: "A" and "B" give "A; B".
    for (const std::string& text : texts) joined += (joined.empty() ? "" : "; ") + text;
    return joined;
}

}  // namespace

bool IsSupplierPdf(std::string_view path) {
    return LowerCase(path).ends_with(".pdf");
}

std::string SupplierListPathFrom(std::string_view value) {
    const std::string lower = LowerCase(value);
    if (!lower.ends_with(".csv") && !lower.ends_with(".pdf"))
        RefuseValue("--supplier-list", "a file name ending in .csv or .pdf", value);
    return std::string(value);
}

std::string SupplierListCsv(const std::vector<SupplierMaterial>& materials, bool spreadsheet, bool sheets) {
    const char separator = spreadsheet ? ';' : ',';
    std::string out = spreadsheet ? "\xEF\xBB\xBF" : "";
    const auto row = [&](const std::vector<std::string>& fields) {
        for (const std::string& field : fields) {
            AppendCsvField(out, field, separator);
            out += separator;
        }
        // Every field left a separator behind it, so the last one is turned into the end of the
        // line. A row needs at least one field, or this would overwrite what came before it.
        out.back() = '\n';
    };
    std::vector<std::string> header = {"material", "name", "thickness", "width", "height", "count", "order", "labels"};
    if (sheets) header.push_back("sheet");
    row(header);
    for (const SupplierMaterial& material : materials)
        for (const SupplierPanels& panels : material.panels) {
            std::vector<std::string> fields = {
                WithFormulaGuard(material.code),    WithFormulaGuard(material.name),
                std::to_string(material.thickness), std::to_string(panels.width),
                std::to_string(panels.height),      std::to_string(panels.count),
                WithFormulaGuard(panels.order),     WithFormulaGuard(Joined(panels.labels))};
            // The sheet is last here as in the header, under the same flag; changing one without
            // the other would shift the columns.
            if (sheets) fields.push_back(WithFormulaGuard(panels.sheet));
            row(fields);
        }
    return out;
}

bool WriteSupplierCsv(const std::string& path, const std::vector<SupplierMaterial>& materials, bool spreadsheet,
                      bool sheets) {
    try {
        WriteWholeFile(PathFromUtf8(path), SupplierListCsv(materials, spreadsheet, sheets));
        return true;
    } catch (const FileWriteError& error) {
        Complain("cannot write the supplier's list to " + path + ": " + error.what());
        return false;
    }
}
