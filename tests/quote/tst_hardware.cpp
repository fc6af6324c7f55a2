// The hardware rows of a price list: how many pieces each order takes by each rule, what they
// cost, and where they stand in the quote.

#include "calc/Order.h"
#include "orders/MaterialsCatalogue.h"
#include "platform/Cp1251.h"
#include "quote/HardwareLines.h"
#include "quote/OrderTotal.h"
#include "quote/PriceListReader.h"
#include "quote/Quote.h"
#include "quote/QuoteError.h"
#include "tests/calc/Orders.h"

#include <QtTest>

#include <fstream>
#include <sstream>

Q_DECLARE_METATYPE(TOrderInputs)

namespace {

// An order of the window's opening, 1200 × 2460 (a guide of 1200 mm each, 2400 in all), or of
// 2400 × 2600 for three doors (4800 in all), with `design` as typed.
TOrderInputs Inputs(const QString& design, const QString& doors = "2", const QString& middleFrames = "0") {
    TOrderInputs inputs = DefaultOrderInputs();
    inputs.DoorsText = doors.toStdString();
    inputs.MiddleFramesText = middleFrames.toStdString();
    if (doors == "3") {
        inputs.WidthText = "2400";
        inputs.HeightText = "2600";
    }
    inputs.DesignText = design.toStdString();
    return inputs;
}

// The items an order needs, and `rows` after them (code;name;price;per;quantity;colour).
WorkshopPrices PricesWith(const QString& rows) {
    std::istringstream in(("code;name;price;per;quantity;colour\n"
                           "guide_upper;;1\nguide_lower;;1\nvertical_H;;1\nvertical_C;;1\nframe_upper;;1\n"
                           "frame_lower;;1\nframe_middle;;1\nfill_4;;1\nfill_8;;1\nfill_10;;1\nwheel_set;;1\n"
                           "schlegel;;1\nseal;;1\nwork_door;;1\n" +
                           rows)
                              .toStdString());
    return ReadWorkshopPrices(in, "prices.csv");
}

// "code quantity sum" of each hardware line.
QStringList Lines(const std::vector<PricedHardware>& lines) {
    QStringList texts;
    for (const PricedHardware& line : lines)
        texts << QStringLiteral("%1 %2 %3").arg(QString::fromStdString(line.code)).arg(line.quantity).arg(line.sum);
    return texts;
}

}  // namespace

class TestHardware : public QObject {
    Q_OBJECT

private slots:
    // Each rule against orders of fields and of designs; every row at 12,35 a piece.
    void piecesByRule_data() {
        QTest::addColumn<TOrderInputs>("order");
        QTest::addColumn<QString>("per");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<qint64>("pieces");  // 0: no line

        struct Order {
            const char* name;
            TOrderInputs inputs;
        };
        // Two doors of a panel each; three of 2, 2 and 2 panels (a middle frame each, 3 in all);
        // the window's doors as a design of 3 and 1 panels (2 middle frames); three doors of 1, 3
        // and 2 panels (0, 2 and 1 middle frames).
        const Order orders[] = {{"2 doors", Inputs("")},
                                {"3 doors, middle frames", Inputs("", "3", "1")},
                                {"design 4/4/4 | 4", Inputs("4/4/4 | 4", "2", "")},
                                {"design 4 | 4/4/4 | 4/4", Inputs("4 | 4/4/4 | 4/4", "3", "")}};
        // Pieces per door, set, panel, middle frame, and per metre of guide (2 a metre, then 3).
        const qint64 expected[][6] = {
            {4, 1, 2, 0, 5, 8}, {6, 1, 6, 3, 10, 15}, {4, 1, 4, 2, 5, 8}, {6, 1, 6, 3, 10, 15}};
        const char* const rules[][2] = {{"door", "2"},         {"set", ""},          {"panel", "1"},
                                        {"middle_frame", "1"}, {"metre_guide", "2"}, {"metre_guide", "3"}};
        for (std::size_t order = 0; order < std::size(orders); ++order)
            for (std::size_t rule = 0; rule < std::size(rules); ++rule)
                QTest::addRow("%s, %s × %s", orders[order].name, rules[rule][0], rules[rule][1])
                    << orders[order].inputs << rules[rule][0] << rules[rule][1] << expected[order][rule];
    }

    void piecesByRule() {
        QFETCH(TOrderInputs, order);
        QFETCH(QString, per);
        QFETCH(QString, quantity);
        QFETCH(qint64, pieces);
        const WorkshopPrices prices = PricesWith(QStringLiteral("stopper;Стоппер;12,35;%1;%2\n").arg(per, quantity));
        const QStringList lines = Lines(HardwareLines(prices, CalculateOrder(order)));
        QCOMPARE(lines, pieces == 0 ? QStringList()
                                    : QStringList{QStringLiteral("stopper %1 %2").arg(pieces).arg(pieces * 1235)});
    }

    // A code is taken by its colour's row, else the row without a colour, else not at all; the
    // lines keep the order the file first names their codes in.
    void theColoursRow_data() {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("no colour") << "" << QStringList{"screw 16 800", "stopper 4 4000"};
        QTest::newRow("gold, spelled otherwise")
            << " Золото" << QStringList{"screw 16 800", "stopper 4 6000", "handle 2 50000"};
        QTest::newRow("another colour") << "серебро" << QStringList{"screw 16 800", "stopper 4 4000"};
    }

