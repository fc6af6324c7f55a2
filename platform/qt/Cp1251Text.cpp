/*
 * Converts character by character through the cp1251 lookups; of the two ways back to bytes, one
 * gives up at the first missing character and the other puts "?" and goes on.
 */
#include "platform/qt/Cp1251Text.h"

#include "platform/Cp1251.h"

#include <QList>
#include <QStringView>

QString FromCp1251(std::string_view text) {
    QString result(qsizetype(text.size()), Qt::Uninitialized);
    QChar* out = result.data();
    // Where char is signed, byte 0xC0 would index the table at -64 without the cast.
    for (const char byte : text) *out++ = QChar(cp1251::kToUtf16[static_cast<unsigned char>(byte)]);
    return result;
}

std::optional<std::string> ToCp1251IfWritable(const QString& text) {
    std::string result;
    result.reserve(std::size_t(text.size()));
    for (const QChar c : text) {
        const auto byte = cp1251::FromUnicode(c.unicode());
        // Half of a surrogate pair is no character by itself, so it is refused whatever the lookup
        // gives.
        if (!byte || c.isSurrogate()) return std::nullopt;
        result += *byte;
    }
    return result;
}

std::string ToCp1251WithQuestionMarks(const QString& text) {
    std::string result;
    result.reserve(std::size_t(text.size()));
    for (const char32_t codePoint : QStringView(text).toUcs4()) result += cp1251::FromUnicode(codePoint).value_or('?');
    return result;
}
