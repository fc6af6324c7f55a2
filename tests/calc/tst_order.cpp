/*
 * Checks that an order calculated from text inputs gives the same cut list, warnings and design
 * however it was written. Inputs builds the texts, CalculateOrder turns them into parameters,
 * results, figures, warnings and a design, and the tests compare these with the printed report,
 * with a second order written another way, or with the message of the DesignError thrown. Line and
 * LinesOfFigures rebuild the printed cut list from the figures. The texts that reach the report
 * are in Windows-1251, while messages and design names are compared in UTF-8.
 */
#include "calc/DesignError.h"
#include "calc/Order.h"
#include "calc/OrderChoices.h"
#include "calc/Report.h"
#include "platform/ConvertError.h"
#include "platform/Cp1251.h"

#include <QtTest>

namespace {

// Replaces five of the default inputs and keeps the rest, among them the height and the profile.
// An empty text or a fill of 0 leaves a field out, as the design tests need.
TOrderInputs Inputs(const char* width, const char* doors, const char* middleFrames, bool shlegel, int fill) {
    TOrderInputs inputs = DefaultOrderInputs();
    inputs.WidthText = width;
    inputs.DoorsText = doors;
    inputs.MiddleFramesText = middleFrames;
    inputs.UseShlegel = shlegel;
    inputs.FillWidth = fill;
    return inputs;
}

// The label is converted before the line is formatted because FormatLine pads by bytes: a Cyrillic
// letter is one byte in Windows-1251 and two in UTF-8, so a UTF-8 label would get too few dots.
std::string Line(const char* utf8Label, std::int64_t value) {
    return FormatLine(cp1251::FromUtf8(utf8Label).value(), std::to_string(value));
}

std::string Line(const char* utf8Label, const CutPieces& pieces) {
    return FormatLine(cp1251::FromUtf8(utf8Label).value(),
                      std::to_string(pieces.count) + " x " + std::to_string(pieces.length));
}

// The cut list the report prints, written from the order's figures: what the plan, the quote and the
// answers take must be what the workshop reads on paper.
std::vector<std::string> LinesOfFigures(const CutListFigures& figures) {
    // The order of the lines is that of the report, and the three optional figures add a line only
    // when they hold a value. The label of the verticals is fixed to profile Н, so the orders
    // compared through this list must keep the default profile.
    std::vector<std::string> lines{
        Line("Направляющая верхняя, мм", figures.upperGuide), Line("Направляющая нижняя, мм", figures.lowerGuide),
        Line("Профиль Н, мм", figures.verticals), Line("Верхняя рамка двери, мм", figures.upperFrames)};
    if (figures.middleFrames) lines.push_back(Line("Средняя рамка двери, мм", *figures.middleFrames));
    lines.push_back(Line("Нижняя рамка двери, мм", figures.lowerFrames));
    lines.push_back(Line("Комплект колес, шт.", figures.wheelSets));
    lines.push_back(Line("Количество заполнений, шт.", figures.fills.count));
    lines.push_back(Line("Длина заполнения, мм", figures.fills.length));
    lines.push_back(Line("Высота заполнения, мм", figures.fillHeight));
    if (figures.schlegelLength) lines.push_back(Line("Длина шлегеля, мм", *figures.schlegelLength));
    if (figures.sealLength) lines.push_back(Line("Длина уплотнителя, мм", *figures.sealLength));
    return lines;
}

// The design text of a uniform order's doors: each door `panels` sections of `material`.
std::string UniformText(int doors, int panels, const std::string& material) {
    // Both loops start at 1 because the first section and the first door are written before them.
    // Three doors of two sections of "8" give "8/8" for a door and "8/8 | 8/8 | 8/8" for the
    // order.
    std::string door = material;
    for (int section = 1; section < panels; ++section) door += "/" + material;
    std::string text = door;
    for (int more = 1; more < doors; ++more) text += " | " + door;
    return text;
}

TOrderInputs WithDesign(TOrderInputs inputs, const char* design) {
    inputs.DesignText = design;
    return inputs;
}

// Cuts the report after the heading of the results, so that the lines echoing the inputs play no
// part. The heading is searched for in the report's own encoding and with its line end, and must
// be there.
std::string CutListOfReport(const std::string& report) {
    const std::string heading = cp1251::FromUtf8("РЕЗУЛЬТАТЫ РАСЧЕТА\r\n").value();
    return report.substr(report.find(heading) + heading.size());
}

}  // namespace

// Lets a QVariant hold the inputs, which the data table's columns and QFETCH need. The macro
// specialises a Qt template and so stands outside the unnamed namespace.
Q_DECLARE_METATYPE(TOrderInputs)

