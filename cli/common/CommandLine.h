#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The arguments after the program name, in UTF-8 on every system. Windows hands main() its
// arguments in the ANSI code page, which loses Cyrillic on most machines; there they are taken
// from the wide-character command line instead.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Makes standard input and output carry bytes as they are. On Windows they would otherwise
// write every LF as CR LF (doubling the CR of a CR LF line end), and on reading drop the CR of
// CR LF and stop at the first Ctrl-Z byte.
void UseStandardStreamsAsBytes();

// A file name given in UTF-8 as the system opens it; on Windows a plain string would be taken in
// the ANSI code page.
inline std::filesystem::path PathFromUtf8(std::string_view name) {
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}
