/*
 * Compares ReplaceMemoText with setPlainText, which serves as the model for how a box should end
 * up. Two boxes get the same text and the same use, then one is changed by each method, and their
 * states, pictures and reactions to further keys must agree. The last test checks the difference
 * between the two: ReplaceMemoText touches just the part of the document that changed.
 */
#include "platform/qt/MemoText.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest>

namespace {

// The final line end leaves an empty thirteenth block in the document.
const QString kTwelveLines = "one\ntwo\nthree\nfour\nfive\nsix\nseven\neight\nnine\nten\neleven\ntwelve\n";

// A box that has been used: scrolled, with a selection, an edit to undo and a redo step.
void UseBox(QPlainTextEdit& memo) {
    memo.verticalScrollBar()->setValue(memo.verticalScrollBar()->maximum());
    QTextCursor cursor = memo.textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText("typed");
    cursor.insertText("more");
    // Undoing here is what leaves a redo step behind.
    memo.undo();
    // The anchor stays at the end while the caret moves left, so caret and anchor differ and a
    // swap of the two would show.
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 3);
    // textCursor() returns a copy, so the selection reaches the box only when it is set back.
    memo.setTextCursor(cursor);
}

// What two boxes must have in common to count as equal: text, caret, selection, scrolling and the
// undo state.
struct BoxState {
    // The raw text, because toPlainText turns no-break spaces into ordinary ones and would hide
    // that difference.
    QString characters;
    int blockCount;
    int caret;
    int anchor;
    int scrollValue;
    int scrollMaximum;
    bool undoAvailable;
    bool redoAvailable;
    bool modified;

    static BoxState Of(const QPlainTextEdit& memo) {
        return {
            memo.document()->toRawText(),       memo.document()->blockCount(),      memo.textCursor().position(),
            memo.textCursor().anchor(),         memo.verticalScrollBar()->value(),  memo.verticalScrollBar()->maximum(),
            memo.document()->isUndoAvailable(), memo.document()->isRedoAvailable(), memo.document()->isModified()};
    }
    bool operator==(const BoxState&) const = default;
};

// QCOMPARE finds this by the type of its argument, so it has to stay in the namespace of BoxState.
// It prints both states when they differ.
char* toString(const BoxState& state) {
    return QTest::toString(QString("%1 blocks, caret %2 anchor %3, scroll %4 of %5, undo %6 redo %7 modified %8: %9")
                               .arg(state.blockCount)
                               .arg(state.caret)
                               .arg(state.anchor)
                               .arg(state.scrollValue)
                               .arg(state.scrollMaximum)
                               .arg(state.undoAvailable)
                               .arg(state.redoAvailable)
                               .arg(state.modified)
                               .arg(state.characters));
}

// A box that is shown, filled and then used, in that order: scrolling and selecting need the text
// in place.
class UsedBox {
public:
    explicit UsedBox(const QString& text) {
        memo.resize(200, 100);
        memo.show();
        memo.setPlainText(text);
        UseBox(memo);
    }
    QPlainTextEdit memo;
};

}  // namespace

class TestMemoText : public QObject {
    Q_OBJECT

private slots:
    void boxEndsAsSetPlainTextLeavesIt_data();
    void boxEndsAsSetPlainTextLeavesIt();
    void onlyTheChangedLinesAreWritten();
};

