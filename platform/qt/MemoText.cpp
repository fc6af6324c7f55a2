#include "platform/qt/MemoText.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace {

// Beyond this many line pairs to compare, the changed lines are replaced as one stretch.
constexpr qsizetype kMostLinePairs = 1'000'000;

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

// Replaces box[start, start + length) with `text`.
void Replace(QTextCursor& cursor, qsizetype start, qsizetype length, QStringView text) {
    cursor.setPosition(int(start));
    cursor.setPosition(int(start + length), QTextCursor::KeepAnchor);
    cursor.insertText(text.toString());
}

// Old lines [oldStart, oldStart + oldCount) of the stretch become new lines [newStart, newStart + newCount).
struct LineChange {
    qsizetype oldStart, oldCount, newStart, newCount;
};

// The changes that turn `from` into `to` keeping their longest common run of lines, in order.
std::vector<LineChange> LineChanges(const QList<QStringView>& from, const QList<QStringView>& to) {
    const qsizetype m = from.size(), n = to.size();
    if (m * n > kMostLinePairs) return {{0, m, 0, n}};
    // common[i][j]: the longest common run of from[i..] and to[j..].
    std::vector<int> common(std::size_t((m + 1) * (n + 1)), 0);
    const auto at = [n](qsizetype i, qsizetype j) { return std::size_t(i * (n + 1) + j); };
    for (qsizetype i = m - 1; i >= 0; --i)
        for (qsizetype j = n - 1; j >= 0; --j)
            common[at(i, j)] =
                from[i] == to[j] ? common[at(i + 1, j + 1)] + 1 : std::max(common[at(i + 1, j)], common[at(i, j + 1)]);
    std::vector<LineChange> changes;
    for (qsizetype i = 0, j = 0; i < m || j < n;) {
        if (i < m && j < n && from[i] == to[j]) {
            ++i, ++j;
            continue;
        }
        LineChange change{i, 0, j, 0};
        while ((i < m || j < n) && !(i < m && j < n && from[i] == to[j])) {
            if (j == n || (i < m && common[at(i + 1, j)] >= common[at(i, j + 1)])) ++i, ++change.oldCount;
            else ++j, ++change.newCount;
        }
        changes.push_back(change);
    }
    return changes;
}

// Rewrites the changed stretch box[start, start + box.size()) to `text` line by line: a changed
// line within itself, so that the box keeps its lines and lays out only the changed ones again;
// lines added or removed as whole lines.
void RewriteLines(QTextCursor& cursor, qsizetype start, QStringView box, QStringView text) {
    const QList<QStringView> boxLines = box.split(QChar::ParagraphSeparator);
    const QList<QStringView> textLines = text.split(u'\n');
    std::vector<qsizetype> lineStarts;
    for (const QStringView line : boxLines) {
        lineStarts.push_back(start);
        start += line.size() + 1;
    }
    const qsizetype stretchEnd = start - 1;
    const auto lineStart = [&](qsizetype line) { return lineStarts[std::size_t(line)]; };
    const std::vector<LineChange> changes = LineChanges(boxLines, textLines);
    // From the last change up, so that the lines above keep their positions.
    for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
        if (change->oldCount == change->newCount) {
            for (qsizetype k = change->oldCount - 1; k >= 0; --k) {
                const QStringView from = boxLines[change->oldStart + k], to = textLines[change->newStart + k];
                const qsizetype prefix = CommonPrefix(from, to);
                const qsizetype suffix = CommonSuffix(from.sliced(prefix), to.sliced(prefix));
                Replace(cursor, lineStart(change->oldStart + k) + prefix, from.size() - prefix - suffix,
                        to.sliced(prefix, to.size() - prefix - suffix));
            }
            continue;
        }
        QString lines;
        for (qsizetype k = 0; k < change->newCount; ++k) {
            if (k > 0) lines += u'\n';
            lines += textLines[change->newStart + k];
        }
        const qsizetype oldEnd = change->oldStart + change->oldCount;
        if (oldEnd < boxLines.size()) {
            // Followed by a kept line: the lines go with the line ends after them.
            if (change->newCount > 0) lines += u'\n';
            Replace(cursor, lineStart(change->oldStart), lineStart(oldEnd) - lineStart(change->oldStart), lines);
        } else if (change->oldCount > 0) {
            // At the end of the stretch, after a kept line: with the line ends before them.
            const qsizetype from = lineStart(change->oldStart) - (change->newCount > 0 ? 0 : 1);
            Replace(cursor, from, stretchEnd - from, lines);
        } else {
            Replace(cursor, stretchEnd, 0, u'\n' + lines);
        }
    }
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
    RewriteLines(cursor, prefix, oldStretch, newStretch);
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
