#pragma once
// The lines of a text box as the box lays them out on screen.

#include <QStringList>

class QPlainTextEdit;

// A text line that the box wraps gives one line per screen line, broken where the box breaks
// it. The empty line after the text's final line end is not listed; an empty box lists none.
QStringList MemoLines(const QPlainTextEdit& memo);
