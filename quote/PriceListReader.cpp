/*
 * Turns the rows of a workshop's price list into a WorkshopPrices, or throws a QuoteError that
 * says the same in English and Russian. The parser first compares the catalogue with the reserved
 * codes, then ties the header's names to columns, then takes the rows in turn: a filled `per`
 * makes a row hardware, and any other row is a setting, an item with a fixed slot, or a coloured
 * or material row kept in a list. Both kinds of row share one record of codes seen. The free
 * functions around the parser choose the path, open the file and turn table errors into
 * QuoteErrors.
 */
#include "quote/PriceListReader.h"

#include "calc/ProfileColour.h"
#include "quote/PriceListLocation.h"
#include "quote/QuoteError.h"
#include "tables/WorkshopTable.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace {

// The values are the column numbers given to the table, and kColumnCount is passed as their count,
// so it has to stay last.
enum Column { kCode, kName, kPrice, kColour, kPer, kQuantity, kColumnCount };

// A hardware row's count: whole, and few enough that any order's pieces of it stay countable.
constexpr std::int64_t kMostHardwareQuantity = 100000;

// The headers each column is known by; the unit column is for the workshop's eyes only, as the
// quote measures every quantity in the unit its code is priced per.
std::optional<Column> ColumnNamed(std::string name) {
    // Bytewise lowering folds Latin letters, so "Code" and "CODE" both match. A Cyrillic letter is
    // two bytes in UTF-8 and is not folded this way, which is why the capitalised Russian forms
    // are listed separately. The unsigned char keeps those bytes from reaching tolower as negative
    // values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name == "code" || name == "код" || name == "Код") return kCode;
    if (name == "name" || name == "наименование" || name == "Наименование") return kName;
    if (name == "price" || name == "цена" || name == "Цена") return kPrice;
    if (name == "colour" || name == "color" || name == "цвет" || name == "Цвет") return kColour;
    if (name == "per" || name == "на" || name == "На") return kPer;
    if (name == "quantity" || name == "кол-во" || name == "Кол-во" || name == "количество" || name == "Количество")
        return kQuantity;
    return std::nullopt;
}

class PriceListParser {
public:
    // The catalogue is held by reference for the lookups while parsing and copied into the result,
    // which therefore does not depend on the caller's catalogue afterwards.
    PriceListParser(std::istream& in, const std::string& fileName, const MaterialCatalogue& catalogue)
        : fileName_(fileName), catalogue_(catalogue), table_(in, fileName) {
        prices_.fileName = fileName_;
        prices_.catalogue = catalogue;
    }

    WorkshopPrices Parse() {
        if (!table_.hasHeader())
            throw QuoteError(fileName_ + ": the price list is empty", fileName_ + ": прайс-лист пуст");
        // This comes before any row is read, since a clash lies in the catalogue and not in a row;
        // its message names the file without a line.
        RefuseMaterialsOfItemCodes();
        ReadHeader();
        while (table_.Next()) ReadItem();
        // The result is moved out, so a parser can be used for one Parse only.
        return std::move(prices_);
    }

private:
    // Being noreturn, it lets callers go on as if the condition had passed, and lets a switch case
    // end in it without a break.
    [[noreturn]] void Refuse(std::int64_t line, const std::string& english, const std::string& russian) const {
        throw QuoteError(table_.Where(line) + english, table_.Where(line) + russian);
    }

    [[noreturn]] void Refuse(const std::string& english, const std::string& russian) const {
        Refuse(table_.line(), english, russian);
    }

    void ReadHeader() {
        // Columns are found by name, so their order in the file is free. Only code and price are
        // required; the rest are read later without asking whether the header had them.
        table_.NameColumns(kColumnCount,
                           [](const std::string& name) -> std::optional<std::size_t> { return ColumnNamed(name); });
        if (!table_.HasColumn(kCode) || !table_.HasColumn(kPrice))
            Refuse(table_.headerLine(), "the header row needs the columns code and price",
                   "в строке заголовка нужны столбцы «код» и «цена»");
    }
    std::string Field(Column column) const { return table_.Field(column); }

    // A material of an item's code would be priced as that item: the catalogue must name it otherwise.
    // The default materials are the fills' own items.
    void RefuseMaterialsOfItemCodes() const {
        // A material may share an item's code only when it is a default one. A setting's code is
        // refused for every material, default or not.
        for (const Material& material : catalogue_.materials())
            if ((PriceCodeNamed(material.code) && !IsDefaultMaterial(material.code)) || SettingCodeNamed(material.code))
                throw QuoteError(fileName_ + ": the material '" + material.code +
                                     "' of the materials catalogue has the code of an item of the price list; "
                                     "give the material another code",
                                 fileName_ + ": у материала «" + material.code +
                                     "» из каталога материалов код позиции прайс-листа; дайте материалу другой код");
    }

    static bool IsDefaultMaterial(std::string_view code) {
        return std::any_of(DefaultMaterials().begin(), DefaultMaterials().end(),
                           [&](const Material& material) { return material.code == code; });
    }

