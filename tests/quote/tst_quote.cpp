// Quotes of orders by a small price list: every line's quantity and sum, and the totals, in kopecks.

#include "calc/DesignCalculation.h"
#include "calc/DesignNotation.h"
#include "calc/DoorSet.h"
#include "quote/OrderTotal.h"
#include "quote/Quote.h"
#include "quote/QuoteError.h"
#include "tests/calc/Orders.h"

#include <QtTest>

// Test tables keep their cells by meta-type, so these types must be declared before addColumn()
// and QFETCH can use them.
Q_DECLARE_METATYPE(TOrderParams)
Q_DECLARE_METATYPE(std::optional<PriceCode>)
Q_DECLARE_METATYPE(PriceCode)

namespace {

// Prices that make the roundings show: 333,33 a metre of guide is 399,996 for 1200 mm.
WorkshopPrices SmallPriceList() {
    // Prices are in kopecks for a metre, a square metre or a piece, depending on the item. 333,33
    // for 1,2 m is 399,996, which rounds to the 40000 kopecks expected of a guide.
    const std::pair<PriceCode, Kopecks> prices[] = {
        {PriceCode::GuideUpper, 33333},  {PriceCode::GuideLower, 33333}, {PriceCode::VerticalH, 50000},
        {PriceCode::VerticalC, 45000},   {PriceCode::FrameUpper, 20000}, {PriceCode::FrameLower, 20000},
        {PriceCode::FrameMiddle, 15000}, {PriceCode::Fill4, 100000},     {PriceCode::Fill8, 80000},
        {PriceCode::Fill10, 120000},     {PriceCode::WheelSet, 75000},   {PriceCode::Schlegel, 2555},
        {PriceCode::Seal, 1000},         {PriceCode::WorkDoor, 150000}};
    // Items not in the table stay empty. The file name has to be set because the error about a
    // missing price begins with it.
    WorkshopPrices list;
    list.fileName = "prices.csv";
    for (const auto& [code, price] : prices) list.items[std::size_t(code)] = PriceItem{"name", price};
    return list;
}

// "code quantity sum" per line.
QStringList Lines(const Quote& quote) {
    // Leaves out the name and the price, so the tables compare the order of the lines, their
    // quantities and their sums. NamedLines() is used where the names matter.
    QStringList lines;
    for (const QuoteLine& line : quote.lines)
        lines << QStringLiteral("%1 %2 %3")
                     .arg(QString::fromUtf8(InfoOf(line.code).code))
                     .arg(line.quantity)
                     .arg(line.sum);
    return lines;
}

// The kopecks a written quantity comes to at a price, rounded half up as an accountant does.
Kopecks TimesPrice(const QString& quantity, Kopecks price) {
    // Works from the text a reader sees and not from the quote's own figures, which makes it an
    // independent check of the sums. "13,235" at 300 gives 3 decimals, digits 13235 and scale
    // 1000.
    const qsizetype point = quantity.indexOf(',');
    const int decimals = point < 0 ? 0 : int(quantity.size() - point - 1);
    // remove() changes the string it is called on, so it works on a copy.
    const qint64 digits = QString(quantity).remove(',').toLongLong();
    qint64 scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    // Adding half of the divisor before the integer division rounds a half up: (2 × 13235 × 300 +
    // 1000) / 2000 is 3971, where the exact value is 3970,5. Doubling keeps the half whole. This
    // holds for amounts that are not negative.
    return Kopecks((2 * digits * price + scale) / (2 * scale));
}

// The figures are drawn from the same order and results that the quote is made for. A refusal
// leaves as a QuoteError, which noQuote() catches.
Quote QuoteOf(const WorkshopPrices& prices, const TOrderParams& order) {
    const TCalcResults results = CalculateDoorSet(order);
    return MakeQuote(prices, order, FiguresOf(order, results));
}

// The catalogue of the design quotes: a mirror of 4 mm and a board of 10 mm, beside the defaults.
MaterialCatalogue DesignCatalogue() {
    // Two of the materials exist to be refused when quoted: "glass_matt" has no row in
    // DesignPriceList(), and "seal" shares its code with an item of the price list.
    MaterialCatalogue catalogue;
    catalogue.Put({"mirror_silver", "Зеркало серебро", 4, MaterialKind::Mirror, {{3210, 2250}}, 0, 0, true, {}});
    catalogue.Put({"board_oak", "ЛДСП Дуб", 10, MaterialKind::Board, {{2800, 2070}}, 10, 4, false, {}});
    catalogue.Put({"glass_matt", "Стекло матовое", 4, MaterialKind::Glass, {{3210, 2250}}, 0, 0, true, {}});
    catalogue.Put({"seal", "Уплотнитель как материал", 4, MaterialKind::Other, {{3210, 2250}}, 0, 0, true, {}});
    return catalogue;
}

// The small list with the catalogue's mirror and board, and gold profiles a little dearer.
WorkshopPrices DesignPriceList() {
    // The fixed items stay in `items`; prices for materials and for colours go into `rows`. The
    // material names here differ from the catalogue's, so an expected line shows which of the two
    // the quote took.
    WorkshopPrices list = SmallPriceList();
    list.rows = {{"mirror_silver", "", 0, {"Зеркало по прайсу", 290000}},
                 {"board_oak", "", 0, {"Плита по прайсу", 150000}},
                 {"vertical_H", "золото", 0, {"Н золото", 70000}},
                 {"mirror_silver", "золото", 0, {"Зеркало к золоту", 300000}}};
    return list;
}

Quote DesignQuoteOf(const WorkshopPrices& prices, const TOrderParams& order, const DoorDesign& design) {
    // One calculation feeds both the figures and the design, so the profile lines and the panels
    // describe the same doors.
    const TCalcResults results = CalculateDoorSet(order);
    return MakeQuote(prices, order, FiguresOf(order, results), design,
                     CalculateDesign(order, results, design, DesignCatalogue()));
}

// "code name quantity sum" per line.
QStringList NamedLines(const Quote& quote) {
    // PricedCode() gives the code a line was priced by: the material's for a catalogue material,
    // the item's for the rest, including a default material such as fill_4.
    QStringList lines;
    for (const QuoteLine& line : quote.lines)
        lines << QStringLiteral("%1 %2 %3 %4")
                     .arg(QString::fromUtf8(PricedCode(line)), QString::fromStdString(line.name))
                     .arg(line.quantity)
                     .arg(line.sum);
    return lines;
}

// The quantities come from two doors 2460 high with frames of 548: 4 × 2460 is 9840, 2 × 548 is
// 1096, and two panels of 560 × 2400 are 2688000 square millimetres. The seal is 1,1 × 2 × (2 ×
// 548 + 2 × 2460), that is 13235,2, rounded. The order of the lines is part of the check.
const QStringList kDefaultLines = {"guide_upper 1200 40000", "guide_lower 1200 40000", "vertical_H 9840 492000",
                                   "frame_upper 1096 21920", "frame_lower 1096 21920", "fill_4 2688000 268800",
                                   "wheel_set 2 150000",     "seal 13235 13235",       "work_door 2 300000"};

}  // namespace

