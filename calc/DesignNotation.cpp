#include "calc/DesignNotation.h"

#include "calc/DesignError.h"
#include "calc/OrderChoices.h"

#include <charconv>

namespace {

constexpr char kDoorSeparator = '|';
constexpr char kSectionSeparator = '/';
constexpr char kHeightMark = ':';
constexpr std::int32_t kHighestSection = 99999;  // mm; far above any door, yet no sum of five overflows

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(Trimmed(text.substr(start, end - start)));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

[[noreturn]] void Refuse(const std::string& english, const std::string& russian) {
    throw DesignError(english, russian);
}

// "door 2, section 3: " and "дверь 2, секция 3: ".
struct Place {
    std::string english;
    std::string russian;
};

Place SectionPlace(std::size_t door, std::size_t section) {
    const std::string d = std::to_string(door + 1);
    const std::string s = std::to_string(section + 1);
    return {"door " + d + ", section " + s + ": ", "дверь " + d + ", секция " + s + ": "};
}

std::int32_t HeightOf(std::string_view text, const Place& place) {
    std::int32_t height = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), height);
    const bool digitsOnly = !text.empty() && text.front() != '-' && text.front() != '+';
    if (!digitsOnly || error != std::errc() || end != text.data() + text.size() || height < 1 ||
        height > kHighestSection) {
        const std::string shown(text);
        Refuse(place.english + "the height '" + shown + "' is not a whole number of mm from 1 to 99999",
               place.russian + "высота «" + shown + "» — не целое число миллиметров от 1 до 99999");
    }
    return height;
}

DesignSection SectionOf(std::string_view text, const Place& place, const MaterialCatalogue& catalogue) {
    if (text.empty()) Refuse(place.english + "the section is empty", place.russian + "секция пуста, нужен материал");
    const std::size_t mark = text.find(kHeightMark);
    const std::string_view code = Trimmed(text.substr(0, mark));
    if (code.empty())
        Refuse(place.english + "no material before the height", place.russian + "перед высотой нет материала");
    DesignSection section;
    try {
        section.material = catalogue.Named(code).code;
    } catch (const DesignError& error) {
        Refuse(place.english + error.what(), place.russian + error.russian());
    }
    if (mark != std::string_view::npos) section.height = HeightOf(Trimmed(text.substr(mark + 1)), place);
    return section;
}

DesignDoor DoorOf(std::string_view text, std::size_t door, const MaterialCatalogue& catalogue) {
    const std::string number = std::to_string(door + 1);
    if (text.empty())
        Refuse("door " + number + " has no sections", "дверь " + number + ": нет секций, нужен хотя бы материал");
    const std::vector<std::string_view> parts = Split(text, kSectionSeparator);
    if (parts.size() > kMostSections)
        Refuse("door " + number + " has " + std::to_string(parts.size()) + " sections, not 1 to 5",
               "дверь " + number + ": секций " + std::to_string(parts.size()) + ", а можно от 1 до 5");
    DesignDoor result;
    for (std::size_t section = 0; section < parts.size(); ++section)
        result.sections.push_back(SectionOf(parts[section], SectionPlace(door, section), catalogue));
    return result;
}

}  // namespace

std::vector<DesignDoor> ParseDesignDoors(std::string_view utf8, const MaterialCatalogue& catalogue) {
    if (Trimmed(utf8).empty()) Refuse("the design is empty", "дизайн дверей пуст");
    const std::vector<std::string_view> parts = Split(utf8, kDoorSeparator);
    const std::size_t fewest = kFewestDoors;
    const std::size_t most = kFewestDoors + std::size(kDoorChoices) - 1;
    if (parts.size() < fewest || parts.size() > most)
        Refuse("the design has " + std::to_string(parts.size()) + " doors, not " + ChoicesText(kDoorChoices),
               "дверей в дизайне " + std::to_string(parts.size()) + ", а можно " + ChoicesText(kDoorChoices, " или "));
    std::vector<DesignDoor> doors;
    for (std::size_t door = 0; door < parts.size(); ++door) doors.push_back(DoorOf(parts[door], door, catalogue));
    return doors;
}

std::string DesignDoorsText(const std::vector<DesignDoor>& doors) {
    std::string text;
    for (const DesignDoor& door : doors) {
        if (!text.empty()) text += " | ";
        bool first = true;
        for (const DesignSection& section : door.sections) {
            if (!first) text += kSectionSeparator;
            first = false;
            text += section.material;
            if (section.height) text += kHeightMark + std::to_string(*section.height);
        }
    }
    return text;
}
