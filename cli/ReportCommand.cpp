/*
 * Turns the arguments of korvena-report into a ReportRequest, or throws UsageError at the first
 * one it cannot follow. ParseReportCommand starts from a default order and loops over an
 * ArgumentReader, which hands out an option name and then, if the branch for that option asks, its
 * value. Small checking functions vet the values, and Refuse words their errors. The reader keeps
 * views into the caller's vector, so that vector must stay unchanged while parsing runs; what goes
 * into the request is copied.
 */
#include "cli/ReportCommand.h"

#include "calc/PriceList.h"
#include "platform/Cp1251.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

const char* const kReportUsage =
    "Usage: korvena-report [OPTION]...\n"
    "Print the cut list of one sliding door set, as the Korvena window shows it.\n"
    "\n"
    "  --profile P          Н or С (Latin H or C, or \"Профиль Н\"/\"Профиль С\"); default Н\n"
    "  --schlegel           a schlegel is fitted; default none\n"
    "  --width TEXT         opening width as typed in the window, at most 4 characters; default 1200\n"
    "  --height TEXT        opening height, likewise; default 2500\n"
    "  --doors N            2, 3, 4 or 5; default 2\n"
    "  --middle-frames N    middle frames per door, 0 to 4; default 0\n"
    "  --fill MM            fill thickness, 4, 8 or 10; default 4\n"
    "  --encoding E         utf-8 (default) or windows-1251, the bytes of a saved report file\n"
    "  --help               show this help\n"
    "\n"
    "Options take their value as --opt VALUE or --opt=VALUE. The report goes to standard output\n"
    "with CR LF line ends. Exit status: 0 on success, 2 for a bad command line or input.\n";

namespace {

struct ProfileName {
    std::string_view name;
    std::string_view profile;
};

// Cyrillic Н and С look like Latin H and C but are different bytes, so both spellings are listed.
// The match is exact: a lower-case h is refused.
const ProfileName kProfileNames[] = {
    {"Н", kProfileH}, {"H", kProfileH}, {"Профиль Н", kProfileH},
    {"С", kProfileS}, {"C", kProfileS}, {"Профиль С", kProfileS},
};

[[noreturn]] void Refuse(std::string_view option, std::string_view accepts, std::string_view given) {
    throw UsageError(std::string(option) + " accepts " + std::string(accepts) + ", not '" + std::string(given) + "'");
}

std::string ProfileFrom(std::string_view value) {
    for (const ProfileName& entry : kProfileNames)
        if (entry.name == value) return std::string(entry.profile);
    Refuse("--profile", "Н, С, H, C, \"Профиль Н\" or \"Профиль С\"", value);
}

std::string OneOf(std::string_view option, std::string_view value, std::initializer_list<std::string_view> allowed,
                  std::string_view accepts) {
    if (std::find(allowed.begin(), allowed.end(), value) == allowed.end()) Refuse(option, accepts, value);
    return std::string(value);
}

// The limit is counted after conversion to Windows-1251, where a character is one byte, so a
// Cyrillic letter counts once and not as its two UTF-8 bytes. "1200" fits and "12000" is refused;
// whether the text is a number is not checked here.
std::string SizeTextFrom(std::string_view option, std::string_view value) {
    const std::optional<std::string> text = cp1251::FromUtf8(value);
    if (!text || text->size() > std::size_t(kSizeFieldLength))
        Refuse(option, "a text of at most 4 characters, as the window's size field holds", value);
    return *text;
}

std::string SketchPathFrom(std::string_view value) {
    std::string lower(value);
    // Only the copy is lowered, for the extension test: "Plan.PDF" passes and is returned as
    // typed. The unsigned char parameter keeps bytes above 127 from reaching std::tolower as
    // negative values, which it does not allow.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (!lower.ends_with(".svg") && !lower.ends_with(".pdf")) Refuse("--sketch", "a file name ending in .svg or .pdf", value);
    return std::string(value);
}

// Splits "--opt=value" and "--opt value"; the value is taken as it is, even when it starts with "-".
class ArgumentReader {
public:
    explicit ArgumentReader(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    bool AtEnd() const { return next_ == arguments_.size(); }

    // Must not be called when AtEnd() is true, as it indexes without a check. An argument is cut
    // at its first "=", so "--sketch=a=b.svg" gives the option "--sketch" and the value "a=b.svg".
    std::string_view NextOption() {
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

    // A separate value is consumed by the call, so a branch calls this once per option; a second
    // call would swallow the next option. "--width=" yields an empty value and does not reach for
    // the following argument.
    std::string_view Value() {
        if (hasInlineValue_) return inlineValue_;
        if (AtEnd()) throw UsageError(std::string(option_) + " needs a value");
        return arguments_[next_++];
    }

    // Without this check "--schlegel=no" would switch the schlegel on.
    void NoValue() const {
        if (hasInlineValue_) throw UsageError(std::string(option_) + " takes no value");
    }

private:
    const std::vector<std::string>& arguments_;
    std::size_t next_ = 0;
    std::string_view option_;
    bool hasInlineValue_ = false;
    std::string_view inlineValue_;
};

}  // namespace

ReportRequest ParseReportCommand(const std::vector<std::string>& arguments) {
    ReportRequest request;
    TOrderInputs& inputs = request.inputs;
    // The values go by position, so their order must match the fields of TOrderInputs. When an
    // option is repeated, the last one wins.
    inputs = {std::string(kProfileH), false, "1200", "2500", "2", "0", 4};

    ArgumentReader reader(arguments);
    while (!reader.AtEnd()) {
        const std::string_view option = reader.NextOption();
        if (option == "--help") {
            reader.NoValue();
            // Parsing goes on after --help, so a bad argument later on the line still throws.
            request.help = true;
        } else if (option == "--schlegel") {
            reader.NoValue();
            inputs.UseShlegel = true;
        } else if (option == "--profile") {
            inputs.ProfileText = ProfileFrom(reader.Value());
        } else if (option == "--width") {
            inputs.WidthText = SizeTextFrom(option, reader.Value());
        } else if (option == "--height") {
            inputs.HeightText = SizeTextFrom(option, reader.Value());
        } else if (option == "--doors") {
            inputs.DoorsText = OneOf(option, reader.Value(), {"2", "3", "4", "5"}, "2, 3, 4 or 5");
        } else if (option == "--middle-frames") {
            inputs.MiddleFramesText = OneOf(option, reader.Value(), {"0", "1", "2", "3", "4"}, "0, 1, 2, 3 or 4");
        } else if (option == "--fill") {
            inputs.FillWidth = std::stoi(OneOf(option, reader.Value(), {"4", "8", "10"}, "4, 8 or 10"));
        } else if (option == "--sketch") {
            request.sketchPath = SketchPathFrom(reader.Value());
        } else if (option == "--encoding") {
            const std::string value = OneOf(option, reader.Value(), {"utf-8", "windows-1251"}, "utf-8 or windows-1251");
            request.windows1251 = value == "windows-1251";
        } else {
            throw UsageError("unknown option '" + std::string(option) + "'; see --help");
        }
    }
    return request;
}
