/*
 * Copies a text that can stand bare in one go, and any other byte by byte: a"b becomes "a""b".
 */
#include "orders/CsvField.h"

void AppendCsvField(std::string& out, std::string_view text, char separator) {
    const char needsQuotes[] = {separator, '"', '\r', '\n'};
    // The array has no closing null, so its size goes with it.
    if (text.find_first_of(std::string_view(needsQuotes, sizeof needsQuotes)) == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}
