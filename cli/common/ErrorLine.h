#pragma once

#include <string_view>

// Writes one line of a message to standard error, with whatever it quotes from a file or the command
// line (a file name, a kind, an id) made harmless to a terminal: control characters and malformed
// bytes as \xNN (ShownWhole).
void PrintErrorLine(std::string_view line);