// Orders pass through the real calculation before they are quoted, so a change in the cut list
// shows up here as well as one in the pricing. Expected figures are written out, except where a
// test compares two quotes or multiplies a line again.
class TestQuote : public QObject {
    Q_OBJECT

private slots:
    void linesAndTotals_data() {
        QTest::addColumn<TOrderParams>("order");
        QTest::addColumn<Kopecks>("sealPrice");
        QTest::addColumn<qint64>("waste");  // hundredths of a percent
        QTest::addColumn<qint64>("markup");
        QTest::addColumn<qint64>("discount");
        QTest::addColumn<Kopecks>("minimum");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<Kopecks>>("totals");  // subtotal, markup, discount, total

        // The values must have the exact type of their column, hence the ll suffix and the Kopecks
        // casts: a plain 0 is an int and would not fit a qint64 column.
        const TOrderParams plain = DefaultOrder();
        QTest::newRow("the window's order") << plain << Kopecks(1000) << 0ll << 0ll << 0ll << Kopecks(0)
                                            << kDefaultLines << QList<Kopecks>{1347875, 0, 0, 1347875};
        // 13 235 mm at 3,00 is 3970,5 kopecks: a half goes up, not to the even 3970.
        QStringList halfUp = kDefaultLines;
        // Index 7 is the seal's line in kDefaultLines; adding or moving a line there means
        // changing this index.
        halfUp[7] = "seal 13235 3971";
        QTest::newRow("a half kopeck goes up") << plain << Kopecks(300) << 0ll << 0ll << 0ll << Kopecks(0) << halfUp
                                               << QList<Kopecks>{1338611, 0, 0, 1338611};
        // The waste changes the sum but not the quantity shown: 1200 mm with 5 % is 1260 mm, which
        // at 333,33 a metre comes to 42000. The fill, the seal and the pieces keep their sums.
        QTest::newRow("waste on the profile lines only")
            << plain << Kopecks(1000) << 500ll << 0ll << 0ll << Kopecks(0)
            << QStringList{"guide_upper 1200 42000", "guide_lower 1200 42000", "vertical_H 9840 516600",
                           "frame_upper 1096 23016", "frame_lower 1096 23016", "fill_4 2688000 268800",
                           "wheel_set 2 150000",     "seal 13235 13235",       "work_door 2 300000"}
            << QList<Kopecks>{1378667, 0, 0, 1378667};
        // 1,2 % of 13 478,75 is 161,745 and 1 % of 13 640,50 is 136,405: both halves go up.
        QTest::newRow("markup, then discount on subtotal and markup")
            << plain << Kopecks(1000) << 0ll << 120ll << 100ll << Kopecks(0) << kDefaultLines
            << QList<Kopecks>{1347875, 16175, 13641, 1350409};
        // The minimum replaces the total alone; the subtotal still says what the lines add up to.
        QTest::newRow("the minimum when the set costs less")
            << plain << Kopecks(1000) << 0ll << 0ll << 0ll << Kopecks(2000000) << kDefaultLines
            << QList<Kopecks>{1347875, 0, 0, 2000000};
        // The minimum comes after the discount. The discount takes the whole 1347875, and the
        // total is then raised from 0 to 500000. In the other order the set would cost nothing.
        QTest::newRow("a full discount leaves the minimum")
            << plain << Kopecks(1000) << 0ll << 0ll << 10000ll << Kopecks(500000) << kDefaultLines
            << QList<Kopecks>{1347875, 0, 1347875, 500000};
        // All three percentages work together: 15 % of 2459386 is 368908 rounded, 5 % of the
        // 2828294 they make is 141415, and 2686879 remains. The schlegel has no waste in it: 16896
        // mm at 25,55 is 43169.
        QTest::newRow("profile С, schlegel, middle frames, 10 mm fill without seal")
            << MakeOrder(kProfileS, true, 2400, 2600, 3, 2, 10) << Kopecks(1000) << 350ll << 1500ll << 500ll
            << Kopecks(0) << QStringList{"guide_upper 2400 82799", "guide_lower 2400 82799",  "vertical_C 15360 715392",
                                         "frame_upper 2283 47258", "frame_middle 4566 70887", "frame_lower 2283 47258",
                                         "fill_10 5790204 694824", "wheel_set 3 225000",      "schlegel 16896 43169",
                                         "work_door 3 450000"}
            << QList<Kopecks>{2459386, 368908, 141415, 2686879};
    }

