#pragma once
// The order options and the order file's format options as rows of a program's option table.

#include "cli/common/OptionTable.h"
#include "cli/common/OrderOptions.h"

#include <span>

// Rows of `options`, each taking its value through `take` into the part of the request `part` gives.
template <typename Request, typename Part>
std::vector<Option<Request>> OptionRows(std::span<const OptionHelp> options, Part& (*part)(Request&),
                                        void (*take)(std::string_view, std::string_view, Part&), unsigned groups) {
    std::vector<Option<Request>> rows;
    for (const OptionHelp& option : options) {
        const std::string name(option.name);
        rows.push_back(
            {name, std::string(option.value), std::string(option.help), groups,
             [name, part, take](Request& request, std::string_view value) { take(name, value, part(request)); }});
    }
    return rows;
}

// --profile to --fill, into the request's order.
template <typename Request>
std::vector<Option<Request>> OrderOptionRows(TOrderInputs& (*inputs)(Request&), unsigned groups) {
    return OptionRows<Request, TOrderInputs>(kOrderOptionHelp, inputs, TakeOrderOption, groups);
}

// --input-format and --input-encoding, into the request's order file.
template <typename Request>
std::vector<Option<Request>> OrderFileOptionRows(OrderFileOptions& (*file)(Request&), unsigned groups) {
    return OptionRows<Request, OrderFileOptions>(kOrderFileOptionHelp, file, TakeOrderFileOption, groups);
}
