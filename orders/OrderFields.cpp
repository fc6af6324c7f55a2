#include "orders/OrderFields.h"

#include "calc/DesignError.h"
#include "calc/Order.h"
#include "calc/OrderChoices.h"
#include "calc/OrderInputs.h"
#include "calc/PriceList.h"
#include "platform/ConvertError.h"
#include "platform/Cp1251.h"
#include "platform/ErrorMessage.h"
#include "platform/ShownText.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace {

struct FieldNames {
    OrderField field;
    std::string_view english;  // as messages and the answers name the field
    std::string_view russian;  // Windows-1251, lower case
    // Every name taken for the field, folded as NameKey folds: the English and Russian names in
    // the singular and the plural where a file might use either, and the window's label.
    std::array<std::string_view, 5> names;
};

constexpr FieldNames kFieldNames[kOrderFieldCount] = {
    {OrderField::Id, "id", "заказ"_cp1251, {"id", "ids", "заказ"_cp1251, "заказы"_cp1251}},
    {OrderField::Profile,
     "profile",
     "профиль"_cp1251,
     {"profile", "profiles", "профиль"_cp1251, "профили"_cp1251, "тип профиля"_cp1251}},
    {OrderField::Schlegel, "schlegel", "шлегель"_cp1251, {"schlegel", "шлегель"_cp1251, "использовать шлегель"_cp1251}},
    {OrderField::Width, "width", "ширина"_cp1251, {"width", "widths", "ширина"_cp1251, "ширина, мм"_cp1251}},
    {OrderField::Height, "height", "высота"_cp1251, {"height", "heights", "высота"_cp1251, "высота, мм"_cp1251}},
    {OrderField::Doors,
     "doors",
     "двери"_cp1251,
     {"doors", "door", "двери"_cp1251, "дверь"_cp1251, "кол-во дверей"_cp1251}},
    {OrderField::MiddleFrames,
     "middle_frames",
     "средние рамки"_cp1251,
     {"middle frames", "middle frame", "средние рамки"_cp1251, "средняя рамка"_cp1251}},
    {OrderField::Fill,
     "fill",
     "заполнение"_cp1251,
     {"fill", "fills", "заполнение"_cp1251, "заполнения"_cp1251, "толщина заполнения"_cp1251}},
    {OrderField::Colour, "colour", "цвет"_cp1251, {"colour", "color", "цвет"_cp1251, "цвет профиля"_cp1251}},
    {OrderField::Design,
     "design",
     "дизайн"_cp1251,
     {"design", "designs", "дизайн"_cp1251, "заполнение дверей"_cp1251, "дизайн дверей"_cp1251}},
};

// Lower case of Windows-1251 text: Latin, Cyrillic А..Я and Ё.
std::string Lowered(std::string text) {
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDF)) c = static_cast<char>(byte + 0x20);
        if (byte == 0xA8) c = static_cast<char>(0xB8);
    }
    return text;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The text lowered and trimmed, in Windows-1251; nullopt when it has characters the code page lacks.
std::optional<std::string> Folded(std::string_view utf8) {
    std::optional<std::string> text = cp1251::FromUtf8(Trimmed(utf8));
    if (!text) return std::nullopt;
    return Lowered(std::move(*text));
}

// A column name or key as the table of names holds it: folded, '_' taken for a space, one space
// between words, and a label's closing colon left out, so "Middle_Frames" and the window's
// "Средняя рамка:" are found.
std::optional<std::string> NameKey(std::string_view utf8) {
    std::optional<std::string> folded = Folded(utf8);
    if (!folded) return std::nullopt;
    std::replace(folded->begin(), folded->end(), '_', ' ');
    if (folded->ends_with(':')) folded->pop_back();
    std::string key;
    for (const char c : *folded)
        if (c != ' ' || (!key.empty() && key.back() != ' ')) key += c;
    if (key.ends_with(' ')) key.pop_back();
    return key;
}

std::size_t Index(OrderField field) {
    return static_cast<std::size_t>(field);
}