    bool IsMaterial(const std::string& code) const {
        return std::any_of(catalogue_.materials().begin(), catalogue_.materials().end(),
                           [&](const Material& material) { return material.code == code; });
    }

    // Sorts a row by what its code names and stores it. The checks run from the code to the
    // colour, then duplicates, then the price, so a row with several mistakes is refused for the
    // first of these.
    void ReadItem() {
        const std::string code = Field(kCode);
        // The column per alone decides that a row is hardware, so it is looked at before the code
        // is. A known item code in such a row is then refused by ReadHardware, not priced as the
        // item.
        if (!Field(kPer).empty()) return ReadHardware(code);
        if (!Field(kQuantity).empty())
            Refuse("the quantity of '" + code + "' is for a hardware row, which needs the column per",
                   "количество для «" + code + "» указывается только для фурнитуры, у которой заполнен столбец «на»");
        const std::optional<PriceCode> item = PriceCodeNamed(code);
        const std::optional<SettingCode> setting = SettingCodeNamed(code);
        // Items and settings take precedence, so a default material's code counts as its item here
        // and its uncoloured price goes to the item's slot.
        const bool material = !item && !setting && IsMaterial(code);
        if (!item && !setting && !material) Refuse("unknown code '" + code + "'", "неизвестный код «" + code + "»");
        const std::string colour = Field(kColour);
        const std::string colourKey = ColourKey(colour);
        if (setting && !colourKey.empty())
            Refuse("the setting '" + code + "' is the same for every colour; its colour should be left empty",
                   "настройка «" + code + "» одна для всех цветов; цвет для неё не указывается");
        NoteOnce(code, colourKey, colour);
        // The minimum is a sum of money; the other settings are percentages. Both are held in
        // hundredths: 12.5 % as 1250, 300 roubles as 30000 kopecks.
        const bool percent = setting && *setting != SettingCode::MinimumSet;
        const std::int64_t value = Amount(code, percent ? AmountMark::Percent : AmountMark::Currency);
        if (item || material) {
            const std::string name = Field(kName);
            PriceItem priced{name.empty() ? code : name, value};
            // The array has one slot per item and no place for a colour. An item's code without a
            // colour fills its slot; the same code with a colour, and a material with or without
            // one, becomes a row that WorkshopPrices::item searches.
            if (item && colourKey.empty()) prices_.items[std::size_t(*item)] = std::move(priced);
            else prices_.rows.push_back(PriceRow{code, colourKey, table_.line(), std::move(priced)});
            return;
        }
        switch (*setting) {
        case SettingCode::WastePercent: prices_.wastePercent = value; break;
        case SettingCode::MarkupPercent: prices_.markupPercent = value; break;
        case SettingCode::DiscountPercent:
            // With the discount held to 100 %, it can at most cancel the subtotal and markup,
            // never turn the total negative.
            if (value > kHundredPercent) Refuse("a discount over 100 %", "скидка больше 100 %");
            prices_.discountPercent = value;
            break;
        case SettingCode::MinimumSet: prices_.minimumSet = value; break;
        }
    }

    // A row of the column per: a code of its own, its rule, how many of it, its price per piece.
    void ReadHardware(const std::string& code) {
        if (code.empty()) Refuse("a hardware row without a code", "у строки фурнитуры нет кода");
        // A code means one thing in the whole list. Without this check a hardware row could carry
        // the code of a fill, and two lines of a quote would show the same code for different
        // things.
        if (PriceCodeNamed(code) || SettingCodeNamed(code) || IsMaterial(code))
            Refuse("the code '" + code +
                       "' is taken by an item, a setting or a material; give the hardware a code of its own",
                   "код «" + code + "» уже занят позицией, настройкой или материалом; дайте фурнитуре свой код");
        const std::string per = Field(kPer);
        const std::optional<HardwareRule> rule = HardwareRuleNamed(per);
        if (!rule)
            Refuse("unknown rule '" + per + "' in the column per: door, set, panel, middle_frame or metre_guide",
                   "неизвестное правило «" + per + "» в столбце «на»: door, set, panel, middle_frame или metre_guide");
        const std::string colour = Field(kColour);
        const std::string colourKey = ColourKey(colour);
        // The rule is not part of what is compared: the same hardware code given once per door and
        // once per panel, in the same colour, is refused as a duplicate.
        NoteOnce(code, colourKey, colour);
        const std::int64_t quantity = HardwareQuantity(code);
        const std::string name = Field(kName);
        prices_.hardware.push_back(
            HardwareRow{code, colourKey, table_.line(),
                        PriceItem{name.empty() ? code : name, Amount(code, AmountMark::Currency)}, *rule, quantity});
    }

