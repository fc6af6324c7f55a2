#include "cli/common/OrderOptions.h"

#include "calc/OrderChoices.h"
#include "calc/PriceList.h"
#include "cli/common/QuotedArgument.h"
#include "platform/Cp1251.h"

#include <algorithm>
#include <optional>

const char* const kOrderOptionsHelp =
    "  --profile P          Н or С (Latin H or C, or \"Профиль Н\"/\"Профиль С\"); default Н\n"
    "  --schlegel           a schlegel is fitted; default none\n"
    "  --width TEXT         opening width as typed in the window, at most 4 characters; default 1200\n"
    "  --height TEXT        opening height, likewise; default 2500\n"
    "  --doors N            2, 3, 4 or 5; default 2\n"
    "  --middle-frames N    middle frames per door, 0 to 4; default 0\n"
    "  --fill MM            fill thickness, 4, 8 or 10; default 4\n";

namespace {

struct ProfileName {
    std::string_view name;
    std::string_view profile;
};

const ProfileName kProfileNames[] = {
    {"Н", kProfileH}, {"H", kProfileH}, {"Профиль Н", kProfileH},
    {"С", kProfileS}, {"C", kProfileS}, {"Профиль С", kProfileS},
};

std::string ProfileFrom(std::string_view value) {
    for (const ProfileName& entry : kProfileNames)
        if (entry.name == value) return std::string(entry.profile);
    RefuseValue("--profile", "Н, С, H, C, \"Профиль Н\" or \"Профиль С\"", value);
}

std::string SizeTextFrom(std::string_view option, std::string_view value) {
    const std::optional<std::string> text = cp1251::FromUtf8(value);
    if (!text || text->size() > std::size_t(kSizeFieldLength))
        RefuseValue(option, "a text of at most 4 characters, as the window's size field holds", value);
    return *text;
}

}  // namespace

std::string_view ArgumentReader::NextOption() {
    std::string_view argument = arguments_[next_++];
    hasInlineValue_ = false;
    if (const auto equals = argument.find('='); argument.starts_with("--") && equals != std::string_view::npos) {
        hasInlineValue_ = true;
        inlineValue_ = argument.substr(equals + 1);
        argument = argument.substr(0, equals);
    }
    option_ = argument;
    return argument;
}

std::string_view ArgumentReader::Value() {
    if (hasInlineValue_) return inlineValue_;
    if (AtEnd()) throw UsageError(std::string(option_) + " needs a value");
    return arguments_[next_++];
}

void ArgumentReader::NoValue() const {
    if (hasInlineValue_) throw UsageError(std::string(option_) + " takes no value");
}

void RefuseValue(std::string_view option, std::string_view accepts, std::string_view given) {
    throw UsageError(std::string(option) + " accepts " + std::string(accepts) + ", not " + QuotedArgument(given));
}

std::string OneOf(std::string_view option, std::string_view value, std::span<const std::string_view> allowed,
                  std::string_view accepts) {
    if (std::find(allowed.begin(), allowed.end(), value) == allowed.end()) RefuseValue(option, accepts, value);
    return std::string(value);
}

namespace {

std::int32_t FillFrom(std::string_view option, std::string_view value) {
    for (const std::int32_t fill : kFillChoices)
        if (value == std::to_string(fill)) return fill;
    RefuseValue(option, ChoicesText(kFillChoices), value);
}

}  // namespace

bool ReadOrderOption(std::string_view option, ArgumentReader& reader, TOrderInputs& inputs) {
    if (option == "--schlegel") {
        reader.NoValue();
        inputs.UseShlegel = true;
    } else if (option == "--profile") {
        inputs.ProfileText = ProfileFrom(reader.Value());
    } else if (option == "--width") {
        inputs.WidthText = SizeTextFrom(option, reader.Value());
    } else if (option == "--height") {
        inputs.HeightText = SizeTextFrom(option, reader.Value());
    } else if (option == "--doors") {
        inputs.DoorsText = OneOf(option, reader.Value(), kDoorChoices, ChoicesText(kDoorChoices));
    } else if (option == "--middle-frames") {
        inputs.MiddleFramesText = OneOf(option, reader.Value(), kMiddleFrameChoices, ChoicesText(kMiddleFrameChoices));
    } else if (option == "--fill") {
        inputs.FillWidth = FillFrom(option, reader.Value());
    } else {
        return false;
    }
    return true;
}
