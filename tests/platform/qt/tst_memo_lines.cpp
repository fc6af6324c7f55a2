/*
 * Reads the lines of a text box as the screen shows them, so that a wrapped paragraph gives
 * several. The table covers how line ends are counted when nothing wraps, and the last test covers
 * wrapping in a part of the text far below the view.
 */
#include "platform/qt/MemoLines.h"

#include <QPlainTextEdit>
#include <QtTest>

class TestMemoLines : public QObject {
    Q_OBJECT

private slots:
    void unwrappedLines_data();
    void unwrappedLines();
    void wrappedLineGivesItsScreenLines();
};

void TestMemoLines::unwrappedLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    // A line end closes a line and does not begin another: "a\nb\n" gives two lines, a lone "\n"
    // gives one empty line, and an empty box gives none.
    QTest::newRow("empty box") << "" << QStringList();
    QTest::newRow("final line end") << "a\nb\n" << QStringList{"a", "b"};
    QTest::newRow("no final line end") << "a\nb" << QStringList{"a", "b"};
    QTest::newRow("blank lines inside and at the end") << "a\n\nb\n\n" << QStringList{"a", "", "b", ""};
    QTest::newRow("only a line end") << "\n" << QStringList{""};
}

void TestMemoLines::unwrappedLines() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QPlainTextEdit memo;
    memo.resize(600, 300);
    memo.show();
    memo.setPlainText(text);
    QCOMPARE(MemoLines(memo), lines);
}

// A long paragraph in a narrow box, beyond the part the box has had to lay out for its view.
void TestMemoLines::wrappedLineGivesItsScreenLines() {
    QPlainTextEdit memo;
    memo.resize(200, 60);
    memo.show();
    QString paragraph;
    for (int i = 0; i < 40; ++i) paragraph += QString("word%1 ").arg(i);
    // Drops the space after the last word.
    paragraph.chop(1);
    const QString above = QString("line\n").repeated(200);
    memo.setPlainText(above + paragraph + "\nlast\n");
    memo.resize(180, 60);  // the box lays out again, lazily
    QCoreApplication::processEvents();

    const QStringList lines = MemoLines(memo);
    QCOMPARE(lines.mid(0, 200), QStringList(200, "line"));
    QCOMPARE(lines.last(), "last");
    // Leaves out the 200 lines above and "last" below: of 215 lines, 14 would be the paragraph's.
    const QStringList wrapped = lines.mid(200, lines.size() - 201);
    QVERIFY(wrapped.size() > 5);
    // Joined with nothing between, so the space at which a line was broken has to stay at its end.
    QCOMPARE(wrapped.join(""), paragraph);

    const QFontMetricsF metrics(memo.font());
    for (const QString& line : wrapped) {
        QVERIFY2(line.endsWith(' ') || line == wrapped.last(), qPrintable(line));  // broken between words
        // Trimmed, since a space at the break may hang over the edge.
        QVERIFY2(metrics.horizontalAdvance(line.trimmed()) <= memo.viewport()->width(), qPrintable(line));
    }
}

QTEST_MAIN(TestMemoLines)
#include "tst_memo_lines.moc"
