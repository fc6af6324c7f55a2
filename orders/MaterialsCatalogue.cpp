/*
 * Turns a CSV table of materials into a MaterialCatalogue, starting from the default materials and
 * putting one material per row over them. ReadChosenMaterials picks a path,
 * ReadMaterialsCatalogueFile opens it, and ReadMaterialsCatalogue runs a CatalogueParser on the
 * stream. The parser reads the header, then each row through a fixed series of steps that fill one
 * Material, where later steps rely on earlier ones. The first bad cell throws DesignError with the
 * message in English and Russian, so the caller gets a whole catalogue or none.
 */
#include "orders/MaterialsCatalogue.h"

#include "calc/DesignError.h"
#include "orders/OrderFields.h"
#include "platform/Cp1251.h"
#include "tables/WorkshopFileLocation.h"
#include "tables/WorkshopTable.h"

#include <algorithm>
#include <charconv>
#include <fstream>

namespace {

// The values double as the column indexes that WorkshopTable is given and asked for, so
// kColumnCount must stay last.
enum Column { kCode, kName, kThickness, kKind, kSheet, kTrim, kKerf, kTurn, kSwatch, kColumnCount };
constexpr std::int32_t kLargest = 99999;  // mm, for any size or allowance

struct ColumnNames {
    Column column;
    std::string_view english;
    std::string_view russian;  // Windows-1251, folded as FieldNameKey folds
};

// Names are compared with == to a folded key, so an entry must itself be lower case with single
// spaces, or it would never match.
constexpr ColumnNames kColumnNames[kColumnCount] = {
    {kCode, "code", "код"_cp1251},
    {kName, "name", "наименование"_cp1251},
    {kThickness, "thickness", "толщина"_cp1251},
    {kKind, "kind", "вид"_cp1251},
    {kSheet, "sheet", "лист"_cp1251},
    {kTrim, "trim", "кромка"_cp1251},
    {kKerf, "kerf", "пропил"_cp1251},
    {kTurn, "turn", "поворот"_cp1251},
    {kSwatch, "swatch", "цвет"_cp1251},
};

struct KindNames {
    MaterialKind kind;
    std::string_view english;
    std::string_view russian;  // Windows-1251, folded
};

constexpr KindNames kKindNames[] = {
    {MaterialKind::Mirror, "mirror", "зеркало"_cp1251},
    {MaterialKind::Glass, "glass", "стекло"_cp1251},
    {MaterialKind::Board, "board", "плита"_cp1251},
    {MaterialKind::Other, "other", "другое"_cp1251},
};

// Gives nullopt both for a name no column has and for one with characters outside Windows-1251,
// which cannot be folded.
std::optional<Column> ColumnNamed(const std::string& name) {
    const std::optional<std::string> key = FieldNameKey(name);
    if (!key) return std::nullopt;
    for (const ColumnNames& names : kColumnNames)
        if (*key == names.english || *key == names.russian) return names.column;
    return std::nullopt;
}

bool IsCodeCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}

// Takes the text only if all of it is digits and the value lies from `least` to kLargest.
// from_chars stops at the first foreign character, so "12a" is caught by comparing `end`; the '-'
// test is there for "-0", which would otherwise pass as 0.
std::optional<std::int32_t> WholeNumber(std::string_view text, std::int32_t least) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text.front() == '-' || error != std::errc() || end != text.data() + text.size() ||
        value < least || value > kLargest)
        return std::nullopt;
    return value;
}

