#include "platform/qt/MemoText.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// The box's own characters hold its line ends as paragraph separators where the text has '\n'.
// Compared as they are: toPlainText() would also turn no-break spaces into spaces and hide a
// difference in them.
bool SameCharacter(QChar box, QChar text) {
    return box == text || (box == QChar::ParagraphSeparator && text == u'\n');
}

qsizetype CommonPrefix(QStringView box, QStringView text) {
    const qsizetype length = std::min(box.size(), text.size());
    return std::mismatch(box.begin(), box.begin() + length, text.begin(), SameCharacter).first - box.begin();
}

qsizetype CommonSuffix(QStringView box, QStringView text) {
    const qsizetype length = std::min(box.size(), text.size());
    return std::mismatch(box.rbegin(), box.rbegin() + length, text.rbegin(), SameCharacter).first - box.rbegin();
}

void WriteDifference(QTextDocument& document, const QString& text) {
    const QString old = document.toRawText();
    const qsizetype prefix = CommonPrefix(old, text);
    if (prefix == old.size() && prefix == text.size()) return;
    // Looked for only after the prefix, so that a repeated stretch is not counted twice.
    const qsizetype suffix = CommonSuffix(QStringView(old).sliced(prefix), QStringView(text).sliced(prefix));
    QTextCursor cursor(&document);
    cursor.setPosition(int(prefix));
    cursor.setPosition(int(old.size() - suffix), QTextCursor::KeepAnchor);
    cursor.insertText(text.sliced(prefix, text.size() - prefix - suffix));
}

}  // namespace

void ReplaceMemoText(QPlainTextEdit& memo, const QString& text) {
    QTextDocument& document = *memo.document();
    // Turning undo off for the edit also drops the history, as setPlainText does.
    const bool undoEnabled = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    WriteDifference(document, text);
    document.setUndoRedoEnabled(undoEnabled);
    document.setModified(false);

    memo.setTextCursor(QTextCursor(&document));
    memo.verticalScrollBar()->setValue(memo.verticalScrollBar()->minimum());
    memo.horizontalScrollBar()->setValue(memo.horizontalScrollBar()->minimum());
}