    void theColoursRow() {
        QFETCH(QString, colour);
        QFETCH(QStringList, lines);
        const WorkshopPrices prices = PricesWith(
            "screw;Саморез;0,50;door;8\n"
            "stopper;Стоппер;10;door;2\n"
            "stopper;Стоппер золото;15;door;2;золото\n"
            "handle;Ручка золото;250;door;;золото\n");
        TOrderInputs inputs = Inputs("");
        inputs.ColourText = cp1251::FromUtf8Lossy(colour.toStdString());
        QCOMPARE(Lines(HardwareLines(prices, CalculateOrder(inputs))), lines);
    }

    // The quote takes the same lines, by their own codes and in pieces, before the work, and
    // counts them in its sums; without hardware rows it is the quote it always was.
    void theQuoteTakesThem() {
        const TOrderInputs inputs = Inputs("4/4/4 | 4", "2", "");
        const CalculatedOrder order = CalculateOrder(inputs);
        const Quote plain = MakeQuote(PricesWith(""), order);
        const WorkshopPrices prices = PricesWith("softclose;Доводчик;1 200,00;door\nscrew;Саморез;0,50;panel;4\n");
        QCOMPARE(OrderTotal(inputs, &prices), std::optional(plain.total + 240800));  // the book's total
        const Quote quote = MakeQuote(prices, order);
        QCOMPARE(quote.lines.size(), plain.lines.size() + 2);
        const QuoteLine& work = quote.lines.back();
        QCOMPARE(work.code, PriceCode::WorkDoor);
        const QuoteLine& softClose = quote.lines[quote.lines.size() - 3];
        const QuoteLine& screw = quote.lines[quote.lines.size() - 2];
        QCOMPARE(softClose.code, PriceCode::Hardware);
        QCOMPARE(PricedCode(softClose), "softclose");
        QCOMPARE(softClose.name, "Доводчик");
        QCOMPARE((QList<qint64>{softClose.quantity, softClose.price, softClose.sum}),
                 (QList<qint64>{2, 120000, 240000}));
        QCOMPARE(PricedCode(screw), "screw");
        QCOMPARE((QList<qint64>{screw.quantity, screw.sum}), (QList<qint64>{16, 800}));
        QCOMPARE(PricedQuantityText(screw, 500), "16");
        QCOMPARE(quote.subtotal, plain.subtotal + 240800);
        QCOMPARE(quote.total, plain.total + 240800);
    }

    // A bad hardware row refuses the list, naming its line: the rows above end on line 15.
    void badRows_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("error");
        QTest::newRow("an unknown rule")
            << "stopper;;1;doors"
            << "prices.csv:16: unknown rule 'doors' in the column per: door, set, panel, middle_frame or metre_guide";
        const QString notWhole = "prices.csv:16: the quantity '%1' of 'stopper' is not a whole number from 1 to 100000";
        for (const char* quantity : {"0", "2,5", "-1", "два", "100001"})
            QTest::addRow("the quantity %s", quantity)
                << QStringLiteral("stopper;;1;door;%1").arg(quantity) << notWhole.arg(quantity);
        QTest::newRow("a quantity without a rule")
            << "stopper;;1;;2"
            << "prices.csv:16: the quantity of 'stopper' is for a hardware row, which needs the column per";
        QTest::newRow("an item's code") << "wheel_set;;1;door"
                                        << "prices.csv:16: the code 'wheel_set' is taken by an item, a setting or a "
                                           "material; give the hardware a code of its own";
        QTest::newRow("a setting's code") << "waste_percent;;1;set"
                                          << "prices.csv:16: the code 'waste_percent' is taken by an item, a setting "
                                             "or a material; give the hardware a code of its own";
        QTest::newRow("no code") << ";Стоппер;1;door"
                                 << "prices.csv:16: a hardware row without a code";
        QTest::newRow("a code twice") << "stopper;;1;door\nstopper;;2;set"
                                      << "prices.csv:17: the code 'stopper' is given twice, first on line 16";
        QTest::newRow("a negative price") << "stopper;;-1;door"
                                          << "prices.csv:16: the value of 'stopper' is negative";
    }

    void badRows() {
        QFETCH(QString, row);
        QFETCH(QString, error);
        try {
            PricesWith(row + "\n");
            QFAIL("the list was read");
        } catch (const QuoteError& refused) {
            QCOMPARE(QString::fromUtf8(refused.what()), error);
        }
    }

    // The example list's hardware rows are commented out, so that its quotes stay what they were;
    // taken in, each of them gives an order with middle frames its line.
    void theExamplesRows() {
        std::ifstream file(EXAMPLE_PRICES, std::ios::binary);
        std::ostringstream taken;
        int examples = 0;
        for (std::string line; std::getline(file, line);) {
            const bool example = line.size() > 1 && line[0] == '#' && line[1] != ' ';
            examples += example;
            taken << (example ? line.substr(1) : line) << '\n';
        }
        QVERIFY(examples >= 5);
        const MaterialCatalogue catalogue = ReadMaterialsCatalogueFile(EXAMPLE_MATERIALS);
        std::istringstream in(taken.str());
        const WorkshopPrices prices = ReadWorkshopPrices(in, "prices.csv", catalogue);
        QCOMPARE(ReadWorkshopPricesFile(EXAMPLE_PRICES, catalogue).hardware.size(), std::size_t(0));
        const std::vector<PricedHardware> lines =
            HardwareLines(prices, CalculateOrder(Inputs("", "3", "1"), catalogue));
        QCOMPARE(int(lines.size()), examples);
        for (const PricedHardware& line : lines) QVERIFY(line.sum > 0);
    }
};

QTEST_APPLESS_MAIN(TestHardware)
#include "tst_hardware.moc"
