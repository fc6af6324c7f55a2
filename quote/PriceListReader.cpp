#include "quote/PriceListReader.h"

#include "quote/PriceListLocation.h"
#include "quote/QuoteError.h"
#include "tables/CsvTable.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>

namespace {

enum Column { kCode, kName, kPrice, kColumnCount };
constexpr std::size_t kNoColumn = std::size_t(-1);

// The headers each column is known by; the unit column is for the workshop's eyes only, as the
// quote measures every quantity in the unit its code is priced per.
std::optional<Column> ColumnNamed(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name == "code" || name == "код" || name == "Код") return kCode;
    if (name == "name" || name == "наименование" || name == "Наименование") return kName;
    if (name == "price" || name == "цена" || name == "Цена") return kPrice;
    return std::nullopt;
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool IsBlankOrComment(const CsvTableRow& row) {
    if (row.error) return false;
    if (!row.fields.empty() && Trimmed(row.fields.front()).starts_with('#')) return true;
    return std::all_of(row.fields.begin(), row.fields.end(),
                       [](const std::string& field) { return Trimmed(field).empty(); });
}

// "line N: message", as the table refuses a file, to "FILE:N: message".
QuoteError TableError(const std::string& fileName, const std::string& message) {
    std::string where = fileName + ": ";
    std::string rest = message;
    if (message.starts_with("line ")) {
        const std::size_t colon = message.find(": ");
        where = fileName + ":" + message.substr(5, colon - 5) + ": ";
        rest = message.substr(colon + 2);
    }
    return QuoteError(where + rest, where + "файл не читается: " + rest);
}

class PriceListParser {
public:
    PriceListParser(std::istream& in, std::string fileName)
        : fileName_(std::move(fileName)), table_(in, InputEncoding::Detect) {
        prices_.fileName = fileName_;
    }

    WorkshopPrices Parse() {
        if (table_.columns().empty())
            throw QuoteError(fileName_ + ": the price list is empty", fileName_ + ": прайс-лист пуст");
        ReadHeader();
        while (NextRow()) ReadItem();
        return std::move(prices_);
    }

private:
    [[noreturn]] void Refuse(std::int64_t line, const std::string& english, const std::string& russian) const {
        const std::string where = fileName_ + ":" + std::to_string(line) + ": ";
        throw QuoteError(where + english, where + russian);
    }

    [[noreturn]] void Refuse(const std::string& english, const std::string& russian) const {
        Refuse(row_.line, english, russian);
    }

    // The next row that is neither blank nor a comment, its fields trimmed; false at the end.
    bool NextRow() {
        do {
            if (!table_.Next(row_)) return false;
        } while (IsBlankOrComment(row_));
        if (row_.error) Refuse(row_.error->english, row_.error->russian);
        for (std::string& field : row_.fields) field = Trimmed(field);
        return true;
    }

    void ReadHeader() {
        columns_.fill(kNoColumn);
        const std::vector<std::string>& names = table_.columns();
        for (std::size_t column = 0; column < names.size(); ++column)
            if (const std::optional<Column> named = ColumnNamed(Trimmed(names[column]))) {
                if (columns_[*named] != kNoColumn)
                    Refuse(table_.headerLine(), "two columns are named '" + names[column] + "'",
                           "два столбца названы «" + names[column] + "»");
                columns_[*named] = column;
            }
        if (columns_[kCode] == kNoColumn || columns_[kPrice] == kNoColumn)
            Refuse(table_.headerLine(), "the header row needs the columns code and price",
                   "в строке заголовка нужны столбцы «код» и «цена»");
    }
    std::string Field(Column column) const {
        const std::size_t at = columns_[column];
        return at < row_.fields.size() ? row_.fields[at] : std::string();
    }

    void ReadItem() {
        const std::string code = Field(kCode);
        const std::optional<PriceCode> item = PriceCodeNamed(code);
        const std::optional<SettingCode> setting = SettingCodeNamed(code);
        if (!item && !setting) Refuse("unknown code '" + code + "'", "неизвестный код «" + code + "»");
        NoteOnce(code);
        const bool percent = setting && *setting != SettingCode::MinimumSet;
        const std::int64_t value = Amount(code, percent ? AmountMark::Percent : AmountMark::Currency);
        if (item) {
            const std::string name = Field(kName);
            prices_.items[std::size_t(*item)] = PriceItem{name.empty() ? code : name, value};
            return;
        }
        switch (*setting) {
        case SettingCode::WastePercent: prices_.wastePercent = value; break;
        case SettingCode::MarkupPercent: prices_.markupPercent = value; break;
        case SettingCode::DiscountPercent:
            if (value > kHundredPercent) Refuse("a discount over 100 %", "скидка больше 100 %");
            prices_.discountPercent = value;
            break;
        case SettingCode::MinimumSet: prices_.minimumSet = value; break;
        }
    }

    void NoteOnce(const std::string& code) {
        for (const auto& [seen, line] : seen_)
            if (seen == code)
                Refuse("the code '" + code + "' is given twice, first on line " + std::to_string(line),
                       "код «" + code + "» указан дважды, впервые в строке " + std::to_string(line));
        seen_.emplace_back(code, row_.line);
    }

    std::int64_t Amount(const std::string& code, AmountMark mark) const {
        const std::string text = Field(kPrice);
        const ParsedAmount amount = ParseHundredths(text, mark);
        if (!amount.problem) return amount.hundredths;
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

    std::string fileName_;
    CsvTable table_;
    CsvTableRow row_;
    std::array<std::size_t, kColumnCount> columns_{};
    std::vector<std::pair<std::string, std::int64_t>> seen_;  // codes given, with their lines
    WorkshopPrices prices_;
};

}  // namespace

WorkshopPrices ReadWorkshopPrices(std::istream& in, const std::string& fileName) {
    try {
        return PriceListParser(in, fileName).Parse();
    } catch (const TextFileError& error) {  // the bytes or the header row cannot be read
        throw TableError(fileName, error.what());
    }
}

WorkshopPrices ReadWorkshopPricesFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw QuoteError(path + ": cannot be opened", path + ": файл не открывается");
    return ReadWorkshopPrices(file, path);
}

WorkshopPrices ReadChosenWorkshopPrices(const std::string& chosenPath, const std::filesystem::path& programDir) {
    std::optional<std::filesystem::path> path = chosenPath;
    if (chosenPath.empty()) path = DefaultPriceListPath(programDir);
    if (!path) {
        const std::string user = UserPriceListPath().string();
        throw QuoteError("no price list: give --prices FILE, or put the workshop's prices in " + user,
                         "нет прайс-листа: укажите файл или положите цены мастерской в " + user);
    }
    WorkshopPrices prices = ReadWorkshopPricesFile(path->string());
    prices.example = IsExamplePriceList(*path, programDir);
    return prices;
}
