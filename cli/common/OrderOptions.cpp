/*
 * Reads command-line arguments into an order's inputs and into the settings of an order file.
 * ArgumentReader walks the arguments: NextOption gives a name, and then Value or NoValue settles
 * what belongs to it. ReadOrderOption finds the name in the help table and hands the value to
 * TakeOrderOption, which has it checked by FieldValueOf and stored by SetField. Inputs begin as
 * UntypedOrderInputs and go through FinishOrderInputs once the last option is read. A value that
 * is refused ends the reading with a UsageError.
 */
#include "cli/common/OrderOptions.h"

#include "calc/OrderChoices.h"
#include "cli/common/OptionValues.h"
#include "cli/common/QuotedArgument.h"
#include "orders/OrderFields.h"

#include <algorithm>
#include <optional>

// An empty second column marks an option without a value, which ReadOrderOption checks with
// NoValue. An option with a value also needs its row in kOrderOptions, or TakeOrderOption would
// drop what was given.
const std::vector<OptionHelp> kOrderOptionHelp = {
    {"--profile", "P", "Н or С (Latin H or C, or \"Профиль Н\"/\"Профиль С\"); default Н"},
    {"--schlegel", "", "a schlegel is fitted; default none"},
    {"--width", "TEXT", "opening width as typed in the window, at most 4 characters; default 1200"},
    {"--height", "TEXT", "opening height, likewise; default 2500"},
    {"--doors", "N", "2, 3, 4 or 5; default 2"},
    {"--middle-frames", "N", "middle frames per door, 0 to 4; default 0"},
    {"--fill", "MM", "fill thickness, 4, 8 or 10; default 4"},
    {"--colour", "TEXT", "the profile's colour, a free text; default none"},
    {"--design", "TEXT",
     "each door's sections: doors left to right separated by '|', sections\n"
     "top to bottom by '/', each MATERIAL or MATERIAL:HEIGHT (mm), e.g.\n"
     "\"mirror_silver | 10/mirror_silver:1200/10\"; it gives the doors, middle\n"
     "frames and fill, and --doors, --middle-frames and --fill given with it\n"
     "must agree"},
};

// Kept apart from kOrderOptionHelp, so ReadOrderOption returns false for it and the caller has to
// read it.
const OptionHelp kMaterialsOptionHelp = {"--materials", "FILE",
                                         "the materials catalogue (CSV: code, name, thickness, kind, sheet, trim,\n"
                                         "kerf, turn, swatch) whose codes --design and the orders' designs name;\n"
                                         "default the one chosen in the window's settings, else the user's\n"
                                         "$XDG_CONFIG_HOME/korvena/materials.csv, else the example installed;\n"
                                         "fill_4, fill_8 and fill_10 are always there"};

std::string MaterialsFileFrom(std::string_view value) {
    if (value.empty()) throw UsageError("--materials needs a file name");
    return std::string(value);
}

// The caller checks AtEnd first, as the index is not checked here. The returned name and the
// stored views point into the arguments, which must outlive the reader.
std::string_view ArgumentReader::NextOption() {
    std::string_view argument = arguments_[next_++];
    // Without this reset, the value of an earlier "--width=1200" would be taken for the next
    // option's.
    hasInlineValue_ = false;
    // Splits at the first '=' only, so a value may contain more of them. An argument without the
    // leading "--" stays whole.
    if (const auto equals = argument.find('='); argument.starts_with("--") && equals != std::string_view::npos) {
        hasInlineValue_ = true;
        inlineValue_ = argument.substr(equals + 1);
        argument = argument.substr(0, equals);
    }
    option_ = argument;
    return argument;
}

// Called at most once for each option: when the value is a separate argument, a second call would
// consume the argument after it.
std::string_view ArgumentReader::Value() {
    // The flag, not the text, tells whether a value was given: "--colour=" has an empty value and
    // does not take the next argument.
    if (hasInlineValue_) return inlineValue_;
    if (AtEnd()) throw UsageError(std::string(option_) + " needs a value");
    return arguments_[next_++];
}

// Only "--schlegel=yes" is refused here; in "--schlegel yes" the "yes" stays behind and is read as
// the next option.
void ArgumentReader::NoValue() const {
    if (hasInlineValue_) throw UsageError(std::string(option_) + " takes no value");
}

void RefuseValue(std::string_view option, std::string_view accepts, std::string_view given) {
    throw UsageError(std::string(option) + " accepts " + std::string(accepts) + ", not " + QuotedArgument(given));
}

std::string OneOf(std::string_view option, std::string_view value, std::span<const std::string_view> allowed,
                  std::string_view accepts) {
    // The match is exact, so "CSV" is refused where "csv" is allowed.
    if (std::find(allowed.begin(), allowed.end(), value) == allowed.end()) RefuseValue(option, accepts, value);
    return std::string(value);
}

const std::vector<OptionHelp> kOrderFileOptionHelp = {
    {"--input-format", "F",
     "csv or jsonl; default from FILE's extension, .csv or .jsonl, and for\n"
     "standard input jsonl when it starts with '{', else csv"},
    {"--input-encoding", "E",
     "utf-8 or windows-1251; default utf-8 when FILE is valid UTF-8 but\n"
     "for a few lines (which then fail), else windows-1251"},
};

