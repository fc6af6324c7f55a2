/*
 * Words the errors for text that is not UTF-8, and gives a file's bytes as UTF-8.
 */
#include "tables/TextFile.h"

#include "platform/Cp1251.h"
#include "tables/Utf8Check.h"

std::string NotUtf8Message(std::string_view what) {
    return "the " + std::string(what) +
           " is not valid UTF-8; for a file in Windows-1251 give --input-encoding windows-1251";
}

LineError NotUtf8Error(std::string_view what) {
    return {NotUtf8Message(what),
            "строка не в кодировке UTF-8; для файла в Windows-1251 укажите --input-encoding windows-1251"};
}

// Only the UTF-8 branch can give nullopt; its bytes are checked and copied unchanged, while
// Windows-1251 is converted.
std::optional<std::string> DecodedText(std::string_view bytes, bool utf8) {
    if (!utf8) return cp1251::ToUtf8(bytes);
    if (!IsUtf8(bytes)) return std::nullopt;
    return std::string(bytes);
}
