/*
 * Encodes text as Windows-1251 lines in two passes: the text is first split on normalised line
 * ends, then each line is converted whole. Only a line that fails to convert is searched character
 * by character, to build the message of the exception. The bytes gathered until then are dropped
 * with it, so a caller gets all of the text or none.
 */
#include "output/ResultsBytes.h"

#include "platform/qt/Cp1251Text.h"
#include "platform/qt/PlatformErrors.h"

#include <QStringList>

namespace {

constexpr char kLineEnd[] = "\r\n";

QStringList SplitLines(QString text) {
    // Must come before the split: a CR left on a line would be written ahead of the added CR LF,
    // giving CR CR LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    QStringList lines = text.split(u'\n');
    // split() returns at least one element, so constLast() is valid even for empty text. Only one
    // empty line goes: "a\n\n" still gives "a" and an empty line.
    if (lines.constLast().isEmpty()) lines.removeLast();
    return lines;
}

// The first character of the line that Windows-1251 lacks, a surrogate pair taken whole.
QString FirstUnwritable(const QString& line) {
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (ToCp1251IfWritable(line.mid(i, 1))) continue;
        const bool pair = line[i].isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate();
        return line.mid(i, pair ? 2 : 1);
    }
    return {};
}

QString UnwritableMessage(const QString& line, qsizetype lineNumber) {
    const QString character = FirstUnwritable(line);
    // Relies on the line having failed conversion, so that there is a character to index.
    const char32_t code =
        character.size() == 2 ? QChar::surrogateToUcs4(character[0], character[1]) : character[0].unicode();
    return QStringLiteral("The character \"%1\" (U+%2) in line %3 cannot be saved in Windows-1251")
        .arg(character, QString::number(code, 16).toUpper().rightJustified(4, u'0'), QString::number(lineNumber));
}

}  // namespace

std::string ResultsFileBytes(const QString& text) {
    const QStringList lines = SplitLines(text);
    std::string bytes;
    bytes.reserve(std::size_t(text.size() + lines.size()));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const auto line = ToCp1251IfWritable(lines[n]);
        if (!line) throw EPlatformError(UnwritableMessage(lines[n], n + 1));
        bytes += *line;
        bytes += kLineEnd;
    }
    return bytes;
}