class TestOrder : public QObject {
    Q_OBJECT

private slots:
    void figuresAreThoseOfTheReport_data() {
        QTest::addColumn<TOrderInputs>("inputs");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("window's order") << DefaultOrderInputs() << QStringList();
        QTest::newRow("middle frames, schlegel, 10 mm") << Inputs("1600", "3", "2", true, 10) << QStringList();
        QTest::newRow("seal of 8 mm") << Inputs("2400", "4", "1", false, 8) << QStringList();
        QTest::newRow("narrow doors") << Inputs("1200", "5", "0", false, 4) << QStringList{"door-width"};
        QTest::newRow("no width") << Inputs("", "2", "0", false, 4) << QStringList{"door-width", "non-positive"};
    }

    void figuresAreThoseOfTheReport() {
        QFETCH(TOrderInputs, inputs);
        QFETCH(QStringList, warnings);
        const CalculatedOrder order = CalculateOrder(inputs);
        std::string expected;
        for (const std::string& line : LinesOfFigures(order.figures)) expected += line;
        QCOMPARE(CutListOfReport(BuildReport(order.params, order.results)), expected);
        QCOMPARE(order.inputs.WidthText, inputs.WidthText);
        QStringList codes;
        for (const OrderWarning& warning : order.warnings) codes << QString::fromUtf8(warning.code);
        QCOMPARE(codes, warnings);
    }

    void doorWidthWarningNamesTheLimits_data() {
        QTest::addColumn<QByteArray>("width");
        QTest::addColumn<QByteArray>("doors");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("russian");
        // The doors together are wider than the opening, so a door's width is more than the
        // opening divided by the doors: 5 x 265 = 1325 mm in an opening of 1200, and 2 x 1518 =
        // 3036 mm in one of 3000.
        QTest::newRow("narrow") << QByteArray("1200") << QByteArray("5")
                                << "each door is 265 mm wide, outside 500 to 1000 mm: a door this narrow binds"
                                << "дверь шириной 265 мм уже 500 мм — узкая дверь заклинивает в направляющих";
        QTest::newRow("wide") << QByteArray("3000") << QByteArray("2")
                              << "each door is 1518 mm wide, outside 500 to 1000 mm: a door this wide sags"
                              << "дверь шириной 1518 мм шире 1000 мм — широкая дверь провисает";
    }

    void doorWidthWarningNamesTheLimits() {
        QFETCH(QByteArray, width);
        QFETCH(QByteArray, doors);
        QFETCH(QString, english);
        QFETCH(QString, russian);
        const CalculatedOrder order = CalculateOrder(Inputs(width, doors, "0", false, 4));
        QCOMPARE(order.warnings.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(order.warnings.front().message), english);
        QCOMPARE(QString::fromStdString(order.warnings.front().russian), russian);
    }

    // Today's orders are the uniform designs of the default materials: written as a design, by a
    // thickness or by a code and with the fields left out, each is calculated exactly as its fields.
    void aUniformDesignIsTheOrderOfItsFields() {
        for (const std::string_view profile : kProfileChoices)
            for (const bool shlegel : {false, true})
                for (int doors = 2; doors <= 5; ++doors)
                    for (int middleFrames = 0; middleFrames <= 4; ++middleFrames)
                        for (const int fill : kFillChoices) {
                            TOrderInputs fields = Inputs("2400", std::to_string(doors).c_str(),
                                                         std::to_string(middleFrames).c_str(), shlegel, fill);
                            fields.ProfileText = profile;
                            const CalculatedOrder expected = CalculateOrder(fields);
                            // The same fill is named in two ways, by its thickness and by its
                            // material's code. This relies on a default material for each
                            // thickness in kFillChoices.
                            const std::string code(*DefaultMaterialOfThickness(std::to_string(fill)));
                            for (const std::string& material : {std::to_string(fill), code}) {
                                TOrderInputs design = fields;
                                design.DoorsText.clear();
                                design.MiddleFramesText.clear();
                                design.FillWidth = 0;
                                // A door with n middle frames has n + 1 sections. The three fields
                                // are emptied so that the order can take its doors, middle frames
                                // and thickness from the design text alone.
                                design.DesignText = UniformText(doors, middleFrames + 1, material);
                                const CalculatedOrder order = CalculateOrder(design);
                                QCOMPARE(BuildReport(order), BuildReport(expected));
                                QCOMPARE(order.params.FillWidth, fill);
                                QCOMPARE(order.design, expected.design);
                                QCOMPARE(order.designFigures.sealLength, expected.figures.sealLength);
                                QCOMPARE(order.designFigures.panels.size(), std::size_t(1));
                                QCOMPARE(order.designFigures.panels[0].length, expected.figures.fills.length);
                                QCOMPARE(order.designFigures.panels[0].height, expected.figures.fillHeight);
                                fields.DesignText = design.DesignText;  // and beside the fields that agree
                                QCOMPARE(BuildReport(CalculateOrder(fields)), BuildReport(expected));
                            }
                        }
    }