struct Choice {
    std::string_view name;  // Windows-1251, lower case
    std::string_view value;
};

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// An ASCII text is its own Windows-1251 and folds byte by byte, so it is compared as it is folded.
bool FoldsTo(std::string_view ascii, std::string_view name) {
    const auto folds = [](char c, char lower) { return (c >= 'A' && c <= 'Z' ? char(c + 0x20) : c) == lower; };
    return ascii.size() == name.size() && std::equal(ascii.begin(), ascii.end(), name.begin(), folds);
}

// The value of the choice the text names, in any case; nullopt when it names none.
std::optional<std::string_view> Chosen(std::string_view utf8, std::span<const Choice> choices) {
    if (const std::string_view trimmed = Trimmed(utf8); IsAscii(trimmed)) {
        for (const Choice& choice : choices)
            if (FoldsTo(trimmed, choice.name)) return choice.value;
        return std::nullopt;
    }
    const std::optional<std::string> folded = Folded(utf8);
    for (const Choice& choice : choices)
        if (choice.name == folded) return choice.value;
    return std::nullopt;
}

const Choice kProfiles[] = {
    {"н"_cp1251, kProfileH}, {"h", kProfileH}, {"профиль н"_cp1251, kProfileH},
    {"с"_cp1251, kProfileS}, {"c", kProfileS}, {"профиль с"_cp1251, kProfileS},
};
const Choice kYesNo[] = {
    {"", "0"},  {"0", "0"},   {"no", "0"},        {"нет"_cp1251, "0"}, {"false", "0"},
    {"1", "1"}, {"yes", "1"}, {"да"_cp1251, "1"}, {"true", "1"},
};
// A selector's items, each naming itself; `empty`, when given, is what an empty cell means.
template <std::size_t N>
std::vector<Choice> ItemsOf(const std::string_view (&items)[N], std::optional<std::string_view> empty = std::nullopt) {
    std::vector<Choice> choices;
    if (empty) choices.push_back({"", *empty});
    for (const std::string_view item : items) choices.push_back({item, item});
    return choices;
}

const std::vector<Choice> kDoors = ItemsOf(kDoorChoices);
const std::vector<Choice> kMiddleFrames = ItemsOf(kMiddleFrameChoices, kMiddleFrameChoices[0]);
const std::vector<std::string> kFillTexts = [] {
    std::vector<std::string> texts;
    for (const std::int32_t fill : kFillChoices) texts.push_back(std::to_string(fill));
    return texts;
}();
const std::vector<Choice> kFills = [] {
    std::vector<Choice> choices;
    for (const std::string& text : kFillTexts) choices.push_back({text, text});
    return choices;
}();

template <typename Choices>
AcceptedTexts AcceptedOf(const Choices& choices) {
    return {ChoicesText(choices), ChoicesText(choices, " или ")};
}

std::optional<std::string> ChosenText(std::string_view utf8, std::span<const Choice> choices) {
    if (const auto value = Chosen(utf8, choices)) return std::string(*value);
    return std::nullopt;
}

// The size text in Windows-1251, as the window's size field would hold it.
std::optional<std::string> SizeText(std::string_view utf8) {
    // The field holds four characters, however many bytes they take; one the code page lacks is a
    // question mark to the window, which then refuses the text as no number.
    std::string windowText;
    for (std::size_t at = 0, characters = 0; at < utf8.size(); ++characters) {
        if (characters == std::size_t(kSizeFieldLength)) return std::nullopt;
        const std::optional<cp1251::Utf8Step> step = cp1251::DecodeUtf8(utf8.substr(at));
        windowText += step ? cp1251::FromUnicode(step->codePoint).value_or('?') : '?';
        at += step ? step->length : 1;
    }
    return windowText;
}

class FieldReader {
public:
    FieldReader(const OrderFieldTexts& texts, OrderError& error) : texts_(texts), error_(error) {}

    bool Failed() const { return !error_.english.empty(); }

