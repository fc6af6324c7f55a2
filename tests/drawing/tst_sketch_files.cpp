// The door-set sketch as files: what an SVG holds for a table of orders, and PDF pages.
#include "calc/MaterialCatalogue.h"
#include "calc/PriceList.h"
#include "calc/RoundHalfEven.h"
#include "cli/report/SketchOutput.h"
#include "drawing/PictureFileError.h"
#include "drawing/SectionFill.h"
#include "drawing/SvgFile.h"
#include "platform/Cp1251.h"

#include "../calc/Orders.h"
#include "ManySections.h"
#include "PdfTools.h"
#include "SvgShapes.h"

#include <QImage>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

// Runs the shared Calculated() on the parameters and pairs the result with an id. Without an id
// the sketch carries an empty one, which the tests of many orders use for a page that names no
// order.
IdentifiedOrder Sketch(const TOrderParams& order, const QString& id = {}) {
    return {Calculated(order), {id.toStdString(), {}}};
}

// Every call writes the same sketch.svg in the folder, over the last one. The shapes are read back
// before returning, so a caller may draw again and still hold the earlier result.
SvgShapes SketchSvg(const QTemporaryDir& dir, const IdentifiedOrder& sketch) {
    const QString path = dir.filePath("sketch.svg");
    WriteSvgFile(path, [&sketch](QPainter& painter, const QRectF& area) { PaintSketch(painter, area, sketch); });
    return ReadSvgShapes(path);
}

// The expected sizes go through the program's own RoundHalfEven and are then looked up as exact
// texts. A different rounding here could miss a size that falls halfway between two whole
// millimetres.
QString Rounded(double value) {
    return QString::number(RoundHalfEven(value));
}

// An order of the fields of `order` with a design and a colour (UTF-8), calculated with the default
// materials and `materials`.
struct DesignedOrder {
    // Kept beside the sketch because painting needs it too: DesignSvg hands both to PaintSketch,
    // so the materials painted are those the order was calculated with.
    MaterialCatalogue catalogue;
    IdentifiedOrder sketch;

    // The order is calculated twice: once through Calculated() to turn the parameters into inputs,
    // then again after the design and colour are put into those inputs.
    DesignedOrder(const TOrderParams& order, const std::string& design, const std::string& colour,
                  const std::vector<Material>& materials = {}) {
        // The extra materials go in before CalculateOrder below, since the design names them by
        // their codes.
        for (const Material& material : materials) catalogue.Put(material);
        TOrderInputs inputs = Calculated(order).inputs;
        inputs.DesignText = design;
        // The design stays UTF-8 but the colour is held in Windows-1251. The converted value is
        // taken without a check, so a test must pass a colour whose letters all exist in that code
        // page.
        inputs.ColourText = *cp1251::FromUtf8(colour);
        sketch.order = CalculateOrder(inputs, catalogue);
    }
};

// Like SketchSvg, but paints with the order's own catalogue and can leave out the title block. It
// also writes over one file, design.svg, and reads it back at once.
SvgShapes DesignSvg(const QTemporaryDir& dir, const DesignedOrder& order,
                    SketchTitleBlock block = SketchTitleBlock::With) {
    const QString path = dir.filePath("design.svg");
    WriteSvgFile(path, [&order, block](QPainter& painter, const QRectF& area) {
        PaintSketch(painter, area, order.sketch, order.catalogue, block);
    });
    return ReadSvgShapes(path);
}

// The SVG writes its numbers to six figures.
bool Near(double actual, double expected) {
    // Six figures of a coordinate such as 1234.56 can be off by 0.005, so the difference of two
    // such edges can be off by about 0.01. The limit is absolute, in the drawing's units, not a
    // share of the value.
    if (std::abs(actual - expected) < 0.01) return true;
    // QVERIFY reports only the expression that failed, so the two numbers are printed here.
    qWarning("%g is not %g", actual, expected);
    return false;
}

QImage Picture(const std::function<void(QPainter&, const QRectF&)>& paint) {
    QImage image(1200, 900, QImage::Format_RGB32);
    // A new QImage holds whatever was in memory. Without a fill, any pixel the painting leaves
    // alone could differ between two pictures that are compared for equality.
    image.fill(Qt::black);
    QPainter painter(&image);
    paint(painter, image.rect());
    return image;
}

