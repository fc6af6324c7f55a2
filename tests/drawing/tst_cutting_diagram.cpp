// The cutting diagram: every run of bars cut alike for the same orders drawn once with its pieces
// and count, and pages that never split a bar.
#include "calc/PriceList.h"
#include "drawing/CuttingDiagram.h"
#include "drawing/SvgFile.h"
#include "plan/bars/BarPlanner.h"
#include "plan/model/DoorKinds.h"

#include "../calc/Orders.h"
#include "PdfTools.h"
#include "SvgShapes.h"

#include <QtTest>

#include <cmath>

namespace {

// Calculates the order, turns it into pieces under the number A-1 and plans those, so the test
// draws a plan the real planner made; the planner is given a time limit of two seconds.
BarPlan PlanOf(const TOrderParams& order) {
    OrderPieces pieces = PiecesOfOrder("A-1", Calculated(order));
    BarInput input;
    input.pieces = std::move(pieces.pieces);
    input.timeLimitSeconds = 2;
    return MakeBarPlan(input);
}

// One kind with `patterns` different bars, two of each.
BarPlan ManyPatterns(int patterns) {
    // The plan is put together by hand, without the planner, so the number of rows to be drawn is
    // known beforehand: one for each pattern, standing for two bars.
    BarPlan plan;
    KindPlan kind;
    kind.kind = "upper_frame";
    for (int p = 0; p < patterns; ++p)
        for (int copy = 0; copy < 2; ++copy) {
            PlanBar bar;
            bar.stockLength = 5400;
            // The first cut differs by 10 mm from pattern to pattern and has an order of its own,
            // A-0, A-1 and so on; the second cut belongs to no order.
            bar.cuts = {{1000 + 10 * p, "A-" + std::to_string(p)}, {2000, ""}};
            // Pattern 0 leaves 5400 - 10 - 1000 - 2000 - 8 = 2382 mm, and each next pattern 10 mm
            // less, so with 25 patterns every bar still has a leftover.
            bar.leftover = 5400 - 10 - bar.cuts[0].length - 2000 - 2 * 4;
            bar.usable = true;
            bar.pattern = p;
            // Both copies share the group, which makes them one run with the count 2; a group for
            // each bar would double the rows.
            bar.group = p;
            kind.bars.push_back(bar);
        }
    // The total has to agree with the bars pushed above: 25 patterns make 50 bars.
    kind.barsUsed = {{5400, 2 * patterns}};
    plan.kinds.push_back(kind);
    return plan;
}

// Pages count from 1. The same number as first and last page limits pdftotext to that page, and
// the closing "-" sends the text to standard output.
QString PageText(const QString& pdf, int page) {
    QProcess process;
    process.start("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-enc", "UTF-8", pdf, "-"});
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The height is worked out for the same plan and width that are painted, and rounded up so the
// last row is not cut off. Each call overwrites diagram.svg, which is read back before returning.
SvgShapes DiagramSvg(const QTemporaryDir& dir, const BarPlan& plan) {
    const QString path = dir.filePath("diagram.svg");
    const int width = kSvgPageSize.width();
    WriteSvgFile(
        path, [&plan](QPainter& painter, const QRectF& area) { PaintCuttingDiagram(painter, area, plan); },
        QSize(width, int(std::ceil(CuttingDiagramHeight(plan, width)))));
    return ReadSvgShapes(path);
}

}  // namespace

// Lets QTest carry an order as a column of test data. It has to stand outside the anonymous
// namespace and before the first use of the type in addColumn.
Q_DECLARE_METATYPE(TOrderParams)

