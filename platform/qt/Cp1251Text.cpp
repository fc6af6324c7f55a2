#include "platform/qt/Cp1251Text.h"

#include "platform/Cp1251.h"

QString FromCp1251(std::string_view text) {
    QString result;
    result.reserve(qsizetype(text.size()));
    for (const char byte : text)
        result += QChar(char16_t(cp1251::ToUnicode(static_cast<unsigned char>(byte)).value_or(0xFFFD)));
    return result;
}

std::optional<std::string> ToCp1251(const QString& text) {
    std::string result;
    result.reserve(std::size_t(text.size()));
    for (const QChar c : text) {
        const auto byte = cp1251::FromUnicode(c.unicode());
        if (!byte || c.isSurrogate()) return std::nullopt;
        result += *byte;
    }
    return result;
}