void TestMemoText::boxEndsAsSetPlainTextLeavesIt_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    const QString lines = kTwelveLines;
    QTest::newRow("same text") << lines << lines;
    QTest::newRow("line changed at the start") << lines << QString(lines).replace("one", "1");
    QTest::newRow("line changed in the middle") << lines << QString(lines).replace("six", "6666666");
    QTest::newRow("line changed at the end") << lines << QString(lines).replace("twelve", "12");
    QTest::newRow("line added at the start") << lines << "zero\n" + lines;
    QTest::newRow("line added in the middle") << lines << QString(lines).replace("six\n", "six\nsix and a half\n");
    QTest::newRow("line added at the end") << lines << lines + "thirteen\n";
    // Four characters are "one" and its line end.
    QTest::newRow("line removed at the start") << lines << lines.mid(4);
    QTest::newRow("line removed in the middle") << lines << QString(lines).remove("six\n");
    QTest::newRow("line removed at the end") << lines << QString(lines).remove("twelve\n");
    // With equal lines it cannot be told which one is new, so the common start and the common end
    // of the two texts may overlap.
    QTest::newRow("repeated line added") << "a\na\n"
                                         << "a\na\na\n";
    QTest::newRow("line changed and another added")
        << lines << QString(lines).replace("three", "3").replace("eleven\n", "eleven\neleven and a half\n");
    QTest::newRow("line changed and another removed")
        << lines << QString(lines).replace("three", "3").remove("eleven\n");
    QTest::newRow("last lines become fewer, no final line end") << "a\nb\nc"
                                                                << "a\nx";
    // The old last line has no line end, so the added part has to begin with one.
    QTest::newRow("lines added after a last line without its end") << "a\nb"
                                                                   << "a\nb\nc\nd";
    QTest::newRow("final line end dropped") << lines << lines.chopped(1);
    QTest::newRow("into an empty box") << "" << lines;
    QTest::newRow("box emptied") << lines << "";
    // The two texts look alike and differ in one character code; a comparison through toPlainText
    // would find nothing to change.
    QTest::newRow("space becomes a no-break space") << "a b\n" << QString("a\u00A0b\n");
    QTest::newRow("no-break space becomes a space") << QString("a\u00A0b\n") << "a b\n";
}

// The box must look and behave afterwards exactly as one given the text by setPlainText.
void TestMemoText::boxEndsAsSetPlainTextLeavesIt() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    UsedBox replaced(before);
    // Goes through the same use as the other box, so a difference found below comes from the
    // replacement alone.
    UsedBox reference(before);

    ReplaceMemoText(replaced.memo, after);
    reference.memo.setPlainText(after);

    QCOMPARE(BoxState::Of(replaced.memo), BoxState::Of(reference.memo));
    // Raw text separates blocks with U+2029, which is turned back into a line feed before
    // comparing with the plain text.
    QCOMPARE(replaced.memo.document()->toRawText().replace(QChar::ParagraphSeparator, u'\n'), after);
    // The pictures catch what the state does not hold, such as a part left unpainted.
    QCOMPARE(replaced.memo.grab().toImage(), reference.memo.grab().toImage());

    // What the user does next acts on the same box too.
    for (UsedBox* box : {&replaced, &reference}) {
        QTest::keyClick(&box->memo, Qt::Key_Down);
        QTest::keyClicks(&box->memo, "x");
    }
    QCOMPARE(BoxState::Of(replaced.memo), BoxState::Of(reference.memo));
}

// The document hears of one change, within the changed line; setPlainText changes it all.
void TestMemoText::onlyTheChangedLinesAreWritten() {
    QPlainTextEdit memo;
    memo.show();
    memo.setPlainText(kTwelveLines);
    QList<QList<int>> changes;
    // Connected after the first setPlainText, so filling the box is not recorded.
    connect(memo.document(), &QTextDocument::contentsChange, this, [&changes](int from, int removed, int added) {
        changes.append({from, removed, added});
    });

    ReplaceMemoText(memo, QString(kTwelveLines).replace("six", "sixty"));

    const int sixth = int(kTwelveLines.indexOf("six"));
    // "six" begins at 24 and is also the start of "sixty", so the one change is at 27, with
    // nothing removed and the two characters "ty" added.
    QCOMPARE(changes, QList<QList<int>>({{sixth + 3, 0, 2}}));
}

QTEST_MAIN(TestMemoText)
#include "tst_memo_text.moc"
