// The door-set sketch as files: what an SVG holds for a table of orders, and PDF pages.
#include "calc/PriceList.h"
#include "calc/RoundHalfEven.h"
#include "cli/report/SketchOutput.h"
#include "drawing/PictureFileError.h"
#include "drawing/SvgFile.h"

#include "../calc/Orders.h"
#include "PdfTools.h"
#include "SvgShapes.h"

#include <QtTest>

namespace {

IdentifiedOrder Sketch(const TOrderParams& order, const QString& id = {}) {
    return {Calculated(order), {id.toStdString(), {}}};
}

SvgShapes SketchSvg(const QTemporaryDir& dir, const IdentifiedOrder& sketch) {
    const QString path = dir.filePath("sketch.svg");
    WriteSvgFile(path, [&sketch](QPainter& painter, const QRectF& area) { PaintSketch(painter, area, sketch); });
    return ReadSvgShapes(path);
}

QString Rounded(double value) {
    return QString::number(RoundHalfEven(value));
}

}  // namespace

Q_DECLARE_METATYPE(TOrderParams)

class TestSketchFiles : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void svgHoldsTheDoorsPanelsAndDimensions_data() {
        QTest::addColumn<TOrderParams>("order");
        QTest::newRow("2 doors, mirror") << MakeOrder(kProfileH, false, 1200, 2500, 2, 0, 4);
        QTest::newRow("3 doors, 2 frames, board, schlegel") << MakeOrder(kProfileH, true, 2400, 2600, 3, 2, 8);
        QTest::newRow("4 doors, 4 frames, board 10") << MakeOrder(kProfileS, false, 3000, 2700, 4, 4, 10);
        QTest::newRow("4 doors, 3 frames, schlegel") << MakeOrder(kProfileS, true, 2800, 2200, 4, 3, 8);
        QTest::newRow("5 doors, 1 frame, mirror, schlegel") << MakeOrder(kProfileS, true, 4000, 2400, 5, 1, 4);
    }
    void svgHoldsTheDoorsPanelsAndDimensions() {
        QFETCH(TOrderParams, order);
        const IdentifiedOrder drawn = Sketch(order);
        const CalculatedOrder& sketch = drawn.order;
        const SvgShapes svg = SketchSvg(dir_, drawn);
        using namespace SketchColours;

        QCOMPARE(svg.rects(kFrontProfile), order.DoorsAmount / 2);
        QCOMPARE(svg.rects(kBackProfile), order.DoorsAmount - order.DoorsAmount / 2);
        const bool board = order.FillWidth != 4;
        const QColor front = board ? kFrontBoard : kFrontMirror, back = board ? kBackBoard : kBackMirror;
        const QColor otherFront = board ? kFrontMirror : kFrontBoard, otherBack = board ? kBackMirror : kBackBoard;
        QCOMPARE(svg.rects(front) + svg.rects(back), sketch.results.FillsAmount);
        QCOMPARE(svg.rects(front), order.DoorsAmount / 2 * (order.MiddleFrames + 1));
        QCOMPARE(svg.rects(otherFront) + svg.rects(otherBack), 0);
        QCOMPARE(svg.strokes.contains(kSchlegel.name()), order.UseShlegel);

        // The report's values: the opening, the door height, the fill panel; and the door's width.
        const QString panel = Rounded(sketch.results.FillLength) + " × " + Rounded(sketch.results.FillHeight);
        for (const QString& value :
             {QString::number(order.OpeningWidth), QString::number(order.OpeningHeight),
              QString::number(sketch.results.DoorHeight), Rounded(sketch.results.DoorWidth), panel})
            QVERIFY2(svg.texts.contains(value), qPrintable(value + " not among " + svg.texts.join(" | ")));
        QVERIFY(svg.texts.contains("Профиль " + QString(order.ProfileText == kProfileH ? "Н" : "С")));
    }

    // Doors outside the widths the profile is made for are still drawn, under a warning.
    void doorsTooNarrowOrTooWideAreWarnedAbout_data() {
        QTest::addColumn<TOrderParams>("order");
        QTest::addColumn<QString>("warning");
        QTest::newRow("narrow") << MakeOrder(kProfileH, false, 1400, 2500, 4, 0, 8) << "уже 500 мм";
        QTest::newRow("wide") << MakeOrder(kProfileH, false, 2400, 2500, 2, 0, 8) << "шире 1000 мм";
        QTest::newRow("within") << MakeOrder(kProfileH, false, 1800, 2500, 2, 0, 8) << QString();
    }
    void doorsTooNarrowOrTooWideAreWarnedAbout() {
        QFETCH(TOrderParams, order);
        QFETCH(QString, warning);
        const IdentifiedOrder drawn = Sketch(order);
        const CalculatedOrder& sketch = drawn.order;
        const SvgShapes svg = SketchSvg(dir_, drawn);
        const QStringList warnings = svg.texts.filter("Внимание");
        QCOMPARE(warnings.size(), warning.isEmpty() ? 0 : 1);
        if (!warning.isEmpty()) {
            QVERIFY2(warnings.first().contains(warning), qPrintable(warnings.first()));
            QVERIFY2(warnings.first().contains(Rounded(sketch.results.DoorWidth) + " мм"),
                     qPrintable(warnings.first()));
        }
        QCOMPARE(svg.rects(SketchColours::kFrontProfile) + svg.rects(SketchColours::kBackProfile), order.DoorsAmount);
    }

    void ordersWithoutADoorGetAMessage_data() {
        QTest::addColumn<TOrderParams>("order");
        QTest::addColumn<QString>("why");
        QTest::newRow("no width") << MakeOrder(kProfileH, false, 0, 2500, 2, 0, 4)
                                  << "Размеры проёма должны быть больше нуля.";
        QTest::newRow("negative height") << MakeOrder(kProfileH, false, 1200, -5, 2, 0, 4)
                                         << "Размеры проёма должны быть больше нуля.";
        QTest::newRow("no door height") << MakeOrder(kProfileH, false, 1200, 40, 2, 0, 4)
                                        << "Проём слишком низкий для дверей.";
        QTest::newRow("no room for the panels")
            << MakeOrder(kProfileS, true, 1200, 140, 3, 4, 10) << "Проём слишком низкий для дверей.";
        QTest::newRow("doors wider than the opening")
            << MakeOrder(kProfileH, false, 30, 2500, 2, 0, 4) << "Проём слишком узкий для 2 дверей.";
        QTest::newRow("doors narrower than their profiles")
            << MakeOrder(kProfileH, false, 200, 2500, 5, 0, 4) << "Проём слишком узкий для 5 дверей.";
        QTest::newRow("no fill chosen") << MakeOrder(kProfileH, false, 1200, 2500, 2, 0, 0)
                                        << "Для этих параметров двери не рассчитываются.";
    }
    void ordersWithoutADoorGetAMessage() {
        QFETCH(TOrderParams, order);
        QFETCH(QString, why);
        const SvgShapes svg = SketchSvg(dir_, Sketch(order));
        QCOMPARE(svg.texts, QStringList({"Эскиз не построен", why}));
        QCOMPARE(svg.rects(SketchColours::kFrontProfile) + svg.rects(SketchColours::kBackProfile), 0);
    }

    // One page per order, the text searchable in Russian, the order's id in the title block.
    void pdfHasAPagePerOrder() {
        const QString path = dir_.filePath("orders.pdf");
        WriteSketchPages(path.toStdString(),
                         {Sketch(DefaultOrder(), "A-17"), Sketch(MakeOrder(kProfileH, false, 0, 0, 2, 0, 4)),
                          Sketch(MakeOrder(kProfileS, true, 3000, 2600, 4, 2, 8), "A-19")});
        QCOMPARE(PdfPageCount(path), 3);
        const QString text = PdfLayoutLines(path).join('\n');
        QVERIFY(text.contains("Korvena — эскиз комплекта дверей"));
        QVERIFY(text.contains("Эскиз не построен"));
        QVERIFY(text.contains("A-17") && text.contains("A-19"));
    }

    // A filed sheet is found again by its date, its order and its place among the pages.
    void everyPdfPageSaysTheDateOrderAndItsNumber() {
        const QString path = dir_.filePath("numbered.pdf");
        WriteSketchPages(path.toStdString(), {Sketch(DefaultOrder(), "A-17"), Sketch(DefaultOrder()),
                                              Sketch(MakeOrder(kProfileS, true, 3000, 2600, 4, 2, 8), "A-19")});
        const QStringList pages = PdfPageTexts(path);
        QCOMPARE(pages.size(), 3);
        const QString date = "Дата: " + QDate::currentDate().toString("dd.MM.yyyy");
        const QStringList orders{"Заказы: A-17", {}, "Заказы: A-19"};
        for (int number = 1; number <= 3; ++number) {
            const QString& page = pages[number - 1];
            QVERIFY2(page.contains(date) && page.contains(QString("Страница %1 из 3").arg(number)), qPrintable(page));
            const QString& order = orders[number - 1];
            QVERIFY2(order.isEmpty() ? !page.contains("Заказы:") : page.contains(order), qPrintable(page));
        }
    }

    void unwritableFileIsAnErrorAndLeavesNothing() {
        const QString path = dir_.filePath("missing/sketch.svg");
        QVERIFY_THROWS_EXCEPTION(PictureFileError, WriteSvgFile(path, [](QPainter&, const QRectF&) {}));
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_MAIN(TestSketchFiles)
#include "tst_sketch_files.moc"