class TestCuttingDiagram : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void everyRunOnceWithItsPiecesAndCount_data() {
        QTest::addColumn<TOrderParams>("order");
        QTest::newRow("2 doors") << DefaultOrder();
        QTest::newRow("3 doors, 2 middle frames") << MakeOrder(kProfileH, true, 2400, 2600, 3, 2, 8);
        QTest::newRow("5 doors, 4 middle frames") << MakeOrder(kProfileS, false, 4000, 2700, 5, 4, 10);
    }
    // The expected numbers are worked out from the plan itself, run by run, and then compared with
    // the texts and the rectangles of each colour in the drawing.
    void everyRunOnceWithItsPiecesAndCount() {
        QFETCH(TOrderParams, order);
        const BarPlan plan = PlanOf(order);
        const SvgShapes svg = DiagramSvg(dir_, plan);

        QStringList counts;
        int pieces = 0, usable = 0, waste = 0, optimal = 0;
        for (const KindPlan& kind : plan.kinds) {
            optimal += kind.optimal;
            // Each pass takes one run of neighbouring bars with the same group, and the next
            // starts where it ended. Groups 0, 0, 1 give the counts 2 and 1. The inner loop moves
            // at least one bar on, since the first bar matches itself.
            for (std::size_t first = 0, end = 0; first < kind.bars.size(); first = end) {
                while (end < kind.bars.size() && kind.bars[end].group == kind.bars[first].group) ++end;
                const PlanBar& bar = kind.bars[first];
                counts << QString("× %1").arg(end - first);
                // Only the first bar's pieces are added, however long the run, because the run is
                // drawn once.
                pieces += int(bar.cuts.size());
                // A bar cut without leftover adds to neither sum, so no rectangle of either colour
                // is expected for it.
                usable += bar.leftover > 0 && bar.usable;
                waste += bar.leftover > 0 && !bar.usable;
            }
        }
        // The anchors keep only texts that are nothing but a count. Comparing the lists also
        // checks that the runs are drawn in the plan's order.
        QStringList drawnCounts = svg.texts.filter(QRegularExpression("^× \\d+$"));
        QCOMPARE(drawnCounts, counts);
        QCOMPARE(svg.rects(DiagramColours::kPiece), pieces);
        QCOMPARE(svg.rects(DiagramColours::kUsable), usable);
        QCOMPARE(svg.rects(DiagramColours::kWaste), waste);
        QCOMPARE(svg.texts.filter("оптимально").size(), optimal);
        QVERIFY(svg.texts.contains("Профиль " + QString(order.ProfileText == kProfileH ? "Н" : "С")));
        QVERIFY(svg.texts.contains("Нижняя рамка двери"));
    }

    // A kind with a piece no bar holds is not called optimal in its heading, which says how many are left out.
    void aKindWithPiecesLeftOutIsNotCalledOptimal() {
        BarInput input;
        // With 3000 mm bars only, the piece of 3000 mm is expected to find no place while the one
        // of 1000 mm does: one bar to buy, one piece left out.
        input.stockForAll = {3000};
        input.pieces = {{"upper_guide", 3000, "A-1"}, {"upper_guide", 1000, "A-1"}};
        const SvgShapes svg = DiagramSvg(dir_, MakeBarPlan(input));
        QVERIFY2(svg.texts.filter("оптимально").isEmpty(), qPrintable(svg.texts.join('\n')));
        QCOMPARE(svg.texts.filter(QRegularExpression("^Купить: 1 × 3000 мм; отход .* · не размещено 1 шт\\.$")).size(),
                 1);
    }

    // Each page holds whole rows: every bar's caption with its count beside it.
    void pagesNeverSplitABar() {
        const QString path = dir_.filePath("many.pdf");
        WritePdfFile(path,
                     CuttingDiagramPages(ManyPatterns(25), PicturePageLayout().paintRect(QPageLayout::Point).size()));
        const int pages = PdfPageCount(path);
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
        int bars = 0;
        for (int number = 1; number <= pages; ++number) {
            const QString page = PageText(path, number);
            // A bar split between pages would leave its caption on one and its count on the other,
            // making the two numbers differ. The word boundary keeps a longer number beginning
            // with 2 from matching.
            QVERIFY2(page.count("хлыст 5400 мм") == page.count(QRegularExpression("×\\s?2\\b")), qPrintable(page));
            bars += page.count("хлыст 5400 мм");
        }
        // 25 and not 50, as each pair of equal bars is one row; a row lost or repeated at a page
        // break would change the sum.
        QCOMPARE(bars, 25);
    }

    // A filed sheet is found again by its date and orders, and its place among the sheets.
    void everyPageSaysTheDateOrdersAndItsNumber() {
        const QString path = dir_.filePath("numbered.pdf");
        WritePdfFile(path,
                     CuttingDiagramPages(ManyPatterns(25), PicturePageLayout().paintRect(QPageLayout::Point).size()));
        const int pages = PdfPageCount(path);
        QVERIFY(pages >= 3);
        const QString date = "Дата: " + QDate::currentDate().toString("dd.MM.yyyy");
        for (int number = 1; number <= pages; ++number) {
            const QString page = PageText(path, number);
            QVERIFY2(page.contains(QString("Страница %1 из %2").arg(number).arg(pages)), qPrintable(page));
            // Sorted as plain text, A-10 would come right after A-1 and the pattern would not
            // match.
            QVERIFY2(page.contains(date), qPrintable(page));
            // Numbered orders in their numbers' order; what the line cannot hold is counted.
            QVERIFY2(page.contains(QRegularExpression("Заказы: A-0, A-1, A-2, A-3, .* и ещё \\d+")), qPrintable(page));
        }
    }

    // Pieces left out are listed once per kind, length, order and reason, with their count; the
    // orders that gave no pieces follow.
    void leftOutPiecesAndFailedOrdersAreListed() {
        BarPlan plan = ManyPatterns(1);
        const NotPlacedPiece longGuide{"lower_guide", 7000, "B-1", "длиннее любого хлыста"};
        // The B-2 piece stands between equal B-1 pieces, so the expected count of 3 shows that
        // equal pieces are gathered even when they are not neighbours.
        plan.notPlaced = {longGuide, longGuide, {"lower_guide", 7000, "B-2", "длиннее любого хлыста"}, longGuide};
        // The diagram is expected to show the last, Russian text of each; an order without a
        // number gets no prefix before it.
        const std::vector<FailedOrder> failed{{"B-3", "no opening width", "нет ширины проёма"},
                                              {"", "line 4: no length", "строка 4: нет длины"}};
        const QString path = dir_.filePath("left-out.svg");
        const int width = kSvgPageSize.width();
        WriteSvgFile(
            path, [&](QPainter& painter, const QRectF& area) { PaintCuttingDiagram(painter, area, plan, failed); },
            QSize(width, int(std::ceil(CuttingDiagramHeight(plan, width, failed)))));
        // A wrapped line is written a run of one script at a time.
        const QString text = ReadSvgShapes(path).texts.join("");
        const QStringList lines{"Не размещено: 3 × Направляющая нижняя 7000 мм (B-1) — длиннее любого хлыста",
                                "Не размещено: Направляющая нижняя 7000 мм (B-2) — длиннее любого хлыста",
                                "Не спланированы заказы:", "B-3: нет ширины проёма", "строка 4: нет длины"};
        // Each search starts from the previous line's place, so a line that is present but too
        // early fails as well.
        qsizetype from = 0;
        for (const QString& line : lines) {
            from = text.indexOf(line, from);
            QVERIFY2(from >= 0, qPrintable(line + " not in order in " + text));
        }
        // Four pieces left out make two lines. The match is case-sensitive, so the lower-case
        // wording used in a kind's heading is not counted.
        QCOMPARE(text.count("Не размещено"), 2);
    }

    void emptyPlanSaysSo() { QVERIFY(DiagramSvg(dir_, BarPlan{}).texts.contains("Нет деталей для раскроя.")); }
};

// Drawing text needs the fonts of a GUI application, which the guiless main would not set up.
QTEST_MAIN(TestCuttingDiagram)
#include "tst_cutting_diagram.moc"