// "2800×2070": the sizes' separator may be '×', an 'x' or a Cyrillic 'х' of either case, or '*'.
std::optional<MaterialSheet> SheetSizeOf(std::string_view text) {
    // Marks are tried in this order, not by their place in the text. "2800x2070" has no "×", so
    // "x" at index 4 splits it into "2800" and "2070". A second mark, as in "1x2x3", leaves "2x3"
    // as the width, which is no whole number, so the size is refused.
    for (const std::string_view mark : {"×", "x", "X", "х", "Х", "*"}) {
        const std::size_t at = text.find(mark);
        if (at == std::string_view::npos) continue;
        const std::string length = TrimmedText(std::string(text.substr(0, at)));
        const std::string width = TrimmedText(std::string(text.substr(at + mark.size())));
        const std::optional<std::int32_t> l = WholeNumber(length, 1);
        const std::optional<std::int32_t> w = WholeNumber(width, 1);
        if (!l || !w) return std::nullopt;
        return MaterialSheet{*l, *w};
    }
    return std::nullopt;
}

// Needs '#' and exactly six hexadecimal digits: "#FF8000" gives 0xFF8000, while a short "#F80"
// gives nullopt. The end check refuses a text whose digits stop early.
std::optional<std::uint32_t> SwatchOf(std::string_view text) {
    if (text.size() != 7 || text.front() != '#') return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + 7, value, 16);
    if (error != std::errc() || end != text.data() + 7) return std::nullopt;
    return value;
}

// Good for one Parse call, which uses up the stream and moves the catalogue out.
class CatalogueParser {
public:
    CatalogueParser(std::istream& in, const std::string& fileName) : table_(in, fileName) {}

    MaterialCatalogue Parse() {
        // A table with no header row is not an error: the result is the default materials alone.
        if (!table_.hasHeader()) return catalogue_;
        ReadHeader();
        while (table_.Next()) ReadMaterial();
        return std::move(catalogue_);
    }

private:
    // Being [[noreturn]], it lets callers use an optional right after the test that refuses an
    // empty one.
    [[noreturn]] void Refuse(std::int64_t line, const std::string& english, const std::string& russian) const {
        throw DesignError(table_.Where(line) + english, table_.Where(line) + russian);
    }

    [[noreturn]] void Refuse(const std::string& english, const std::string& russian) const {
        Refuse(table_.line(), english, russian);
    }

    void ReadHeader() {
        table_.NameColumns(kColumnCount,
                           [](const std::string& name) -> std::optional<std::size_t> { return ColumnNamed(name); });
        if (!table_.HasColumn(kCode))
            Refuse(table_.headerLine(), "the header row needs the column code",
                   "в строке заголовка нужен столбец «код»");
    }

    std::string Field(Column column) const { return table_.Field(column); }

    // The order of the steps matters: ReadTurn looks at the kind, and ReadAllowances checks the
    // trim against the sheets. The row is built in a local copy and reaches the catalogue only
    // once every step has passed.
    void ReadMaterial() {
        const std::string code = Field(kCode);
        CheckCode(code);
        const Material* known = catalogue_.Find(code);
        const bool isDefault = known && std::any_of(DefaultMaterials().begin(), DefaultMaterials().end(),
                                                    [&](const Material& m) { return m.code == code; });
        // A new material is named by its code until ReadName finds a name. Its thickness of 0 and
        // empty sheets are placeholders, since the later steps refuse a new material that leaves
        // those cells blank; a blank trim or kerf does stay 0.
        Material material = isDefault ? *known : Material{code, code, 0, MaterialKind::Other, {}, 0, 0, true, {}};
        ReadName(material);
        ReadThickness(material, isDefault);
        ReadKind(material, isDefault);
        ReadSheets(material);
        ReadAllowances(material);
        ReadTurn(material, isDefault);
        ReadSwatch(material);
        catalogue_.Put(std::move(material));
    }

