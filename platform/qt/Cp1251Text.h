#pragma once
// Windows-1251 text at the edge between the calculation (bytes) and Qt (QString). The names of
// the two ways into Windows-1251 say what becomes of a character the code page lacks.

#include <QString>

#include <optional>
#include <string>
#include <string_view>

QString FromCp1251(std::string_view text);

// nullopt when the text holds a character Windows-1251 lacks: for what must be kept exactly,
// such as a file's text.
std::optional<std::string> ToCp1251IfWritable(const QString& text);

// Every character Windows-1251 lacks becomes "?", as the system's own conversion to the
// single-byte code page does; so a pasted foreign character still reads as a (bad) text.
std::string ToCp1251WithQuestionMarks(const QString& text);
