/*
 * Converts by code point rather than by QChar, so a character stored as a surrogate pair gives one
 * "?", not two.
 */
#include "platform/qt/AnsiText.h"

#include "platform/Cp1251.h"

#include <QList>
#include <QStringView>

std::string ToAnsi(const QString& text) {
    std::string result;
    result.reserve(std::size_t(text.size()));
    for (const char32_t codePoint : QStringView(text).toUcs4())
        result += cp1251::FromUnicode(codePoint).value_or('?');
    return result;
}