    void linesAndTotals() {
        QFETCH(TOrderParams, order);
        QFETCH(Kopecks, sealPrice);
        QFETCH(qint64, waste);
        QFETCH(qint64, markup);
        QFETCH(qint64, discount);
        QFETCH(Kopecks, minimum);
        QFETCH(QStringList, lines);
        QFETCH(QList<Kopecks>, totals);

        // A fresh list for each row, so that no setting carries over to the next.
        WorkshopPrices prices = SmallPriceList();
        // The arrow needs the optional to be filled, which holds because SmallPriceList() prices
        // the seal.
        prices.items[std::size_t(PriceCode::Seal)]->price = sealPrice;
        prices.wastePercent = waste;
        prices.markupPercent = markup;
        prices.discountPercent = discount;
        prices.minimumSet = minimum;
        const Quote quote = QuoteOf(prices, order);
        QCOMPARE(Lines(quote), lines);
        // The outer parentheses keep the commas of the braced list from being taken for separate
        // macro arguments.
        QCOMPARE((QList<Kopecks>{quote.subtotal, quote.markup, quote.discount, quote.total}), totals);
        // A minimum of zero means there is none, so it must not be reported as applied.
        QCOMPARE(MinimumApplied(quote), minimum > 0 && quote.total == minimum);
    }

