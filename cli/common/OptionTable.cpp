/*
 * Lays out the rows of the help text, padding each to a column by its width on the terminal.
 */
#include "cli/common/OptionTable.h"

namespace {

// Characters, not bytes: "L×W" is three characters wide on a terminal.
std::size_t Characters(std::string_view text) {
    std::size_t characters = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so the two bytes of "×"
    // count once.
    for (const char byte : text) characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return characters;
}

}  // namespace

std::string HelpRow(std::string_view names, std::string_view help, std::size_t column) {
    std::string row = "  " + std::string(names);
    if (help.empty()) return row + "\n";
    const std::size_t width = Characters(row);
    // With column 23, "  --width TEXT" is 14 wide and gets 9 spaces.
    row += std::string(width < column ? column - width : 2, ' ');
    for (std::size_t start = 0;;) {
        const std::size_t end = help.find('\n', start);
        row += std::string(help.substr(start, end == std::string_view::npos ? help.npos : end - start)) + "\n";
        if (end == std::string_view::npos) return row;
        start = end + 1;
        row += std::string(column, ' ');
    }
}