    // The field's value as FieldValue gives it; its default when the order gives none and may leave it
    // out, and empty for a field the order's design gives when it is left out or empty.
    std::string Value(OrderField field, std::string_view absent = {}) {
        const std::optional<std::string>& text = texts_[Index(field)];
        if (DesignGives(field) && HasDesign() && (!text || Trimmed(*text).empty())) return {};
        if (!text && !IsRequired(field)) return std::string(absent);
        if (Failed()) return {};
        if (!text) {
            NotGiven(field);
            return {};
        }
        if (std::optional<std::string> value = FieldValue(field, *text)) return std::move(*value);
        Refuse(field, FieldAccepts(field), *text);
        return {};
    }

    bool HasDesign() const {
        const std::optional<std::string>& design = texts_[Index(OrderField::Design)];
        return design && !Trimmed(*design).empty();
    }

private:
    void NotGiven(OrderField field) {
        error_ = {"no " + FieldTitle(field) + " given", "не задано поле " + RussianFieldTitle(field)};
    }

    void Refuse(OrderField field, const AcceptedTexts& accepts, std::string_view given) {
        error_ = {
            FieldTitle(field) + " accepts " + accepts.english + ", not '" + Shortened(given) + "'",
            "поле " + RussianFieldTitle(field) + " принимает " + accepts.russian + ", а не «" + Shortened(given) + "»"};
    }

    const OrderFieldTexts& texts_;
    OrderError& error_;
};

// The size field whose text ReadOrder refused. The other texts are choices it always converts,
// and it converts the height before the width, so the width is to blame only with a good height.
OrderField RefusedSize(TOrderInputs inputs) {
    inputs.WidthText.clear();
    try {
        ReadOrder(inputs);
    } catch (const EConvertError&) {
        return OrderField::Height;
    }
    return OrderField::Width;
}

}  // namespace

std::optional<std::string> FieldNameKey(std::string_view utf8Name) {
    return NameKey(utf8Name);
}

std::optional<OrderField> FieldNamed(std::string_view utf8Name) {
    const std::optional<std::string> key = NameKey(utf8Name);
    if (!key || key->empty()) return std::nullopt;
    for (const FieldNames& names : kFieldNames)
        if (std::find(names.names.begin(), names.names.end(), *key) != names.names.end()) return names.field;
    return std::nullopt;
}

std::string_view FieldName(OrderField field) {
    return kFieldNames[Index(field)].english;
}

std::string FieldTitle(OrderField field) {
    const FieldNames& names = kFieldNames[Index(field)];
    return std::string(names.english) + " (" + cp1251::ToUtf8(names.russian) + ")";
}

std::string RussianFieldTitle(OrderField field) {
    return "«" + cp1251::ToUtf8(kFieldNames[Index(field)].russian) + "»";
}

bool IsRequired(OrderField field) {
    return field != OrderField::Id && field != OrderField::Schlegel && field != OrderField::MiddleFrames &&
           field != OrderField::Colour && field != OrderField::Design;
}

bool DesignGives(OrderField field) {
    return field == OrderField::Doors || field == OrderField::MiddleFrames || field == OrderField::Fill;
}

std::optional<std::string> FieldValue(OrderField field, std::string_view utf8) {
    switch (field) {
    case OrderField::Id: return std::string(utf8);
    case OrderField::Profile: return ChosenText(utf8, kProfiles);
    case OrderField::Schlegel: return ChosenText(utf8, kYesNo);
    case OrderField::Width:
    case OrderField::Height: return SizeText(Trimmed(utf8));
    case OrderField::Doors: return ChosenText(utf8, kDoors);
    case OrderField::MiddleFrames: return ChosenText(utf8, kMiddleFrames);
    case OrderField::Fill: return ChosenText(utf8, kFills);
    case OrderField::Colour:
    case OrderField::Design: return cp1251::FromUtf8(Trimmed(utf8));
    }
    return std::nullopt;
}

std::optional<std::string> TypedFieldValue(OrderField field, std::string_view utf8) {
    if (field == OrderField::Width || field == OrderField::Height) return SizeText(utf8);
    return FieldValue(field, utf8);
}

