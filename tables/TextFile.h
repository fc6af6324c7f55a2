#pragma once
// What every reader of a workshop's text file shares (order files, price lists, lists of pieces):
// the encodings it may be in, the longest record it keeps, how it fails, and its bytes as UTF-8.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Detect: UTF-8 when the file is well-formed UTF-8 but for a few lines (see RestReadsAsUtf8),
// Windows-1251 otherwise.
enum class InputEncoding { Detect, Utf8, Windows1251 };

// A record longer than this is refused as soon as it is that long and skipped, so a runaway line cannot
// use up memory or, never ending, hold the reading.
inline constexpr std::size_t kLongestRecord = std::size_t{1} << 20;

// The whole file is unusable: its bytes cannot be read, its header row cannot be read.
class TextFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Why a row or a line cannot be read: in English for standard error, in Russian for documents and windows.
struct LineError {
    std::string english;
    std::string russian;
};

// Why a row or line (`what`) taken as UTF-8 cannot be read, and the option for a file in Windows-1251.
std::string NotUtf8Message(std::string_view what);
LineError NotUtf8Error(std::string_view what);

// The file's bytes as UTF-8 text; nullopt when the file is taken as UTF-8 and they are not.
std::optional<std::string> DecodedText(std::string_view bytes, bool utf8);
