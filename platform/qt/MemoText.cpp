#include "platform/qt/MemoText.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// The box's own characters, with its line ends as the text's '\n'; toPlainText() would also turn
// no-break spaces into spaces and hide a difference in them.
QString BoxCharacters(const QTextDocument& document) {
    QString text = document.toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

qsizetype CommonPrefix(QStringView a, QStringView b) {
    return std::mismatch(a.begin(), a.begin() + std::min(a.size(), b.size()), b.begin()).first - a.begin();
}

qsizetype CommonSuffix(QStringView a, QStringView b) {
    return std::mismatch(a.rbegin(), a.rbegin() + std::min(a.size(), b.size()), b.rbegin()).first - a.rbegin();
}

void WriteDifference(QTextDocument& document, const QString& text) {
    const QString old = BoxCharacters(document);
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
