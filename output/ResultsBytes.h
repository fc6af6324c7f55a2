#pragma once

#include <QString>

#include <string>

// The bytes of a results file for the results box's text: Windows-1251, one byte a character,
// every line end as CR LF. A line end is '\n' (also when a CR stands before it) or one of Qt's
// paragraph and line separators (U+2029, U+2028), which pasted text can bring into the box.
// Throws EPlatformError naming the first character Windows-1251 lacks and its line.
std::string ResultsFileBytes(const QString& text);