    // The empty test has to come first, because all_of is true for an empty text and the code
    // would be reported as all digits.
    void CheckCode(const std::string& code) {
        if (code.empty()) Refuse("the code is empty", "код не указан");
        if (!std::all_of(code.begin(), code.end(), IsCodeCharacter))
            Refuse("the code '" + code + "' has characters other than Latin letters, digits, '_', '-' and '.'",
                   "в коде «" + code + "» есть знаки кроме латинских букв, цифр, «_», «-» и «.»");
        if (std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; }))
            Refuse("the code '" + code + "' is all digits, as a thickness alone is written",
                   "код «" + code + "» из одних цифр: так пишется толщина");
        // Compares exactly, so codes that differ only in case count as two.
        for (const auto& [seen, line] : seen_)
            if (seen == code)
                Refuse("the code '" + code + "' is given twice, first on line " + std::to_string(line),
                       "код «" + code + "» указан дважды, впервые в строке " + std::to_string(line));
        seen_.emplace_back(code, table_.line());
    }

    void ReadName(Material& material) const {
        if (const std::string name = Field(kName); !name.empty()) material.name = name;
    }

    // A default material may leave the cell blank or repeat its own thickness; any other value is
    // refused even if it is one of the three allowed.
    void ReadThickness(Material& material, bool isDefault) const {
        const std::string text = Field(kThickness);
        if (text.empty()) {
            if (!isDefault)
                Refuse("'" + material.code + "' has no thickness", "для «" + material.code + "» не указана толщина");
            return;
        }
        const std::optional<std::int32_t> thickness = WholeNumber(text, 0);
        if (!thickness || (*thickness != 4 && *thickness != 8 && *thickness != 10))
            Refuse("the thickness '" + text + "' is not 4, 8 or 10", "толщина «" + text + "» — не 4, 8 или 10");
        if (isDefault && *thickness != material.thickness)
            Refuse(
                "the thickness of '" + material.code + "' is " + std::to_string(material.thickness) +
                    " mm and cannot be changed",
                "толщина «" + material.code + "» — " + std::to_string(material.thickness) + " мм, её изменить нельзя");
        material.thickness = *thickness;
    }

    void ReadKind(Material& material, bool isDefault) const {
        const std::string text = Field(kKind);
        if (text.empty()) {
            if (!isDefault) Refuse("'" + material.code + "' has no kind", "для «" + material.code + "» не указан вид");
            return;
        }
        const std::optional<std::string> key = FieldNameKey(text);
        for (const KindNames& names : kKindNames)
            if (key && (*key == names.english || *key == names.russian)) {
                material.kind = names.kind;
                return;
            }
        Refuse("the kind '" + text + "' is not mirror, glass, board or other",
               "вид «" + text + "» — не зеркало, стекло, плита или другое (mirror, glass, board, other)");
    }

    void ReadSheets(Material& material) const {
        const std::string text = Field(kSheet);
        if (text.empty()) {
            // Asks for missing sheets rather than for a new material, so a default row with a
            // blank cell keeps the sizes it was copied with.
            if (material.sheets.empty())
                Refuse("'" + material.code + "' has no sheet size", "для «" + material.code + "» не указан лист");
            return;
        }
        // The row's sizes replace the default's rather than adding to them.
        material.sheets.clear();
        for (std::size_t start = 0;;) {
            const std::size_t end = text.find(',', start);
            // For the last size `end` is npos, and substr cuts the huge count down to the rest of
            // the text. In "2800x2070, 2500x1250" the comma at 9 ends the first size and the
            // second starts at 10, its space trimmed. A trailing comma leaves an empty size, which
            // is refused.
            const std::optional<MaterialSheet> size = SheetSizeOf(TrimmedText(text.substr(start, end - start)));
            if (!size)
                Refuse("the sheet '" + text + "' is not sizes LxW of positive whole mm, separated by ','",
                       "лист «" + text + "» — не размеры Д×Ш в целых мм больше нуля, через запятую");
            material.sheets.push_back(*size);
            if (end == std::string::npos) return;
            start = end + 1;
        }
    }

    // A blank cell gives back `kept`: the default's allowance, or 0 for a new material.
    std::int32_t Allowance(Column column, std::int32_t kept, const char* english, const char* russian) const {
        const std::string text = Field(column);
        if (text.empty()) return kept;
        const std::optional<std::int32_t> value = WholeNumber(text, 0);
        if (!value)
            Refuse(std::string("the ") + english + " '" + text + "' is not a whole number of mm from 0",
                   std::string(russian) + " «" + text + "» — не целое число мм от 0");
        return *value;
    }

    void ReadAllowances(Material& material) const {
        material.trim = Allowance(kTrim, material.trim, "trim", "кромка");
        material.kerf = Allowance(kKerf, material.kerf, "kerf", "пропил");
        // The trim comes off both edges, so 10 mm refuses a sheet 20 mm wide and leaves 1 mm of
        // one 21 mm wide. This runs even when the trim cell is blank, as the row may have brought
        // smaller sheets under a default's trim.
        for (const MaterialSheet& sheet : material.sheets)
            if (2 * std::int64_t{material.trim} >= std::min(sheet.length, sheet.width)) {
                const std::string size = std::to_string(sheet.length) + "×" + std::to_string(sheet.width);
                Refuse("a trim of " + std::to_string(material.trim) + " mm leaves nothing of the sheet " + size,
                       "кромка " + std::to_string(material.trim) + " мм не оставляет ничего от листа " + size);
            }
    }

    // With a blank cell a default keeps its own turn even if the row changed its kind; only a new
    // material takes its turn from the kind.
    void ReadTurn(Material& material, bool isDefault) const {
        const std::string text = Field(kTurn);
        if (text.empty()) {
            // A board's decor has a grain, which a turned panel would run across.
            if (!isDefault) material.turn = material.kind != MaterialKind::Board;
            return;
        }
        const std::optional<std::string> key = FieldNameKey(text);
        if (key && (*key == "yes" || *key == "да"_cp1251)) material.turn = true;
        else if (key && (*key == "no" || *key == "нет"_cp1251)) material.turn = false;
        else Refuse("the turn '" + text + "' is not yes or no", "поворот «" + text + "» — не да или нет (yes, no)");
    }

    void ReadSwatch(Material& material) const {
        const std::string text = Field(kSwatch);
        if (text.empty()) return;
        material.swatch = SwatchOf(text);
        if (!material.swatch)
            Refuse("the swatch '" + text + "' is not a colour #RRGGBB", "цвет «" + text + "» — не цвет вида #RRGGBB");
    }

    WorkshopTable table_;
    std::vector<std::pair<std::string, std::int64_t>> seen_;  // codes given, with their lines
    // Holds the default materials from the start, which is how ReadMaterial finds the one a row
    // redefines.
    MaterialCatalogue catalogue_;
};

}  // namespace

