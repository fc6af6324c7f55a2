/*
 * Escapes a message and sends it to standard error in one write.
 */
#include "cli/common/ErrorLine.h"

#include "platform/ShownText.h"

#include <cstdio>
#include <string>

void PrintErrorLine(std::string_view line) {
    // The newline is added after ShownWhole, which would turn it into \x0A.
    const std::string shown = ShownWhole(line) + "\n";
    std::fwrite(shown.data(), 1, shown.size(), stderr);
}
