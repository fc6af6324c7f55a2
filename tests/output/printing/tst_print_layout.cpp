// The printout's layout, drawn by the printing code into a PDF file and read back with poppler.
#include "output/LinePainter.h"

#include "PdfTools.h"
#include "tests/support/DefaultReport.h"

#include <QFontMetricsF>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr qreal MarginMm = 10;
// A point is 1/72 inch and an inch 25.4 mm, so the 10 mm margin is about 28.35 points.
constexpr qreal PointsPerMm = 72 / 25.4;

// A small page, so that lines wrap and pages fill quickly.
QPageLayout SmallPage() {
    // A6 is 105 by 148 mm, which leaves 85 by 128 mm inside the margins, about 241 by 363 points.
    return QPageLayout(QPageSize(QPageSize::A6), QPageLayout::Portrait,
                       QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter);
}

qreal PrintableWidthPt() {
    return SmallPage().paintRect(QPageLayout::Point).width();
}

}  // namespace

// Each test prints lines with LinePainter into a PDF of its own and checks the text lines or word
// boxes read back from it. Positions are in points, measured from the top left of the page.
class TestPrintLayout : public QObject {
    Q_OBJECT

private slots:
    void reportPrintsLineForLineFromTheTopLeft();
    void noLinesGiveOneEmptyPage();
    void printsInTheDefaultFontAtEightPoints();
    void wideLineBreaksAtTheLastCharacterThatFits();
    void fullPageGoesOnOnTheNext();

private:
    QString print(const QStringList& lines);
    QTemporaryDir dir_;
    // Numbers the files, so several printouts in one folder do not overwrite each other.
    int files_ = 0;
};

QString TestPrintLayout::print(const QStringList& lines) {
    const QString path = dir_.filePath(QString("printout%1.pdf").arg(++files_));
    QPdfWriter writer(path);
    // The layout is set before the painter is created, so that it already applies to the first
    // page.
    writer.setPageLayout(SmallPage());
    LinePainter painter(writer);
    for (const QString& line : lines) painter.writeLine(line);
    // Ends the drawing before the path is handed out, as the callers read the file straight away.
    painter.end();
    return path;
}

void TestPrintLayout::reportPrintsLineForLineFromTheTopLeft() {
    const QStringList report = DefaultReportLines();
    QVERIFY(report.contains(""));  // the blank line between the report's sections
    const QString pdf = print(report);

    QCOMPARE(PdfPageCount(pdf), 1);
    QStringList printed = PdfLayoutLines(pdf);
    QStringList expected = report;
    // Runs of spaces are collapsed on both sides, so this compares words and line breaks; column
    // spacing is not checked.
    for (QString& line : printed) line = line.simplified();
    for (QString& line : expected) line = line.simplified();
    QCOMPARE(printed, expected);

    const PdfWord first = PdfWords(pdf).first();
    const qreal margin = MarginMm * PointsPerMm;
    QVERIFY2(qAbs(first.box.left() - margin) < 1.5, qPrintable(QString::number(first.box.left())));
    // The top may lie between about 27.85 and 32.35 points, which leaves room for the gap between
    // the line's top and its glyphs.
    QVERIFY2(first.box.top() >= margin - 0.5 && first.box.top() < margin + 4,
             qPrintable(QString::number(first.box.top())));
}

void TestPrintLayout::noLinesGiveOneEmptyPage() {
    const QString pdf = print({});
    QCOMPARE(PdfPageCount(pdf), 1);
    QVERIFY(PdfWords(pdf).isEmpty());
}

void TestPrintLayout::printsInTheDefaultFontAtEightPoints() {
    const QFont font = PrintFont();
    QCOMPARE(font.pointSizeF(), 8.0);
    QCOMPARE(font.weight(), QFont::Normal);
    QCOMPARE(font.style(), QFont::StyleNormal);

    const QList<PdfWord> words = PdfWords(print({"one", "two"}));
    QCOMPARE(words.size(), 2);
    QPdfWriter reference(dir_.filePath("reference.pdf"));
    // Font metrics for the writer are in its device units. At 1200 units per inch, a line spacing
    // of 160 would be 160 * 72 / 1200 = 9.6 points.
    const qreal pitch = QFontMetricsF(font, &reference).lineSpacing() * 72 / reference.resolution();
    QVERIFY2(qAbs(words[1].box.top() - words[0].box.top() - pitch) < 0.2,
             qPrintable(QString("%1 apart, %2 expected").arg(words[1].box.top() - words[0].box.top()).arg(pitch)));
}

// A word wrap would move all of "y…" to the second line; the printout fills the first line.
void TestPrintLayout::wideLineBreaksAtTheLastCharacterThatFits() {
    // Nine x, a space and 60 y: the first line has room for the x and some of the y, so the break
    // must fall inside the second word.
    const QString line = "xxxxxxxxx " + QString(60, 'y');
    const QString pdf = print({line, "next"});

    const QStringList printed = PdfLayoutLines(pdf);
    QCOMPARE(printed.size(), 3);
    QVERIFY2(printed[0].trimmed().startsWith("xxxxxxxxx y"), qPrintable(printed[0]));
    // Joined without a separator, the two pieces must give the line back, so no character is lost
    // or repeated at the break.
    QCOMPARE(printed[0].trimmed() + printed[1].trimmed(), line);
    QCOMPARE(printed[2].trimmed(), "next");

    const QList<PdfWord> words = PdfWords(pdf);
    const qreal rightEdge = MarginMm * PointsPerMm + PrintableWidthPt();
    // The word consists of y alone, so its width divided by its length is the width of one
    // character.
    const qreal charWidth = words[1].box.width() / words[1].text.size();
    // The gap to the right edge must be smaller than one character: another y would not have
    // fitted. The 0.1 allows for rounding.
    QVERIFY2(words[1].box.right() <= rightEdge + 0.1 && words[1].box.right() > rightEdge - charWidth,
             qPrintable(QString("first line ends at %1 of %2").arg(words[1].box.right()).arg(rightEdge)));
}

void TestPrintLayout::fullPageGoesOnOnTheNext() {
    QStringList lines;
    // One hundred lines of 8-point type cannot fit into about 363 points of height, so a second
    // page is certain to be needed.
    for (int i = 1; i <= 100; ++i) lines << QString("line %1").arg(i);
    const QString pdf = print(lines);

    QVERIFY(PdfPageCount(pdf) > 1);
    QStringList printed = PdfLayoutLines(pdf);
    for (QString& line : printed) line = line.simplified();
    printed.removeAll("");  // the page breaks
    QCOMPARE(printed, lines);

    const QList<PdfWord> words = PdfWords(pdf);
    // The lower limit is 148 - 10 = 138 mm from the top of the page, about 391 points.
    const qreal bottom = SmallPage().fullRect(QPageLayout::Point).height() - MarginMm * PointsPerMm;
    for (const PdfWord& word : words) QVERIFY2(word.box.bottom() <= bottom + 0.5, qPrintable(word.text));
    // The first word found on page 2 must start at the top margin, just as on page 1.
    const auto secondPage = std::find_if(words.begin(), words.end(), [](const PdfWord& w) { return w.page == 2; });
    QVERIFY(secondPage != words.end());
    QVERIFY(secondPage->box.top() < MarginMm * PointsPerMm + 4);
}

QTEST_MAIN(TestPrintLayout)
#include "tst_print_layout.moc"
