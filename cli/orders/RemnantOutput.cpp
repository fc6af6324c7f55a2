/*
 * Formats a stored remnant as a text, JSON or CSV line, and a change of the store as text only.
 * RemnantLine picks the formatter; RemnantsHeader supplies the column names that CsvLine must
 * match field for field. Bars and sheets share one size type, where the shape decides what the
 * kind means and whether the width or the colour matters.
 */
#include "cli/orders/RemnantOutput.h"

#include "cli/orders/BookOutput.h"
#include "orders/CsvField.h"
#include "orders/FormulaGuard.h"
#include "orders/book/BookOrderFile.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

std::string Utf8(const QString& text) {
    return text.toStdString();
}

bool IsBar(const StoredRemnant& remnant) {
    return remnant.size.shape == RemnantShape::Bar;
}

// "раскрой 3, заказы 2601-0001, 2601-0002" or "вручную: стеллаж 2".
std::string Origin(const StoredRemnant& remnant) {
    // A missing plan is what marks a remnant as entered by hand. The note appears here only in
    // that case, while JSON and CSV give it for both.
    if (!remnant.plan) return remnant.note.isEmpty() ? "вручную" : "вручную: " + Utf8(remnant.note);
    return "раскрой " + std::to_string(*remnant.plan) + (remnant.orders.isEmpty() ? "" : ", заказы ") +
           Utf8(remnant.orders);
}

// "профиль upper_guide, белый  2000 мм" or "лист 4  1200 × 800 мм".
std::string SizeText(const RemnantSize& size) {
    if (size.shape == RemnantShape::Bar)
        return "профиль " + Utf8(size.kind) + (size.colour.isEmpty() ? "" : ", " + Utf8(size.colour)) + "  " +
               std::to_string(size.length) + " мм";
    return "лист " + Utf8(size.kind) + "  " + std::to_string(size.length) + " × " + std::to_string(size.width) + " мм";
}

std::string TextLine(const StoredRemnant& remnant) {
    const std::string what = SizeText(remnant.size);
    return ShownOnTerminal(std::to_string(remnant.id) + "  " + what + "  " + std::to_string(remnant.count) + " шт.  " +
                           Origin(remnant) + "  " + Utf8(remnant.when.toString(QStringLiteral("dd.MM.yyyy HH:mm")))) +
           "\n";
}

std::string JsonLine(const StoredRemnant& remnant) {
    const RemnantSize& size = remnant.size;
    // The ordered JSON type keeps keys in the order they are set. A bar has kind, colour and
    // length; a sheet has material, length and width, so a reader should look at the shape first.
    Json line{{"id", remnant.id}, {"shape", IsBar(remnant) ? "bar" : "sheet"}};
    if (IsBar(remnant)) {
        line["kind"] = Utf8(size.kind);
        line["colour"] = Utf8(size.colour);
        line["length"] = size.length;
    } else {
        line["material"] = Utf8(size.kind);
        line["length"] = size.length;
        line["width"] = size.width;
    }
    line["count"] = remnant.count;
    // The key stays present with null when there is no plan, so both cases have the same set of
    // keys.
    line["plan"] = remnant.plan ? Json(*remnant.plan) : Json(nullptr);
    line["orders"] = Utf8(remnant.orders);
    line["added"] = IsoDateTime(remnant.when);
    line["note"] = Utf8(remnant.note);
    // An indent of -1 keeps the object on one line. The replace handler puts a replacement
    // character where bytes are not valid UTF-8; the default handler would throw and end the list.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::string CsvLine(const StoredRemnant& remnant) {
    const RemnantSize& size = remnant.size;
    const bool bar = IsBar(remnant);
    // These twelve fields follow the header's order. Kind and material exclude each other: a sheet
    // of kind "4" leaves the kind column empty and puts 4 under material, and a bar leaves
    // material and width empty.
    const std::string fields[] = {std::to_string(remnant.id),
                                  bar ? "bar" : "sheet",
                                  bar ? Utf8(size.kind) : std::string(),
                                  bar ? std::string() : Utf8(size.kind),
                                  Utf8(size.colour),
                                  std::to_string(size.length),
                                  bar ? std::string() : std::to_string(size.width),
                                  std::to_string(remnant.count),
                                  remnant.plan ? std::to_string(*remnant.plan) : std::string(),
                                  Utf8(remnant.orders),
                                  IsoDateTime(remnant.when),
                                  Utf8(remnant.note)};
    std::string line;
    for (const std::string& field : fields) {
        // An empty line means that no field has been written yet. This works because the first
        // field is the id, which is never empty; later empty fields still get their comma.
        if (!line.empty()) line += ',';
        AppendCsvField(line, WithFormulaGuard(field), ',');
    }
    return line + "\r\n";
}

}  // namespace

std::string RemnantChangeLine(const RemnantChange& change) {
    // Indexed by the numeric value of the change's kind, so the texts must stay in the order of
    // its enumerators, and a new enumerator needs a text here.
    const char* const kinds[] = {"добавлено", "списано", "взято раскроем", "оставлено раскроем"};
    // The plan and the note bring their own leading spaces, so leaving one out leaves no gap: plan
    // 3 and count 2 read "взято раскроем 3: 2 шт.", and without a plan "взято раскроем: 2 шт.".
    const std::string plan = change.plan ? " " + std::to_string(*change.plan) : std::string();
    const std::string note = change.note.isEmpty() ? std::string() : "  " + Utf8(change.note);
    return ShownOnTerminal(Utf8(change.when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) + "  " +
                           kinds[int(change.kind)] + plan + ": " + std::to_string(change.count) + " шт., остаток " +
                           std::to_string(change.remnant) + ", " + SizeText(change.size) + "  " + Utf8(change.user) +
                           "@" + Utf8(change.host) + note) +
           "\n";
}

std::string RemnantsHeader(ListFormat format) {
    if (format != ListFormat::Csv) return {};
    return "id,shape,kind,material,colour,length,width,count,plan,orders,added,note\r\n";
}

// Json gives one object per line with no enclosing array; a format other than Json and Csv falls
// through to text.
std::string RemnantLine(const StoredRemnant& remnant, ListFormat format) {
    if (format == ListFormat::Json) return JsonLine(remnant);
    if (format == ListFormat::Csv) return CsvLine(remnant);
    return TextLine(remnant);
}
