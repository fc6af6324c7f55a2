/*
 * Turns the text of a door design into doors and sections, and back again. Reading goes down by
 * level: the text is split at '|' into doors, each door at '/' into sections, and each section at
 * ':' into a material and an optional height. The first fault found ends the reading with a
 * DesignError in English and Russian, so a caller gets a complete list of doors or none. Whether
 * fixed heights fit their door is not checked here, since that needs the order's door height;
 * CalculateDesign does it.
 */
#include "calc/DesignNotation.h"

#include "calc/DesignError.h"
#include "calc/OrderChoices.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr char kDoorSeparator = '|';
constexpr char kSectionSeparator = '/';
constexpr char kHeightMark = ':';
constexpr std::int32_t kHighestSection = 99999;  // mm; far above any door, yet no sum of five overflows

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// The parts of a text between separators, trimmed, one at a time: a design is read for every report, and
// its parts need not be kept.
class Parts {
public:
    // Keeps only a view, so the text must outlive this object. The count is one more than the
    // separators, so an empty text still counts as one empty part.
    Parts(std::string_view text, char separator)
        : text_(text), separator_(separator), count_(CountOf(text, separator)) {}

    std::size_t Count() const { return count_; }

    // The next part; call it Count() times.
    std::string_view Next() {
        const std::size_t end = text_.find(separator_, start_);
        // For the last part end is npos, and substr cuts the oversized length to what is left. In
        // "a/" the second call starts at the text's end and gives an empty part, which ReadSection
        // then refuses.
        const std::string_view part = Trimmed(text_.substr(start_, end - start_));
        start_ = end == std::string_view::npos ? text_.size() : end + 1;
        return part;
    }

private:
    // Looked for with find, which skips to each separator, rather than byte by byte.
    static std::size_t CountOf(std::string_view text, char separator) {
        std::size_t count = 1;
        for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, at + 1))
            ++count;
        return count;
    }

    std::string_view text_;
    char separator_;
    std::size_t count_;
    std::size_t start_ = 0;
};

[[noreturn]] void Refuse(const std::string& english, const std::string& russian) {
    throw DesignError(english, russian);
}

// "door 2, section 3: " and "дверь 2, секция 3: ", made only when a section is refused.
struct Place {
    std::string english;
    std::string russian;
};

Place SectionPlace(std::size_t door, std::size_t section) {
    const std::string d = std::to_string(door + 1);
    const std::string s = std::to_string(section + 1);
    return {"door " + d + ", section " + s + ": ", "дверь " + d + ", секция " + s + ": "};
}

// Where a section stands: door and section counted from 0.
struct SectionIndex {
    std::size_t door = 0;
    std::size_t section = 0;
};

[[noreturn]] void RefuseSection(SectionIndex at, const std::string& english, const std::string& russian) {
    const Place place = SectionPlace(at.door, at.section);
    Refuse(place.english + english, place.russian + russian);
}

// The whole text must be digits: from_chars stops at the first other character, so "12 00" or
// "1200mm" leaves end short and is refused. A number too large for the type comes back as an
// error, with height still 0.
std::int32_t HeightOf(std::string_view text, SectionIndex at) {
    std::int32_t height = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), height);
    const bool digitsOnly = !text.empty() && text.front() != '-' && text.front() != '+';
    if (!digitsOnly || error != std::errc() || end != text.data() + text.size() || height < 1 ||
        height > kHighestSection) {
        const std::string shown(text);
        RefuseSection(at, "the height '" + shown + "' is not a whole number of mm from 1 to 99999",
                      "высота «" + shown + "» — не целое число миллиметров от 1 до 99999");
    }
    return height;
}

// Reads into `section` where the door keeps it, which spares moving each section's code into place.
void ReadSection(std::string_view text, SectionIndex at, const MaterialCatalogue& catalogue, DesignSection& section) {
    if (text.empty()) RefuseSection(at, "the section is empty", "секция пуста, нужен материал");
    const std::size_t mark = text.find(kHeightMark);
    // Without a ':' mark is npos, and substr then takes the whole text as the material.
    const std::string_view code = Trimmed(text.substr(0, mark));
    if (code.empty()) RefuseSection(at, "no material before the height", "перед высотой нет материала");
    try {
        // Stores the catalogue's code rather than the text as typed, so "4" is kept as its default
        // material's code.
        section.material = catalogue.Named(code).code;
    } catch (const DesignError& error) {
        // The catalogue's message cannot say where the material stands, so it is thrown again with
        // door and section in front.
        RefuseSection(at, error.what(), error.russian());
    }
    // "fill_10:" passes an empty text on, and "fill_10:5:6" passes "5:6"; HeightOf refuses both.
    // With no ':' the height stays nullopt, an equal share.
    if (mark != std::string_view::npos) section.height = HeightOf(Trimmed(text.substr(mark + 1)), at);
}

DesignDoor DoorOf(std::string_view text, std::size_t door, const MaterialCatalogue& catalogue) {
    if (text.empty()) {
        const std::string number = std::to_string(door + 1);
        Refuse("door " + number + " has no sections", "дверь " + number + ": нет секций, нужен хотя бы материал");
    }
    Parts parts(text, kSectionSeparator);
    if (parts.Count() > kMostSections) {
        const std::string number = std::to_string(door + 1);
        Refuse("door " + number + " has " + std::to_string(parts.Count()) + " sections, not 1 to 5",
               "дверь " + number + ": секций " + std::to_string(parts.Count()) + ", а можно от 1 до 5");
    }
    DesignDoor result;
    result.sections.reserve(parts.Count());
    for (std::size_t section = 0; section < parts.Count(); ++section)
        ReadSection(parts.Next(), {door, section}, catalogue, result.sections.emplace_back());
    return result;
}

}  // namespace

std::vector<DesignDoor> ParseDesignDoors(std::string_view utf8, const MaterialCatalogue& catalogue) {
    // Checked before counting, because a blank text would count as one door and get a less fitting
    // message.
    if (Trimmed(utf8).empty()) Refuse("the design is empty", "дизайн дверей пуст");
    Parts parts(utf8, kDoorSeparator);
    const std::size_t fewest = kFewestDoors;
    // Takes the door choices as consecutive numbers from kFewestDoors: three choices starting at 2
    // would allow 2 to 4.
    const std::size_t most = kFewestDoors + std::size(kDoorChoices) - 1;
    if (parts.Count() < fewest || parts.Count() > most)
        Refuse("the design has " + std::to_string(parts.Count()) + " doors, not " + ChoicesText(kDoorChoices),
               "дверей в дизайне " + std::to_string(parts.Count()) + ", а можно " + ChoicesText(kDoorChoices, " или "));
    std::vector<DesignDoor> doors;
    doors.reserve(parts.Count());
    for (std::size_t door = 0; door < parts.Count(); ++door) doors.push_back(DoorOf(parts.Next(), door, catalogue));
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
            // Only a fixed height is written; a shared one leaves the bare code, which reads back
            // as nullopt.
            if (section.height) text += kHeightMark + std::to_string(*section.height);
        }
    }
    return text;
}