    void aDesignOfDoorsUnlikeTakesItsOwnFigures() {
        TOrderInputs inputs = Inputs("2400", "", "", false, 0);
        // Door 1 has one section, door 2 three and door 3 two, which makes 0, 2 and 1 middle
        // frames, 3 in all, and 1 + 3 + 2 = 6 fills. With both 4 and 10 mm in the design no single
        // thickness or fill size describes the order, so FillWidth and the count in the figures'
        // fills stay 0 and the sizes are left to the design's figures.
        inputs.DesignText = "4 | 10/10/10 | 10:700/4";
        const CalculatedOrder order = CalculateOrder(inputs);
        QCOMPARE(order.params.DoorsAmount, 3);
        QCOMPARE(order.params.FillWidth, 0);
        QCOMPARE(order.designFigures.middleFramesByDoor, (std::vector<std::int32_t>{0, 2, 1}));
        QCOMPARE(order.results.MiddleFramesAmount, 3);
        QCOMPARE(order.results.FillsAmount, 6);
        QVERIFY(order.figures.middleFrames);
        QCOMPARE(order.figures.middleFrames->count, std::int64_t(3));
        QCOMPARE(order.figures.middleFrames->length, order.figures.upperFrames.length);
        QCOMPARE(order.figures.fills.count, std::int64_t(0));
        QCOMPARE(order.figures.sealLength, order.designFigures.sealLength);
        QVERIFY(order.figures.sealLength);
    }

    void aColourAloneMakesTheDesignOfTheFields() {
        TOrderInputs inputs = Inputs("2400", "3", "1", false, 8);
        inputs.ColourText = cp1251::FromUtf8("золото").value();
        const CalculatedOrder order = CalculateOrder(inputs);
        QCOMPARE(order.design.colour, std::string("золото"));
        QCOMPARE(order.design.doors, UniformDesign(3, 1, "fill_8").doors);
        // The report made from the parameters and results has no line for the colour, so it must
        // equal that of the same order without one. The thickness of 8 supplies the material
        // fill_8 for the design.
        QCOMPARE(BuildReport(order.params, order.results),
                 BuildReport(CalculateOrder(Inputs("2400", "3", "1", false, 8))));
    }

    void fieldsThatDisagreeWithTheDesignAreRefused_data() {
        QTest::addColumn<TOrderInputs>("inputs");
        QTest::addColumn<QString>("russian");
        QTest::newRow("doors") << WithDesign(Inputs("2400", "3", "", false, 0), "4|4")
                               << "в дизайне дверей 2, а в поле «двери» 3";
        QTest::newRow("middle frames") << WithDesign(Inputs("2400", "", "1", false, 0), "4|4")
                                       << "в дизайне средних рамок 0 на дверь, а в поле «средние рамки» 1";
        QTest::newRow("fill") << WithDesign(Inputs("2400", "", "", false, 8), "fill_10/10|10/10")
                              << "материал дизайна fill_10 толщиной 10 мм, а в поле «заполнение» 8";
        QTest::newRow("doors of a design unlike")
            << WithDesign(Inputs("2400", "2", "1", false, 4), "4|4|10/10") << "в дизайне дверей 3, а в поле «двери» 2";
        QTest::newRow("unknown material") << WithDesign(Inputs("2400", "", "", false, 0), "4|oak")
                                          << "дверь 2, секция 1: неизвестный материал «oak»; в каталоге есть fill_4, "
                                             "fill_8, fill_10";
    }

    void fieldsThatDisagreeWithTheDesignAreRefused() {
        QFETCH(TOrderInputs, inputs);
        QFETCH(QString, russian);
        try {
            CalculateOrder(inputs);
            QFAIL("the order was calculated");
        } catch (const DesignError& error) {
            QCOMPARE(QString::fromStdString(error.russian()), russian);
        }
    }

    void theFieldsOfADesignUnlikeAreNotItsToCheck() {
        // The doors agree with the design, 2 and 2, while 3 middle frames and a fill of 8 match
        // neither door; the order is still calculated, with the middle frames of the design.
        const CalculatedOrder order = CalculateOrder(WithDesign(Inputs("2400", "2", "3", false, 8), "4|10/10"));
        QCOMPARE(order.designFigures.middleFramesByDoor, (std::vector<std::int32_t>{0, 1}));
    }

    void anUnreadableTextIsNoOrder() {
        QVERIFY_THROWS_EXCEPTION(EConvertError, CalculateOrder(Inputs("12a", "2", "0", false, 4)));
    }
};

QTEST_APPLESS_MAIN(TestOrder)
#include "tst_order.moc"
