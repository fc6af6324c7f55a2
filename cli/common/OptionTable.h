#pragma once
// A program's options declared once, in a table that its parser, its --help and its rules on which
// options go together are all made from: an option cannot be read without being shown, or be shown
// under another spelling than the one read.

#include "cli/common/OrderOptions.h"
#include "cli/common/QuotedArgument.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Where the help of an option begins on its row of --help, counted in characters from the row's start.
inline constexpr std::size_t kHelpColumn = 23;

// One option: how --help shows it and how its value is taken into the program's request.
template <typename Request>
struct Option {
    std::string name;     // "--width"
    std::string value;    // the value's name in --help ("TEXT"); empty when the option takes no value
    std::string help;     // what --help says of it, '\n' between its lines; empty for a row of names alone
    unsigned groups = 0;  // the groups the rules name (for korvena-orders: the actions that take it)
    std::function<void(Request&, std::string_view value)> read;  // throws UsageError for a bad value
    std::size_t column = kHelpColumn;
    bool sharesNextRow = false;  // shown on the next option's row: "--from DATE, --to DATE"
};

// Options shown together in --help under a heading (none when empty).
template <typename Request>
struct OptionSection {
    std::string heading;
    std::vector<Option<Request>> options;
};

// The options given on a command line, in their order, with the groups each belongs to.
class GivenOptions {
public:
    void Note(std::string_view name, unsigned groups) { given_.push_back({std::string(name), groups}); }
    // The first option given of any of `groups`; empty when none was.
    std::string First(unsigned groups) const {
        for (const auto& [name, its] : given_)
            if (its & groups) return name;
        return {};
    }
    bool Any(unsigned groups) const { return !First(groups).empty(); }

private:
    struct Given {
        std::string name;
        unsigned groups;
    };
    std::vector<Given> given_;
};

// A combination of options refused. With a group, the rule holds only when an option of the group was
// given, and its message begins with the first of them given ("--width" + " gives one order; ...").
template <typename Request>
struct OptionRule {
    unsigned group = 0;
    bool (*breaks)(const Request&, const GivenOptions&);
    std::string message;
};

// A command: the help around its options, the options, and the rules, checked in their order, of
// which options go together.
template <typename Request>
struct CommandOptions {
    std::string summary;  // the help above the options: how the command is called and what it does
    std::vector<OptionSection<Request>> sections;
    std::string epilogue;  // the help below them
    std::vector<OptionRule<Request>> rules;
};

// One row of --help: "  NAMES", then the help from `column` (two spaces after names that reach it),
// its further lines indented to `column`.
std::string HelpRow(std::string_view names, std::string_view help, std::size_t column = kHelpColumn);

// The whole --help: the summary, each section after an empty line, an empty line and the epilogue.
template <typename Request>
std::string HelpOf(const CommandOptions<Request>& command) {
    std::string help = command.summary;
    for (const OptionSection<Request>& section : command.sections) {
        help += "\n";
        if (!section.heading.empty()) help += section.heading + "\n";
        std::string names;
        for (const Option<Request>& option : section.options) {
            names += option.name + (option.value.empty() ? "" : " " + option.value);
            if (option.sharesNextRow) {
                names += ", ";
                continue;
            }
            help += HelpRow(names, option.help, option.column);
            names.clear();
        }
    }
    return help + "\n" + command.epilogue;
}

// The option of that name among those of `groups` (any group when all bits are set); null when none is.
template <typename Request>
const Option<Request>* FindOption(const CommandOptions<Request>& command, std::string_view name,
                                  unsigned groups = ~0u) {
    for (const OptionSection<Request>& section : command.sections)
        for (const Option<Request>& option : section.options)
            if (option.name == name && (groups == ~0u || (option.groups & groups))) return &option;
    return nullptr;
}

// Takes the option's value, or checks that it was given none, into the request.
template <typename Request>
void ReadOption(const Option<Request>& option, ArgumentReader& reader, Request& request) {
    if (option.value.empty()) {
        reader.NoValue();
        option.read(request, {});
    } else {
        option.read(request, reader.Value());
    }
}

// Refuses the first rule the request and the options given break, in the rules' order.
template <typename Request>
void CheckRules(const CommandOptions<Request>& command, const Request& request, const GivenOptions& given) {
    for (const OptionRule<Request>& rule : command.rules) {
        if (rule.group != 0 && !given.Any(rule.group)) continue;
        if (rule.breaks(request, given)) throw UsageError(given.First(rule.group) + rule.message);
    }
}

// Reads every argument as an option of the table, refusing any other, then checks the rules.
template <typename Request>
void ReadCommandLine(const CommandOptions<Request>& command, const std::vector<std::string>& arguments,
                     Request& request) {
    GivenOptions given;
    ArgumentReader reader(arguments);
    while (!reader.AtEnd()) {
        const std::string_view name = reader.NextOption();
        const Option<Request>* option = FindOption(command, name);
        if (!option) throw UsageError("unknown option " + QuotedArgument(name) + "; see --help");
        given.Note(name, option->groups);
        ReadOption(*option, reader, request);
    }
    CheckRules(command, request, given);
}
