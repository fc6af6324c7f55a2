#pragma once

#include <QString>

// Saves the results box's text (as QPlainTextEdit::toPlainText() gives it) to `path`, in the
// bytes ResultsFileBytes() makes. An existing file is replaced only once the whole text is
// written beside it, so a failure leaves it exactly as it was and no partial file behind.
// Throws EFCreateError when the file cannot be created, EWriteError when writing fails, and
// EPlatformError, writing nothing, when the text holds a character Windows-1251 lacks.
void SaveResultsFile(const QString& path, const QString& text);