    void pricedQuantityHasTheWasteInIt_data() {
        QTest::addColumn<PriceCode>("code");
        QTest::addColumn<qint64>("quantity");
        QTest::addColumn<qint64>("waste");
        QTest::addColumn<QString>("priced");

        // The text is in metres, has a decimal comma and drops trailing zeros: 1840 × 1,05 is 1932
        // mm, written "1,932".
        QTest::newRow("1,84 m and 5 %") << PriceCode::GuideUpper << 1840ll << 500ll << "1,932";
        // 1841 × 1,05 is 1933,05 mm. The part of a millimetre must be shown, because the sum is
        // worked out from it.
        QTest::newRow("a length that is not whole millimetres with it")
            << PriceCode::FrameUpper << 1841ll << 500ll << "1,93305";
        QTest::newRow("hundredths of a percent") << PriceCode::VerticalH << 2283ll << 350ll << "2,362905";
        QTest::newRow("no waste") << PriceCode::GuideLower << 1200ll << 0ll << "1,2";
        QTest::newRow("seal is not cut from profile bars") << PriceCode::Seal << 13235ll << 500ll << "13,235";
        // An area is turned from square millimetres into square metres, six decimal places, and
        // takes no waste.
        QTest::newRow("a fill") << PriceCode::Fill4 << 2688000ll << 500ll << "2,688";
        // Pieces are neither scaled nor given waste: 3 stays "3".
        QTest::newRow("pieces") << PriceCode::WheelSet << 3ll << 500ll << "3";
    }

    void pricedQuantityHasTheWasteInIt() {
        QFETCH(PriceCode, code);
        QFETCH(qint64, quantity);
        QFETCH(qint64, waste);
        QFETCH(QString, priced);
        // The price and the sum are left at zero because the text depends on the item, the
        // quantity and the waste.
        QCOMPARE(QString::fromStdString(PricedQuantityText(QuoteLine{code, "name", quantity, 0, 0}, waste)), priced);
    }

    // Whatever the sizes and the waste, a reader who multiplies a line's quantity by its price gets
    // its sum.
    void everyLineMultipliesOut_data() {
        QTest::addColumn<TOrderParams>("order");
        QTest::addColumn<qint64>("waste");
        QTest::newRow("the window's order, 5 %") << DefaultOrder() << 500ll;
        QTest::newRow("three doors, 3,5 %") << MakeOrder(kProfileS, true, 2400, 2600, 3, 2, 10) << 350ll;
        // Uneven sizes and a waste with hundredths give quantities with many decimals, where a
        // quantity rounded for display would no longer lead to the sum.
        QTest::newRow("odd sizes, 7,25 %") << MakeOrder(kProfileH, false, 1841, 2377, 2, 1, 8) << 725ll;
        QTest::newRow("four doors, 12 %") << MakeOrder(kProfileH, true, 3333, 2711, 4, 3, 4) << 1200ll;
    }