Material Swatched(const std::string& code, const std::string& name, std::int32_t thickness, MaterialKind kind,
                  std::uint32_t swatch) {
    Material material;
    material.code = code;
    material.name = name;
    material.thickness = thickness;
    material.kind = kind;
    // Any number given here counts as a swatch, 0 included, which is black. A test that wants a
    // material without one has to reset the field afterwards.
    material.swatch = swatch;
    return material;
}

}  // namespace

// Lets QtTest keep a TOrderParams in a column of a data table and QFETCH take it out again.
Q_DECLARE_METATYPE(TOrderParams)

class TestSketchFiles : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    // MakeOrder takes the profile, whether schlegel is used, the opening's width and height, the
    // doors, the middle frames of each door and the fill's thickness. The rows mix odd and even
    // door counts with both kinds of fill.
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

        // Whole-number division puts the smaller half of the doors in front: of 5 doors 2 are in
        // front and 3 behind. Each door is expected as one rectangle in its profile colour.
        QCOMPARE(svg.rects(kFrontProfile), order.DoorsAmount / 2);
        QCOMPARE(svg.rects(kBackProfile), order.DoorsAmount - order.DoorsAmount / 2);
        // A thickness of 4 is drawn as mirror and the others, 8 and 10, as board. The colours of
        // the kind not chosen must not appear at all, which is checked below.
        const bool board = order.FillWidth != 4;
        const QColor front = board ? kFrontBoard : kFrontMirror, back = board ? kBackBoard : kBackMirror;
        const QColor otherFront = board ? kFrontMirror : kFrontBoard, otherBack = board ? kBackMirror : kBackBoard;
        QCOMPARE(svg.rects(front) + svg.rects(back), sketch.results.FillsAmount);
        // A door with n middle frames has n + 1 panels. For 4 doors with 3 frames that is 2 * 4 =
        // 8 panels in the front colour.
        QCOMPARE(svg.rects(front), order.DoorsAmount / 2 * (order.MiddleFrames + 1));
        QCOMPARE(svg.rects(otherFront) + svg.rects(otherBack), 0);
        QCOMPARE(svg.strokes.contains(kSchlegel.name()), order.UseShlegel);

        // The report's values: the opening, the door height, the fill panel; and the door's width.
        const QString panel = Rounded(sketch.results.FillLength) + " × " + Rounded(sketch.results.FillHeight);
        // contains() on a list of strings compares whole texts, so each value must stand as a text
        // of its own; "1200" inside a longer label would not count.
        for (const QString& value :
             {QString::number(order.OpeningWidth), QString::number(order.OpeningHeight),
              QString::number(sketch.results.DoorHeight), Rounded(sketch.results.DoorWidth), panel})
            QVERIFY2(svg.texts.contains(value), qPrintable(value + " not among " + svg.texts.join(" | ")));
        QVERIFY(svg.texts.contains("Профиль " + QString(order.ProfileText == kProfileH ? "Н" : "С")));
    }

    // Today's orders written as their designs draw as they always have, pixel for pixel: as the orders of
    // the same fields without a design.
    void uniformDesignOfADefaultFillDrawsAsBefore_data() {
        // In a design "|" parts the doors and "/" the panels of one door, top to bottom, so 2
        // middle frames are written as three panels. The second row mixes "8" and "fill_8" to show
        // that both name the same default fill.
        QTest::addColumn<TOrderParams>("order");
        QTest::addColumn<QString>("doors");
        QTest::newRow("2 doors, mirror") << MakeOrder(kProfileH, false, 1200, 2500, 2, 0, 4) << "4|4";
        QTest::newRow("3 doors, 2 frames, board 8, schlegel")
            << MakeOrder(kProfileH, true, 2400, 2600, 3, 2, 8) << "8/8/8|8/8/8|fill_8/fill_8/fill_8";
        QTest::newRow("4 doors, 4 frames, board 10") << MakeOrder(kProfileS, false, 3000, 2700, 4, 4, 10)
                                                     << "10/10/10/10/10|10/10/10/10/10|"
                                                        "10/10/10/10/10|10/10/10/10/10";
        QTest::newRow("narrow, warned") << MakeOrder(kProfileH, false, 1400, 2500, 4, 0, 8) << "8|8|8|8";
    }
    void uniformDesignOfADefaultFillDrawsAsBefore() {
        QFETCH(TOrderParams, order);
        QFETCH(QString, doors);
        const DesignedOrder designed(order, doors.toStdString(), "");
        for (const SketchTitleBlock block : {SketchTitleBlock::With, SketchTitleBlock::Without}) {
            // The plain order is painted without a catalogue, the designed one with its own.
            // QImage's equality is exact, so even a line shifted by part of a pixel fails here.
            const QImage before = Picture(
                [&](QPainter& painter, const QRectF& area) { PaintSketch(painter, area, Sketch(order), block); });
            const QImage after = Picture([&](QPainter& painter, const QRectF& area) {
                PaintSketch(painter, area, designed.sketch, designed.catalogue, block);
            });
            QVERIFY(before == after);
        }
    }

    // Door 1 one mirror, door 2 board / mirror 1200 mm / board: every section in its swatch, to scale,
    // named and its height dimensioned; the profile's colour in the title block.
    void designDrawsEachSectionInItsMaterialToScale() {
        const Material mirror = Swatched("mirror_silver", "Зеркало серебро", 4, MaterialKind::Mirror, 0xc9ced3);
        const Material board = Swatched("board_oak", "ЛДСП Дуб сонома", 10, MaterialKind::Board, 0xcdae7e);
        // The design's ":1200" fixes that section's height in millimetres, and the two boards
        // share what is left equally. Blanks around "|" are allowed.
        const DesignedOrder designed(MakeOrder(kProfileH, false, 1800, 2500, 2, 0, 4),
                                     "mirror_silver | board_oak/mirror_silver:1200/board_oak", "серебро",
                                     {mirror, board});
        const SvgShapes svg = DesignSvg(dir_, designed);
        const std::int32_t doorHeight = designed.sketch.order.results.DoorHeight;
        // The design must not change the door's height: it has to equal that of the same order
        // without a design.
        QCOMPARE(doorHeight, Calculated(MakeOrder(kProfileH, false, 1800, 2500, 2, 0, 4)).results.DoorHeight);
        // 60 mm of the door's height is not panel space and each of the two middle frames takes 12
        // mm. A door 2460 mm high would leave 2460 - 60 - 24 - 1200 = 1176, so 588 mm for each
        // board.
        const double boardHeight = (doorHeight - 60 - 2 * 12 - 1200) / 2.0;

        // Door 2 is in front: its sections in the swatches themselves, top to bottom with a middle frame
        // between each two.
        const QList<QRectF> boards = svg.rectsFilled(QColor(0xcdae7e));
        const QList<QRectF> mirrors = svg.rectsFilled(QColor(0xc9ced3));
        QCOMPARE(boards.size(), 2);
        QCOMPARE(mirrors.size(), 1);
        // The mirror is known to be 1200 mm high, so its drawn height gives the scale, and the
        // test need not know how the sketch is fitted to its area. The other heights and gaps are
        // measured against it.
        const double scale = mirrors[0].height() / 1200;
        const double frame = 12 * scale;
        QVERIFY(Near(boards[0].height(), boardHeight * scale));
        QVERIFY(Near(boards[1].height(), boardHeight * scale));
        QVERIFY(Near(mirrors[0].top() - boards[0].bottom(), frame));
        QVERIFY(Near(boards[1].top() - mirrors[0].bottom(), frame));
        QVERIFY(Near(boards[0].left(), mirrors[0].left()));
        // Door 1, behind, one mirror of all its panel space, in the swatch's lighter tone.
        const QList<QRectF> backMirror = svg.rectsFilled(SectionColour(mirror, false));
        QCOMPARE(backMirror.size(), 1);
        QVERIFY(Near(backMirror[0].height(), (doorHeight - 60) * scale));
        QVERIFY(Near(backMirror[0].top(), boards[0].top()));
        using namespace SketchColours;
        // With swatches on every material, none of the default tones may be left in the drawing.
        QCOMPARE(svg.rects(kFrontBoard) + svg.rects(kBackBoard) + svg.rects(kFrontMirror) + svg.rects(kBackMirror), 0);

        for (const QString& text :
             {QString("Зеркало серебро"), QString("ЛДСП Дуб сонома"), QString("1200"), Rounded(boardHeight),
              QString::number(doorHeight - 60), QString("Цвет профиля"), QString("серебро"), QString("0/2 по дверям")})
            QVERIFY2(svg.texts.contains(text), qPrintable(text + " not among " + svg.texts.join(" | ")));
        QCOMPARE(svg.texts.count("Зеркало серебро"), 2 + 2);  // a label on each mirror, a title row for each size
        // Two labels, but one title row, because both boards are the same size. The mirrors differ
        // in height and so take a row each.
        QCOMPARE(svg.texts.count("ЛДСП Дуб сонома"), 2 + 1);

        // The small sketch of a quote page keeps the heights and leaves the names, too small to read.
        const SvgShapes small = DesignSvg(dir_, designed, SketchTitleBlock::Without);
        QVERIFY(small.texts.contains("1200") && small.texts.contains(Rounded(boardHeight)));
        QVERIFY(!small.texts.contains("Зеркало серебро") && !small.texts.contains("ЛДСП Дуб сонома"));
    }

    // Without a swatch each kind has its own tone, and glass its hatch; a profile colour alone turns the
    // uniform sketch into the design's, with its row.
    void kindsWithoutASwatchAreToldApart() {
        Material glass = Swatched("glass_matt", "Стекло матовое", 4, MaterialKind::Glass, 0);
        glass.swatch.reset();
        Material board = Swatched("mdf", "МДФ", 8, MaterialKind::Board, 0);
        board.swatch.reset();
        // Of 3 doors only the middle one is in front. So the glass and the 10 mm board take back
        // tones, while the МДФ and the 4 mm fill take front tones, one rectangle of each.
        const DesignedOrder designed(MakeOrder(kProfileS, true, 2700, 2600, 3, 0, 4), "glass_matt | mdf/4 | 10", "",
                                     {glass, board});
        const SvgShapes svg = DesignSvg(dir_, designed);
        using namespace SketchColours;
        QCOMPARE(svg.rects(kBackGlass), 1);
        QCOMPARE(svg.rects(kFrontBoard), 1);
        QCOMPARE(svg.rects(kFrontMirror), 1);  // the default 4 mm fill looks as it always has
        QCOMPARE(svg.rects(kBackBoard), 1);
        QVERIFY(svg.strokes.contains(kBackGlass.darker(135).name()));
        QVERIFY(!svg.texts.contains("Цвет профиля"));

        const DesignedOrder coloured(MakeOrder(kProfileH, false, 1800, 2500, 2, 0, 4), "4|4", "золото");
        const SvgShapes colouredSvg = DesignSvg(dir_, coloured);
        QVERIFY(colouredSvg.texts.contains("Цвет профиля") && colouredSvg.texts.contains("золото"));
        // Each door's panel has its label, and the two equal panels share one title row.
        QCOMPARE(colouredSvg.texts.count("Стекло или зеркало 4 мм"), 2 + 1);
    }

    // The hatch across glass stays within the glass: an SVG viewer would not clip strokes past it, and they
    // would run across the door's other sections and out of the drawing.
    void glassHatchStaysWithinItsSection() {
        Material glass = Swatched("glass_matt", "Стекло матовое", 4, MaterialKind::Glass, 0);
        glass.swatch.reset();
        // Glass lies at the bottom of the door behind and at the top of the one in front, there
        // only 400 mm high, so hatch lines could overrun at different edges.
        const DesignedOrder designed(MakeOrder(kProfileH, false, 2200, 2600, 2, 0, 4),
                                     "fill_4/glass_matt | glass_matt:400/fill_10", "", {glass});
        const SvgShapes svg = DesignSvg(dir_, designed);
        using namespace SketchColours;
        const QList<QRectF> panels = svg.rectsFilled(kBackGlass) + svg.rectsFilled(kFrontGlass);
        QCOMPARE(panels.size(), 2);
        int strokes = 0;
        for (const QColor& tone : {kBackGlass, kFrontGlass})
            for (const QLineF& line : svg.linesByStroke.value(tone.darker(135).name())) {
                // Grown by 0.01 on every side, because a stroke ending exactly on the glass's edge
                // may be written just past it.
                const auto within = [&](QPointF end) {
                    return std::any_of(panels.begin(), panels.end(), [&](const QRectF& panel) {
                        return panel.adjusted(-0.01, -0.01, 0.01, 0.01).contains(end);
                    });
                };
                QVERIFY2(
                    within(line.p1()) && within(line.p2()),
                    qPrintable(
                        QStringLiteral("%1,%2 to %3,%4").arg(line.x1()).arg(line.y1()).arg(line.x2()).arg(line.y2())));
                ++strokes;
            }
        // Without this the loop would pass on a drawing that has no hatch at all.
        QVERIFY(strokes > 10);
    }

    // A design of as many groups of panels as a set can have lists every one of them in the title block,
    // however many lines that takes.
    void theTitleBlockListsEveryGroupOfPanels() {
        const DesignedOrder designed(MakeOrder(kProfileH, false, 3600, 2600, 5, 0, 4), EverySectionItsOwnGroup(),
                                     "шампань");
        const std::vector<DesignPanels>& groups = designed.sketch.order.designFigures.panels;
        // The size is checked first so that the loop below can't pass on a short list. QCOMPARE
        // wants both sides of one type, hence the std::size_t.
        QCOMPARE(groups.size(), std::size_t(25));
        const SvgShapes svg = DesignSvg(dir_, designed);
        for (const DesignPanels& group : groups) {
            const QString row = QStringLiteral("1 шт., %1 × %2 мм").arg(group.length).arg(group.height);
            QVERIFY2(svg.texts.contains(row), qPrintable(row + " not among " + svg.texts.join(" | ")));
        }
    }

    // Doors outside the widths the profile is made for are still drawn, under a warning.
    void doorsTooNarrowOrTooWideAreWarnedAbout_data() {
        QTest::addColumn<TOrderParams>("order");
        QTest::addColumn<QString>("warning");
        // The opening shared among the doors gives about 350 mm here, 1200 mm in the next row and
        // 900 mm in the last. An empty text stands for no warning.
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
        // On a mismatch QCOMPARE leaves the test, so first() below is reached only when there is
        // one warning.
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
        // Unlike the row above, each door gets some width, about 40 mm, but not enough for its own
        // profiles.
        QTest::newRow("doors narrower than their profiles")
            << MakeOrder(kProfileH, false, 200, 2500, 5, 0, 4) << "Проём слишком узкий для 5 дверей.";
        QTest::newRow("no fill chosen") << MakeOrder(kProfileH, false, 1200, 2500, 2, 0, 0)
                                        << "Для этих параметров двери не рассчитываются.";
    }
    void ordersWithoutADoorGetAMessage() {
        QFETCH(TOrderParams, order);
        QFETCH(QString, why);
        const SvgShapes svg = SketchSvg(dir_, Sketch(order));
        // The whole list is compared, so the heading and the reason must be the only texts: no
        // dimensions and no title block.
        QCOMPARE(svg.texts, QStringList({"Эскиз не построен", why}));
        QCOMPARE(svg.rects(SketchColours::kFrontProfile) + svg.rects(SketchColours::kBackProfile), 0);
    }

    // One page per order, the text searchable in Russian, the order's id in the title block.
    void pdfHasAPagePerOrder() {
        const QString path = dir_.filePath("orders.pdf");
        // The middle order has no opening to draw. It must still take a page, with the message on
        // it, and not stop the pages after it.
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
        // The empty entry belongs to the order without an id: its page must have no "Заказы:" line
        // at all, not one with nothing after it.
        const QStringList orders{"Заказы: A-17", {}, "Заказы: A-19"};
        for (int number = 1; number <= 3; ++number) {
            const QString& page = pages[number - 1];
            QVERIFY2(page.contains(date) && page.contains(QString("Страница %1 из 3").arg(number)), qPrintable(page));
            const QString& order = orders[number - 1];
            QVERIFY2(order.isEmpty() ? !page.contains("Заказы:") : page.contains(order), qPrintable(page));
        }
    }

    void unwritableFileIsAnErrorAndLeavesNothing() {
        // The folder "missing" is never made, so the file can't be opened. The painting does
        // nothing, which leaves the path as the only cause of the error.
        const QString path = dir_.filePath("missing/sketch.svg");
        QVERIFY_THROWS_EXCEPTION(PictureFileError, WriteSvgFile(path, [](QPainter&, const QRectF&) {}));
        QVERIFY(!QFile::exists(path));
    }
};

// Supplies main() with the application object that Qt needs before text can be painted. The
// include after it brings in moc's output, needed because the class with Q_OBJECT is declared in a
// .cpp.
QTEST_MAIN(TestSketchFiles)
#include "tst_sketch_files.moc"
