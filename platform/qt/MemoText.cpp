#include "platform/qt/MemoText.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <vector>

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

// Replaces box[start, start + length) with `text`; the stretch holds no line end.
void Replace(QTextCursor& cursor, qsizetype start, qsizetype length, QStringView text) {
    cursor.setPosition(int(start));
    cursor.setPosition(int(start + length), QTextCursor::KeepAnchor);
    cursor.insertText(text.toString());
}

// Where the changed stretch has as many lines before as after, each changed line is rewritten
// within itself, so the box keeps its lines and only lays the changed ones out again; otherwise
// the stretch is replaced whole. Returns false when the line counts differ.
bool RewriteLineByLine(QTextCursor& cursor, qsizetype start, QStringView box, QStringView text) {
    const QList<QStringView> boxLines = box.split(QChar::ParagraphSeparator);
    const QList<QStringView> textLines = text.split(u'\n');
    if (boxLines.size() != textLines.size()) return false;
    std::vector<qsizetype> lineStarts;
    for (const QStringView line : boxLines) {
        lineStarts.push_back(start);
        start += line.size() + 1;
    }
    // From the last line up, so that the lines above keep their positions.
    for (qsizetype i = boxLines.size() - 1; i >= 0; --i) {
        const QStringView from = boxLines[i], to = textLines[i];
        if (from == to) continue;
        const qsizetype prefix = CommonPrefix(from, to);
        const qsizetype suffix = CommonSuffix(from.sliced(prefix), to.sliced(prefix));
        Replace(cursor, lineStarts[std::size_t(i)] + prefix, from.size() - prefix - suffix,
                to.sliced(prefix, to.size() - prefix - suffix));
    }
    return true;
}

void WriteDifference(QTextDocument& document, const QString& text) {
    const QString old = document.toRawText();
    const qsizetype prefix = CommonPrefix(old, text);
    if (prefix == old.size() && prefix == text.size()) return;
    // Looked for only after the prefix, so that a repeated stretch is not counted twice.
    const qsizetype suffix = CommonSuffix(QStringView(old).sliced(prefix), QStringView(text).sliced(prefix));
    const QStringView oldStretch = QStringView(old).sliced(prefix, old.size() - prefix - suffix);
    const QStringView newStretch = QStringView(text).sliced(prefix, text.size() - prefix - suffix);

    QTextCursor cursor(&document);
    // One edit, so that the box hears of one change and lays its lines out once.
    cursor.beginEditBlock();
    if (!RewriteLineByLine(cursor, prefix, oldStretch, newStretch)) {
        cursor.setPosition(int(prefix));
        cursor.setPosition(int(prefix + oldStretch.size()), QTextCursor::KeepAnchor);
        cursor.insertText(newStretch.toString());
    }
    cursor.endEditBlock();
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