    void everyLineMultipliesOut() {
        QFETCH(TOrderParams, order);
        QFETCH(qint64, waste);
        WorkshopPrices prices = SmallPriceList();
        prices.wastePercent = waste;
        const Quote quote = QuoteOf(prices, order);
        for (const QuoteLine& line : quote.lines) {
            // The waste is taken from the quote, which carries the one it was priced with, so the
            // text can be written later without the price list.
            const QString priced = QString::fromStdString(PricedQuantityText(line, quote.wastePercent));
            // For three doors with 3,5 %, the upper frame reads "2,362905"; at 20000 that is
            // 47258,1, and the line's sum is 47258. Rounding the quantity first, or rounding
            // twice, could miss by a kopeck.
            QVERIFY2(TimesPrice(priced, line.price) == line.sum,
                     qPrintable(QStringLiteral("%1: %2 × %3 ≠ %4")
                                    .arg(QString::fromUtf8(InfoOf(line.code).code), priced)
                                    .arg(line.price)
                                    .arg(line.sum)));
        }
    }

    // A line for each material, the areas of its panels summed, priced by its code and named as the
    // catalogue names it; every code priced for the profile's colour where the list has a row for it.
    // The window's order: doors 617 mm wide, 2460 high, frames 548.
    void designs_data() {
        QTest::addColumn<QString>("doors");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QStringList>("lines");

        // Parts shared by the rows below. They are joined in the order of the quote's lines:
        // guides, verticals, frames, materials, wheels, seal, work.
        const QStringList guides = {"guide_upper name 1200 40000", "guide_lower name 1200 40000"};
        const QString vertical = "vertical_H name 9840 492000";
        const QStringList frames = {"frame_upper name 1096 21920", "frame_lower name 1096 21920"};
        const QString wheels = "wheel_set name 2 150000", work = "work_door name 2 300000";
        // A mirror panel of 560 × 2400 and a board one of 564 × 2403; only the mirror's is sealed:
        // 1,1 × (2 × 548 + 2 × 2460) is 6617,6.
        const QStringList mirrorAndBoard = {"mirror_silver Зеркало серебро 1344000 389760",
                                            "board_oak ЛДСП Дуб 1355292 203294"};
        QTest::newRow("a mirror door and a board door") << "mirror_silver | board_oak"
                                                        << ""
                                                        << guides + QStringList{vertical} + frames + mirrorAndBoard +
                                                               QStringList{wheels, "seal name 6618 6618", work};
        // Each door 2376 mm for its panels: 1200 of mirror, 588 for each board, 564 × 591 panels; the
        // seal 1,1 × 2 × (2 × 548 + 2 × (1200 + 84 / 3)) is 7814,4.
        QTest::newRow("three sections a door, the areas summed by material")
            << "board_oak/mirror_silver:1200/board_oak | board_oak / mirror_silver:1200 / board_oak"
            << ""
            << guides + QStringList{vertical,
                                    frames[0],
                                    "frame_middle name 2192 32880",
                                    frames[1],
                                    "board_oak ЛДСП Дуб 1333296 199994",
                                    "mirror_silver Зеркало серебро 1344000 389760",
                                    wheels,
                                    "seal name 7814 7814",
                                    work};
        // "4" names the default material of that thickness, so its line keeps the code fill_4 and
        // the price list's "name". Both doors have sealed panels, and the seal is back at the
        // 13235 of the uniform order.
        QTest::newRow("a default material keeps its price list's name")
            << "4 | mirror_silver"
            << ""
            << guides + QStringList{vertical} + frames +
                   QStringList{"fill_4 name 1344000 134400", "mirror_silver Зеркало серебро 1344000 389760", wheels,
                               "seal name 13235 13235", work};
        // The order's colour has a space and a capital, and the list's has neither. The vertical
        // and the mirror take their gold rows, 1,344 m² at 3000,00 being 403200, while the board
        // has no gold row and keeps its usual price.
        QTest::newRow("a colour's rows win for it")
            << "mirror_silver | board_oak"
            << " Золото"
            << guides + QStringList{"vertical_H Н золото 9840 688800"} + frames +
                   QStringList{"mirror_silver Зеркало серебро 1344000 403200", mirrorAndBoard[1], wheels,
                               "seal name 6618 6618", work};
        QTest::newRow("another colour takes the rows without one")
            << "mirror_silver | board_oak"
            << "серебро"
            << guides + QStringList{vertical} + frames + mirrorAndBoard +
                   QStringList{wheels, "seal name 6618 6618", work};
    }

