/*
 * Checks an output path against each input file by asking the file system whether both names lead
 * to one file, which comparing the texts would miss.
 */
#include "cli/common/OutputOverInput.h"

#include "cli/common/CommandLine.h"
#include "cli/common/OrderOptions.h"

#include <filesystem>
#include <system_error>

void RefuseOutputOverInput(std::string_view option, const std::string& output, const std::vector<std::string>& inputs) {
    // With no output file named there is nothing to overwrite.
    if (output.empty()) return;
    for (const std::string& input : inputs) {
        if (input.empty() || input == "-") continue;
        std::error_code error;  // a file that does not exist yet is no input
        if (std::filesystem::equivalent(PathFromUtf8(output), PathFromUtf8(input), error))
            throw UsageError(std::string(option) + " '" + output + "' is the input file '" + input +
                             "'; give another file");
    }
}
