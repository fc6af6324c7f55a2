#pragma once
// Replacing the whole text of a text box when most of it stays the same.

#include <QString>

class QPlainTextEdit;

// Leaves the box as setPlainText(text) would: the text, the caret at the start with no selection,
// scrolled to the top, no undo history and not modified. Only what differs from the box's current
// text is written, in one edit: a changed line within itself, lines added or removed as whole
// lines. So the box lays out again only the lines that changed, and the scroll bar keeps its range
// unless the line count changes.
void ReplaceMemoText(QPlainTextEdit& memo, const QString& text);
