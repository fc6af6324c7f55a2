#include "platform/qt/MemoLines.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

namespace {

void AppendScreenLines(const QTextBlock& block, QStringList& lines) {
    // The box lays blocks out only as they come into view; asking for the block's extent lays
    // out the rest the same way.
    block.document()->documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    const QString text = block.text();
    if (layout->lineCount() == 0) {
        lines << text;
        return;
    }
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        lines << text.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator);
    }
}

}  // namespace

QStringList MemoLines(const QPlainTextEdit& memo) {
    QStringList lines;
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
        const bool afterFinalLineEnd = !block.next().isValid() && block.text().isEmpty();
        if (!afterFinalLineEnd) AppendScreenLines(block, lines);
    }
    return lines;
}