AcceptedTexts FieldAccepts(OrderField field) {
    switch (field) {
    case OrderField::Id: return {"any text", "любой текст"};
    case OrderField::Profile:
        return {"Н, С, H, C, \"Профиль Н\" or \"Профиль С\"", "Н, С, H, C, «Профиль Н» или «Профиль С»"};
    case OrderField::Schlegel:
        return {"1, 0, yes, no, да, нет, true or false", "1, 0, yes, no, да, нет, true или false"};
    case OrderField::Width:
    case OrderField::Height:
        return {"a text of at most 4 characters, as the window's size field holds",
                "текст не длиннее 4 знаков, как в поле размера в окне"};
    case OrderField::Doors: return AcceptedOf(kDoorChoices);
    case OrderField::MiddleFrames: return AcceptedOf(kMiddleFrameChoices);
    case OrderField::Fill: return AcceptedOf(kFillChoices);
    case OrderField::Colour:
        return {"a text of the letters of Windows-1251", "текст из букв кодовой страницы Windows-1251"};
    case OrderField::Design:
        return {"doors separated by '|', each its sections separated by '/', each MATERIAL or MATERIAL:HEIGHT",
                "двери через «|», секции двери через «/», каждая МАТЕРИАЛ или МАТЕРИАЛ:ВЫСОТА"};
    }
    return {};
}

std::optional<TOrderParams> OrderFromFields(const OrderFieldTexts& texts, OrderError& error) {
    std::optional<CalculatedOrder> order = CalculatedOrderFromFields(texts, error);
    return order ? std::optional(std::move(order->params)) : std::nullopt;
}

std::optional<CalculatedOrder> CalculatedOrderFromFields(const OrderFieldTexts& texts, OrderError& error) {
    static const MaterialCatalogue defaults;
    return CalculatedOrderFromFields(texts, error, defaults);
}

std::optional<CalculatedOrder> CalculatedOrderFromFields(const OrderFieldTexts& texts, OrderError& error,
                                                         const MaterialCatalogue& catalogue) {
    error = {};
    FieldReader reader(texts, error);
    TOrderInputs inputs;
    inputs.ProfileText = reader.Value(OrderField::Profile);
    inputs.UseShlegel = reader.Value(OrderField::Schlegel, "0") == "1";
    inputs.WidthText = reader.Value(OrderField::Width);
    inputs.HeightText = reader.Value(OrderField::Height);
    inputs.DoorsText = reader.Value(OrderField::Doors);
    inputs.MiddleFramesText = reader.Value(OrderField::MiddleFrames, kMiddleFrameChoices[0]);
    const std::string fill = reader.Value(OrderField::Fill);
    inputs.ColourText = reader.Value(OrderField::Colour);
    inputs.DesignText = reader.Value(OrderField::Design);
    if (reader.Failed()) return std::nullopt;
    inputs.FillWidth = fill.empty() ? 0 : std::stoi(fill);
    try {
        return CalculateOrder(inputs, catalogue);
    } catch (const DesignError& designError) {
        error = {FieldTitle(OrderField::Design) + ": " + designError.what(),
                 "поле " + RussianFieldTitle(OrderField::Design) + ": " + designError.russian()};
        return std::nullopt;
    } catch (const EConvertError& convertError) {
        const OrderField field = RefusedSize(inputs);
        const std::string& text = field == OrderField::Width ? inputs.WidthText : inputs.HeightText;
        error = {FieldTitle(field) + ": " + cp1251::ToUtf8(WithFullStop(convertError.what())),
                 "поле " + RussianFieldTitle(field) + ": «" + Shortened(cp1251::ToUtf8(text)) + "» — не целое число"};
        return std::nullopt;
    }
}

std::string Shortened(std::string_view utf8, std::size_t longest) {
    const ShownText shown = Shown(utf8, longest);
    return shown.cut ? shown.text + "…" : shown.text;
}