    // 1 when the column is empty or absent.
    std::int64_t HardwareQuantity(const std::string& code) const {
        const std::string text = Field(kQuantity);
        if (text.empty()) return 1;
        std::int64_t quantity = 0;
        // The length is tested before the conversion so that std::stoll cannot overflow; six
        // characters are enough for 100000. Signs, spaces and decimal points are not digits, so
        // "+2" and "2.5" are refused, while "000005" is read as 5.
        const bool digits =
            text.size() <= 6 && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
        if (digits) quantity = std::stoll(text);
        // Text that is not all digits leaves quantity at 0, but `digits` is still tested first to
        // make the reason plain. A written "0" is refused too, unlike an empty field.
        if (!digits || quantity < 1 || quantity > kMostHardwareQuantity)
            Refuse("the quantity '" + text + "' of '" + code + "' is not a whole number from 1 to " +
                       std::to_string(kMostHardwareQuantity),
                   "количество «" + text + "» для «" + code + "» — не целое число от 1 до " +
                       std::to_string(kMostHardwareQuantity));
        return quantity;
    }

    // A code once for each colour, and once without one; colours as ColourKey compares them.
    void NoteOnce(const std::string& code, const std::string& colourKey, const std::string& colour) {
        // Colours are compared by key, so two spellings with one ColourKey are duplicates, while
        // the message shows the colour as the row wrote it. An uncoloured row and a coloured row
        // of one code do not clash, because the empty key differs from any other.
        for (const Seen& seen : seen_) {
            if (seen.code != code || seen.colourKey != colourKey) continue;
            const std::string first = std::to_string(seen.line);
            if (colourKey.empty())
                Refuse("the code '" + code + "' is given twice, first on line " + first,
                       "код «" + code + "» указан дважды, впервые в строке " + first);
            Refuse("the code '" + code + "' is given twice for the colour '" + colour + "', first on line " + first,
                   "код «" + code + "» указан дважды для цвета «" + colour + "», впервые в строке " + first);
        }
        // Reached only when no earlier row matched, so each pair is recorded once, with the line
        // that later messages call the first.
        seen_.push_back({code, colourKey, table_.line()});
    }

    // Reads the price column as hundredths, of a rouble or of a percent as `mark` says, and
    // refuses the row with a message for the kind of problem found.
    std::int64_t Amount(const std::string& code, AmountMark mark) const {
        const std::string text = Field(kPrice);
        const ParsedAmount amount = ParseHundredths(text, mark);
        if (!amount.problem) return amount.hundredths;
        // Refuse does not return, so the first two cases cannot fall through. NotANumber leaves
        // the switch for the general message below, which quotes the text itself.
        switch (*amount.problem) {
        case AmountProblem::Negative:
            Refuse("the value of '" + code + "' is negative", "значение для «" + code + "» отрицательно");
        case AmountProblem::TooManyDecimals:
            Refuse("the value of '" + code + "' has more than two decimals",
                   "у значения для «" + code + "» больше двух знаков после запятой");
        case AmountProblem::NotANumber: break;
        }
        Refuse("the value '" + text + "' of '" + code + "' is not a number",
               "значение «" + text + "» для «" + code + "» — не число");
    }

    struct Seen {
        std::string code;
        std::string colourKey;
        std::int64_t line;
    };

    std::string fileName_;
    const MaterialCatalogue& catalogue_;
    WorkshopTable table_;
    std::vector<Seen> seen_;  // codes given, with their colours and lines
    WorkshopPrices prices_;
};

}  // namespace

WorkshopPrices ReadWorkshopPrices(std::istream& in, const std::string& fileName, const MaterialCatalogue& catalogue) {
    // The table reports its own errors, such as those met while its rows are read. They are
    // rethrown with both texts kept, so callers need to catch only QuoteError.
    try {
        return PriceListParser(in, fileName, catalogue).Parse();
    } catch (const WorkshopTableError& error) {
        throw QuoteError(error.what(), error.russian());
    }
}

WorkshopPrices ReadWorkshopPricesFile(const std::string& path, const MaterialCatalogue& catalogue) {
    // Binary mode hands the table the file's bytes as they are, without the line-end translation
    // that text mode makes on Windows.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw QuoteError(path + ": cannot be opened", path + ": файл не открывается");
    return ReadWorkshopPrices(file, path, catalogue);
}

WorkshopPrices ReadChosenWorkshopPrices(const std::string& chosenPath, const std::filesystem::path& programDir,
                                        const MaterialCatalogue& catalogue) {
    // A chosen path is used as it is: if that file cannot be opened the error is thrown, and no
    // default list is tried instead. `path` can be empty only after the default lookup has found
    // nothing.
    std::optional<std::filesystem::path> path = chosenPath;
    if (chosenPath.empty()) path = DefaultPriceListPath(programDir);
    if (!path) {
        const std::string user = UserPriceListPath().string();
        throw QuoteError("no price list: give --prices FILE, or put the workshop's prices in " + user,
                         "нет прайс-листа: укажите файл или положите цены мастерской в " + user);
    }
    WorkshopPrices prices = ReadWorkshopPricesFile(path->string(), catalogue);
    // The test is made for a chosen path as well, so picking the example by hand still marks the
    // prices as the example's.
    prices.example = IsExamplePriceList(*path, programDir);
    return prices;
}
