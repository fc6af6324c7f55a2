#pragma once
// The command-line options that describe one order, shared by korvena-report and korvena-plan.

#include "calc/MaterialCatalogue.h"
#include "calc/OrderChoices.h"
#include "calc/OrderInputs.h"
#include "orders/OrderFile.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A command line that cannot be followed; the message names the option and what it accepts.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Splits "--opt=value" and "--opt value"; the value is taken as it is, even when it starts with "-".
class ArgumentReader {
public:
    explicit ArgumentReader(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    bool AtEnd() const { return next_ == arguments_.size(); }
    std::string_view NextOption();
    std::string_view Value();
    void NoValue() const;

private:
    const std::vector<std::string>& arguments_;
    std::size_t next_ = 0;
    std::string_view option_;
    bool hasInlineValue_ = false;
    std::string_view inlineValue_;
};

[[noreturn]] void RefuseValue(std::string_view option, std::string_view accepts, std::string_view given);

// The value when it is one of `allowed`; otherwise throws UsageError saying what the option accepts.
std::string OneOf(std::string_view option, std::string_view value, std::span<const std::string_view> allowed,
                  std::string_view accepts);
inline std::string OneOf(std::string_view option, std::string_view value,
                         std::initializer_list<std::string_view> allowed, std::string_view accepts) {
    return OneOf(option, value, std::span(allowed.begin(), allowed.size()), accepts);
}

// An option as --help shows it: its name, its value's name (empty when it takes none) and its help.
struct OptionHelp {
    std::string_view name, value, help;
};

// The options of an order's fields, --profile to --design.
extern const std::vector<OptionHelp> kOrderOptionHelp;

// The inputs the order options start from: the window's default order, but with the doors, middle
// frames and fill not yet given, since a design given with them must agree with them alone.
TOrderInputs UntypedOrderInputs();

// Gives an order without a design the window's doors, middle frames and fill where the options gave none.
void FinishOrderInputs(TOrderInputs& inputs);

// --materials FILE, the catalogue the orders' designs name their materials from.
extern const OptionHelp kMaterialsOptionHelp;

// The file --materials names, which may not be empty. Throws UsageError.
std::string MaterialsFileFrom(std::string_view value);

// Takes the value of an order option into `inputs` (none for --schlegel). Throws UsageError.
void TakeOrderOption(std::string_view option, std::string_view value, TOrderInputs& inputs);

// Takes the option's value into `inputs` when it is an order option; false for any other option.
bool ReadOrderOption(std::string_view option, ArgumentReader& reader, TOrderInputs& inputs);

// The order file a command reads its orders from, and how to read it.
struct OrderFileOptions {
    std::string file;                                // --orders; "-" for standard input; empty when not given
    std::optional<OrderFileFormat> format;           // --input-format; from the file name when not given
    InputEncoding encoding = InputEncoding::Detect;  // --input-encoding
    MaterialCatalogue catalogue;                     // the materials the orders' designs name

    bool Given() const { return !file.empty(); }
};

// --orders FILE: the file, which may not be empty. Throws UsageError.
void TakeOrdersFile(std::string_view value, OrderFileOptions& options);

// --input-format and --input-encoding, as korvena-report and korvena-plan explain them.
extern const std::vector<OptionHelp> kOrderFileOptionHelp;

// Takes the value of --input-format or --input-encoding into `options`. Throws UsageError.
void TakeOrderFileOption(std::string_view option, std::string_view value, OrderFileOptions& options);
