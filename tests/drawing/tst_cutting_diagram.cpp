// The cutting diagram: every run of bars cut alike for the same orders drawn once with its pieces
// and count, and pages that never split a bar.
#include "calc/PriceList.h"
#include "drawing/CuttingDiagram.h"
#include "drawing/SvgFile.h"
#include "plan/DoorKinds.h"
#include "plan/PlanBuilder.h"

#include "../calc/Orders.h"
#include "PdfTools.h"
#include "SvgShapes.h"

#include <QtTest>

#include <cmath>

namespace {

CuttingPlan PlanOf(const TOrderParams& order) {
    OrderPieces pieces = PiecesOfOrder("A-1", order);
    PlanInput input;
    input.pieces = std::move(pieces.pieces);
    input.timeLimitSeconds = 2;
    return MakeCuttingPlan(input);
}

// One kind with `patterns` different bars, two of each.
CuttingPlan ManyPatterns(int patterns) {
    CuttingPlan plan;
    KindPlan kind;
    kind.kind = "upper_frame";
    for (int p = 0; p < patterns; ++p)
        for (int copy = 0; copy < 2; ++copy) {
            PlanBar bar;
            bar.stockLength = 5400;
            bar.cuts = {{1000 + 10 * p, "A-" + std::to_string(p)}, {2000, ""}};
            bar.leftover = 5400 - 10 - bar.cuts[0].length - 2000 - 2 * 4;
            bar.usable = true;
            bar.pattern = p;
            bar.group = p;
            kind.bars.push_back(bar);
        }
    kind.barsUsed = {{5400, 2 * patterns}};
    plan.kinds.push_back(kind);
    return plan;
}

QString PageText(const QString& pdf, int page) {
    QProcess process;
    process.start("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-enc", "UTF-8", pdf, "-"});
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

SvgShapes DiagramSvg(const QTemporaryDir& dir, const CuttingPlan& plan) {
    const QString path = dir.filePath("diagram.svg");
    const int width = kSvgPageSize.width();
    WriteSvgFile(
        path, [&plan](QPainter& painter, const QRectF& area) { PaintCuttingDiagram(painter, area, plan); },
        QSize(width, int(std::ceil(CuttingDiagramHeight(plan, width)))));
    return ReadSvgShapes(path);
}

}  // namespace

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
    void everyRunOnceWithItsPiecesAndCount() {
        QFETCH(TOrderParams, order);
        const CuttingPlan plan = PlanOf(order);
        const SvgShapes svg = DiagramSvg(dir_, plan);

        QStringList counts;
        int pieces = 0, usable = 0, waste = 0, optimal = 0;
        for (const KindPlan& kind : plan.kinds) {
            optimal += kind.optimal;
            for (std::size_t first = 0, end = 0; first < kind.bars.size(); first = end) {
                while (end < kind.bars.size() && kind.bars[end].group == kind.bars[first].group) ++end;
                const PlanBar& bar = kind.bars[first];
                counts << QString("× %1").arg(end - first);
                pieces += int(bar.cuts.size());
                usable += bar.leftover > 0 && bar.usable;
                waste += bar.leftover > 0 && !bar.usable;
            }
        }
        QStringList drawnCounts = svg.texts.filter(QRegularExpression("^× \\d+$"));
        QCOMPARE(drawnCounts, counts);
        QCOMPARE(svg.rects(DiagramColours::kPiece), pieces);
        QCOMPARE(svg.rects(DiagramColours::kUsable), usable);
        QCOMPARE(svg.rects(DiagramColours::kWaste), waste);
        QCOMPARE(svg.texts.filter("оптимально").size(), optimal);
        QVERIFY(svg.texts.contains("Профиль " + QString(order.ProfileText == kProfileH ? "Н" : "С")));
        QVERIFY(svg.texts.contains("Нижняя рамка двери"));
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
            QVERIFY2(page.count("хлыст 5400 мм") == page.count(QRegularExpression("×\\s?2\\b")), qPrintable(page));
            bars += page.count("хлыст 5400 мм");
        }
        QCOMPARE(bars, 25);
    }

    void emptyPlanSaysSo() { QVERIFY(DiagramSvg(dir_, CuttingPlan{}).texts.contains("Нет деталей для раскроя.")); }
};

QTEST_MAIN(TestCuttingDiagram)
#include "tst_cutting_diagram.moc"
