#pragma once

#include <string>
#include <string_view>

// Appends one CSV field: quoted when it holds the separator, a quote or a line end, its quotes
// doubled, as CsvReader reads it back. No separator is written after it.
void AppendCsvField(std::string& out, std::string_view text, char separator);