    void designs() {
        QFETCH(QString, doors);
        QFETCH(QString, colour);
        QFETCH(QStringList, lines);
        // The doors are parsed with the same catalogue that DesignQuoteOf() calculates with; a
        // code known to one and not to the other would fail before pricing.
        const DoorDesign design{colour.toStdString(), ParseDesignDoors(doors.toStdString(), DesignCatalogue())};
        QCOMPARE(NamedLines(DesignQuoteOf(DesignPriceList(), DefaultOrder(), design)), lines);
    }

    // An order of the uniform doors of a default material, without a colour, is quoted as it
    // always was: every line, name and kopeck.
    void uniformDesignsAsBefore_data() {
        QTest::addColumn<TOrderParams>("order");
        QTest::addColumn<qint64>("waste");
        QTest::newRow("the window's order") << DefaultOrder() << 0ll;
        QTest::newRow("three doors, 10 mm, schlegel, 3,5 %")
            << MakeOrder(kProfileS, true, 2400, 2600, 3, 2, 10) << 350ll;
        QTest::newRow("odd sizes, 8 mm, 7,25 %") << MakeOrder(kProfileH, false, 1841, 2377, 2, 1, 8) << 725ll;
        QTest::newRow("five doors, four middle frames") << MakeOrder(kProfileH, true, 3333, 2711, 5, 4, 4) << 1200ll;
    }

    void uniformDesignsAsBefore() {
        QFETCH(TOrderParams, order);
        QFETCH(qint64, waste);
        // Both quotes use the list that also has material and colour rows, which shows that such
        // rows leave a plain order alone.
        WorkshopPrices prices = DesignPriceList();
        prices.wastePercent = waste;
        prices.markupPercent = 120;
        // The dereference needs the order's fill to be a thickness with a default material; the
        // rows above use 4, 8 and 10.
        const std::string material(*DefaultMaterialOfThickness(std::to_string(order.FillWidth)));
        const Quote before = QuoteOf(prices, order);
        const Quote designed =
            DesignQuoteOf(prices, order, UniformDesign(order.DoorsAmount, order.MiddleFrames, material));
        // Also makes sure that both quotes have the same number of lines. QCOMPARE leaves the
        // function on a difference, so the loop below cannot run past the end of `designed`.
        QCOMPARE(NamedLines(designed), NamedLines(before));
        for (std::size_t i = 0; i < before.lines.size(); ++i) {
            QCOMPARE(designed.lines[i].code, before.lines[i].code);
            QCOMPARE(designed.lines[i].price, before.lines[i].price);
            // A default material is recorded by its item's code and leaves `material` empty, as in
            // a quote made without a design.
            QVERIFY(designed.lines[i].material.empty());
        }
        QCOMPARE((QList<Kopecks>{designed.subtotal, designed.markup, designed.total}),
                 (QList<Kopecks>{before.subtotal, before.markup, before.total}));
    }

    void designNotQuoted_data() {
        QTest::addColumn<QString>("doors");
        QTest::addColumn<QString>("error");
        QTest::newRow("a material without a price") << "mirror_silver | glass_matt"
                                                    << "prices.csv: no price for 'glass_matt', which the order needs";
        // The catalogue holds this material without complaint, and the refusal comes with the
        // quote. The price list is not at fault, so its file name is not in the message.
        QTest::newRow("a material of an item's code")
            << "seal | seal"
            << "the material 'seal' has the code of an item of the price list and cannot be priced; give it another "
               "code in the materials catalogue";
    }