namespace {

// The options that give an order's fields, read as an order file reads its cells.
struct OrderOption {
    std::string_view option;
    OrderField field;
};
// --schlegel has no row because it carries no value to convert; TakeOrderOption sets it directly.
constexpr OrderOption kOrderOptions[] = {
    {"--profile", OrderField::Profile},
    {"--width", OrderField::Width},
    {"--height", OrderField::Height},
    {"--doors", OrderField::Doors},
    {"--middle-frames", OrderField::MiddleFrames},
    {"--fill", OrderField::Fill},
    {"--colour", OrderField::Colour},
    {"--design", OrderField::Design},
};

std::string FieldValueOf(std::string_view option, OrderField field, std::string_view value) {
    std::optional<std::string> fieldValue = TypedFieldValue(field, value);
    if (!fieldValue) RefuseValue(option, FieldAccepts(field).english, value);
    // The move is written out because returning the content of an optional would otherwise copy
    // the string.
    return std::move(*fieldValue);
}

void SetField(TOrderInputs& inputs, OrderField field, std::string value) {
    switch (field) {
    case OrderField::Profile: inputs.ProfileText = std::move(value); break;
    case OrderField::Width: inputs.WidthText = std::move(value); break;
    case OrderField::Height: inputs.HeightText = std::move(value); break;
    case OrderField::Doors: inputs.DoorsText = std::move(value); break;
    case OrderField::MiddleFrames: inputs.MiddleFramesText = std::move(value); break;
    // std::stoi reports bad text with exceptions of its own, not UsageError, so the value must
    // have passed FieldValueOf first.
    case OrderField::Fill: inputs.FillWidth = std::stoi(value); break;
    case OrderField::Colour: inputs.ColourText = std::move(value); break;
    case OrderField::Design: inputs.DesignText = std::move(value); break;
    // No row of kOrderOptions leads to these two; they are listed so that the switch names them.
    case OrderField::Id:
    case OrderField::Schlegel: break;
    }
}

}  // namespace

// Empty text and a fill of 0 stand for "not given", the marks FinishOrderInputs looks for.
TOrderInputs UntypedOrderInputs() {
    TOrderInputs inputs = DefaultOrderInputs();
    inputs.DoorsText.clear();
    inputs.MiddleFramesText.clear();
    inputs.FillWidth = 0;
    return inputs;
}

// Runs after all options are read, since --design may follow --doors. With a design the blanks
// stay, so that a default is not mistaken for a value typed beside it. With "--doors 3" alone, the
// 3 is kept and the middle frames and fill get their defaults.
void FinishOrderInputs(TOrderInputs& inputs) {
    if (!inputs.DesignText.empty()) return;
    const TOrderInputs defaults = DefaultOrderInputs();
    if (inputs.DoorsText.empty()) inputs.DoorsText = defaults.DoorsText;
    if (inputs.MiddleFramesText.empty()) inputs.MiddleFramesText = defaults.MiddleFramesText;
    if (inputs.FillWidth == 0) inputs.FillWidth = defaults.FillWidth;
}

// A name found in neither place changes nothing and raises no error. An option given twice keeps
// its later value.
void TakeOrderOption(std::string_view option, std::string_view value, TOrderInputs& inputs) {
    if (option == "--schlegel") inputs.UseShlegel = true;
    for (const OrderOption& known : kOrderOptions)
        if (option == known.option) SetField(inputs, known.field, FieldValueOf(option, known.field, value));
}

bool ReadOrderOption(std::string_view option, ArgumentReader& reader, TOrderInputs& inputs) {
    for (const OptionHelp& known : kOrderOptionHelp) {
        if (option != known.name) continue;
        if (known.value.empty()) reader.NoValue();
        // The value is taken only once the name has matched, so after a false return it is still
        // there for the caller to read.
        TakeOrderOption(option, known.value.empty() ? std::string_view() : reader.Value(), inputs);
        return true;
    }
    return false;
}

void TakeOrdersFile(std::string_view value, OrderFileOptions& options) {
    options.file = value;
    // An empty name must not get through, because Given() would report that no order file was
    // named.
    if (options.file.empty()) throw UsageError("--orders needs a file name, or - for standard input");
}

void TakeOrderFileOption(std::string_view option, std::string_view value, OrderFileOptions& options) {
    if (option == "--input-format") {
        const std::string format = OneOf(option, value, {"csv", "jsonl"}, "csv or jsonl");
        // OneOf has already refused everything else, so what is not "csv" is "jsonl".
        options.format = format == "csv" ? OrderFileFormat::Csv : OrderFileFormat::JsonLines;
    } else if (option == "--input-encoding") {
        // Either value replaces the initial Detect, so naming an encoding turns detection off.
        options.encoding = Windows1251Value(option, value) ? InputEncoding::Windows1251 : InputEncoding::Utf8;
    }
}
