/*
 * Turns a JSON array of doors into the text notation, and doors back into JSON. For reading,
 * DesignTextOfJson joins the doors, DoorText the sections of one door, and SectionText a material
 * with its height. A bad value at any depth throws a Refusal, which DesignTextOfJson catches and
 * hands back as its error, so the first fault found ends the reading.
 */
#include "orders/JsonDesign.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace {

using nlohmann::json;

// The characters the text notation separates with; a code holding one could not be written in it.
constexpr std::string_view kNotationMarks = "|/:";

struct Refusal {
    LineError error;
};

[[noreturn]] void Refuse(const std::string& english, const std::string& russian) {
    throw Refusal{{english, russian}};
}

// Doors are counted from 0 in the code and from 1 in messages.
std::string Door(std::size_t door) {
    return std::to_string(door + 1);
}

// Material "M1" with the height text "700" gives "M1:700"; without a height it gives "M1" alone.
std::string SectionText(const json& section, std::size_t door, std::size_t index) {
    const std::string english = "door " + Door(door) + ", section " + std::to_string(index + 1) + ": ";
    const std::string russian = "дверь " + Door(door) + ", секция " + std::to_string(index + 1) + ": ";
    // The checks go in this order because a const json may be indexed only by a key it holds.
    if (!section.is_object() || !section.contains("material") || !section["material"].is_string())
        Refuse(english + "not an object with a \"material\" text", russian + "нужен объект с текстом \"material\"");
    std::string text = section["material"].get<std::string>();
    if (text.find_first_of(kNotationMarks) != std::string::npos)
        Refuse(english + "a material code holds none of | / :", russian + "в коде материала не бывает | / :");
    const auto height = section.find("height");
    // A height left out and a null one read the same: the code stands without a ':'.
    if (height == section.end() || height->is_null()) return text;
    if (!height->is_string())
        Refuse(english + "the height is a number of mm, or null for an equal share",
               russian + "высота — число миллиметров или null для «поровну»");
    return text + ":" + height->get<std::string>();
}

std::string DoorText(const json& door, std::size_t index) {
    if (!door.is_object() || !door.contains("sections") || !door["sections"].is_array())
        Refuse("door " + Door(index) + ": not an object with a \"sections\" array",
               "дверь " + Door(index) + ": нужен объект с массивом \"sections\"");
    std::string text;
    const json& sections = door["sections"];
    for (std::size_t section = 0; section < sections.size(); ++section) {
        if (section > 0) text += '/';
        text += SectionText(sections[section], index, section);
    }
    if (text.empty()) Refuse("door " + Door(index) + " has no sections", "дверь " + Door(index) + ": нет секций");
    return text;
}

}  // namespace

// Two doors, the first of sections A and B:700, the second of C, come out as "A/B:700 | C".
// `error` is left untouched when the doors can be read.
std::optional<std::string> DesignTextOfJson(const json& doors, LineError& error) {
    try {
        if (!doors.is_array() || doors.empty()) Refuse("no doors in the array", "в массиве нет дверей");
        std::string text;
        for (std::size_t door = 0; door < doors.size(); ++door) {
            if (door > 0) text += " | ";
            text += DoorText(doors[door], door);
        }
        return text;
    } catch (const Refusal& refusal) {
        error = refusal.error;
        return std::nullopt;
    }
}

std::string DesignJson(const std::vector<DesignDoor>& doors) {
    // ordered_json keeps keys as they were put in, so "material" comes before "height"; plain json
    // would sort them.
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const DesignDoor& door : doors) {
        nlohmann::ordered_json sections = nlohmann::ordered_json::array();
        for (const DesignSection& section : door.sections) {
            nlohmann::ordered_json object{{"material", section.material}};
            // Without a height the key is left out, which SectionText reads as no height.
            if (section.height) object["height"] = *section.height;
            sections.push_back(std::move(object));
        }
        array.push_back({{"sections", std::move(sections)}});
    }
    // No indent keeps the array on one line, and letters beyond ASCII are written as they are.
    // With `replace`, malformed UTF-8 becomes the replacement character, where the default would
    // throw.
    return array.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