MaterialCatalogue ReadMaterialsCatalogue(std::istream& in, const std::string& fileName) {
    try {
        // Errors of the table itself are rethrown as DesignError with both texts, so callers have
        // one type to catch; a DesignError from the parser passes through as it is.
        return CatalogueParser(in, fileName).Parse();
    } catch (const WorkshopTableError& error) {
        throw DesignError(error.what(), error.russian());
    }
}

MaterialCatalogue ReadMaterialsCatalogueFile(const std::string& path) {
    // Binary mode hands the table the file's bytes unchanged, with no translation of line ends.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw DesignError(path + ": cannot be opened", path + ": файл не открывается");
    return ReadMaterialsCatalogue(file, path);
}

ChosenMaterials ReadChosenMaterials(const std::string& chosenPath, const std::filesystem::path& programDir) {
    std::optional<std::filesystem::path> path = chosenPath;
    // The default location is looked up only when no path was chosen. A chosen file that cannot be
    // opened throws instead of falling back to another.
    if (chosenPath.empty()) path = DefaultWorkshopFilePath(programDir, kMaterialsFileName);
    ChosenMaterials chosen;
    if (!path) return chosen;
    chosen.fileName = path->string();
    chosen.catalogue = ReadMaterialsCatalogueFile(chosen.fileName);
    chosen.example = IsExampleWorkshopFile(*path, programDir, kMaterialsFileName);
    return chosen;
}