    void designNotQuoted() {
        QFETCH(QString, doors);
        QFETCH(QString, error);
        const DoorDesign design{"", ParseDesignDoors(doors.toStdString(), DesignCatalogue())};
        try {
            // The quote itself is not needed: reaching the next line means that nothing was
            // refused, and the test fails there.
            DesignQuoteOf(DesignPriceList(), DefaultOrder(), design);
            QFAIL("a quote was made");
        } catch (const QuoteError& refused) {
            QCOMPARE(QString::fromUtf8(refused.what()), error);
        }
    }

    // The book's total of an order calculates it with the materials the prices were read for; a
    // material they do not know leaves the order without a total, as any order that cannot be read.
    void theBooksTotalTakesTheListsMaterials() {
        TOrderInputs inputs = DefaultOrderInputs();
        // The design is still text at this point, so OrderTotal() has to parse it and needs a
        // catalogue that knows both materials.
        inputs.DesignText = "mirror_silver | board_oak";
        WorkshopPrices prices = DesignPriceList();
        // The list has prices for both materials, but its own catalogue does not know them yet, so
        // there is no total. The gap shows as an empty optional and not as an exception.
        QCOMPARE(OrderTotal(inputs, &prices), std::optional<Kopecks>());
        prices.catalogue = DesignCatalogue();
        const TOrderParams order = DefaultOrder();
        const DoorDesign design{"", ParseDesignDoors("mirror_silver | board_oak", DesignCatalogue())};
        // The expected total comes from the direct path through DesignQuoteOf(), with the same
        // prices and the same design, so the two ways of pricing an order must agree.
        QCOMPARE(OrderTotal(inputs, &prices), std::optional(DesignQuoteOf(prices, order, design).total));
    }

    void noQuote_data() {
        QTest::addColumn<TOrderParams>("order");
        QTest::addColumn<std::optional<PriceCode>>("missing");
        QTest::addColumn<QString>("error");

        // The calculation still gives a result for such sizes, with lengths of zero or less. The
        // quote has to refuse it, or those lengths would be priced.
        QTest::newRow("an opening too narrow for any door")
            << MakeOrder(kProfileH, false, 100, 2500, 2, 0, 4) << std::optional<PriceCode>()
            << "the order makes no real door: its cut list has zero or negative lengths";
        QTest::newRow("fill panels of no height")
            << MakeOrder(kProfileH, false, 1200, 100, 2, 0, 4) << std::optional<PriceCode>()
            << "the order makes no real door: its cut list has zero or negative lengths";
        // The code in the message follows from the order's 8 mm fill, the one item taken out of
        // the list.
        QTest::newRow("a price the order needs is missing")
            << MakeOrder(kProfileH, false, 1200, 2500, 2, 0, 8) << std::optional(PriceCode::Fill8)
            << "prices.csv: no price for 'fill_8', which the order needs";
        // An empty error means that a quote is expected: the 4 mm fill does not use the missing
        // price, so an incomplete list is good enough.
        QTest::newRow("a missing price the order does not need")
            << MakeOrder(kProfileH, false, 1200, 2500, 2, 0, 4) << std::optional(PriceCode::Fill8) << QString();
    }

    void noQuote() {
        QFETCH(TOrderParams, order);
        QFETCH(std::optional<PriceCode>, missing);
        QFETCH(QString, error);

        WorkshopPrices prices = SmallPriceList();
        // Empties the one price on this row's copy of the list, as if the file had no row for it.
        if (missing) prices.items[std::size_t(*missing)].reset();
        try {
            QuoteOf(prices, order);
            // Reached when a quote was made, which is right for a row without an expected error.
            // If such a row is refused after all, the comparison in the catch fails, since the
            // refusal's text is not empty.
            QVERIFY2(error.isEmpty(), "a quote was made");
        } catch (const QuoteError& refused) {
            QCOMPARE(QString::fromUtf8(refused.what()), error);
        }
    }
};

QTEST_APPLESS_MAIN(TestQuote)
#include "tst_quote.moc"
