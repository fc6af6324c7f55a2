#pragma once

#include <QString>

#include <string>

// The bytes of a results file for the results box's text: the box's lines in Windows-1251, one
// byte a character, each line, the last included, ending in CR LF. A line end is '\n' (also when
// a CR stands before it) or one of Qt's paragraph and line separators (U+2029, U+2028), which
// pasted text can bring into the box. A final line end starts no further line, so the report
// gives the same bytes whether the box holds it with or without its last line end, and an empty
// box gives none.
// Throws EPlatformError naming the first character Windows-1251 lacks and its line.
std::string ResultsFileBytes(const QString& text);
