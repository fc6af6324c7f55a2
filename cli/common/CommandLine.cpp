/*
 * Gives the programs their arguments as UTF-8 strings and their standard streams as plain bytes,
 * with one implementation for Windows and one for other systems, where both need almost no work.
 */
#include "cli/common/CommandLine.h"

#ifdef _WIN32

#include <windows.h>  // before the other Windows headers, which rely on its types

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>

namespace {

std::string Utf8From(const wchar_t* text) {
    // A length of -1 makes the call count the terminating zero too: "Н" gives 3, two bytes and the
    // zero. So 1 means an empty text, and 0 a failure.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return {};
    std::string utf8(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    utf8.pop_back();  // the terminating zero
    return utf8;
}

}  // namespace

std::vector<std::string> Utf8Arguments(int, char**) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) arguments.push_back(Utf8From(wide[i]));
    LocalFree(wide);
    return arguments;
}

void UseStandardStreamsAsBytes() {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
}

#else

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    return {argv + 1, argv + argc};
}

void UseStandardStreamsAsBytes() {}

#endif
