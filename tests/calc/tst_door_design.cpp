// A door design's panels, middle frames and seal, checked against exact arithmetic on fractions; its
// refusals; and the uniform designs of the default materials, which must give today's figures.

#include "Orders.h"
#include "calc/CutList.h"
#include "calc/DesignCalculation.h"
#include "calc/DesignError.h"
#include "calc/DesignNotation.h"
#include "calc/DoorSet.h"
#include "calc/PriceList.h"

#include <QtTest>

#include <numeric>

namespace {

// A fraction in lowest terms, denominator > 0.
struct Fraction {
    // Both constructor and operators keep the fraction reduced, which keeps the products of the
    // next operation small enough for 64 bits at the sizes tested.
    std::int64_t num = 0;
    std::int64_t den = 1;
    // Not explicit, so that whole numbers mix with fractions, as in `doorWidth - rates.frameCut`.
    // The denominator must not be 0.
    Fraction(std::int64_t n = 0, std::int64_t d = 1) {
        // std::gcd is never negative, so the sign of d is put on the divisor: 6/-4 is divided by
        // -2 and becomes -3/2.
        const std::int64_t g = std::gcd(n, d) * (d < 0 ? -1 : 1);
        num = n / g;
        den = d / g;
    }
    friend Fraction operator+(Fraction a, Fraction b) { return {a.num * b.den + b.num * a.den, a.den * b.den}; }
    friend Fraction operator-(Fraction a, Fraction b) { return {a.num * b.den - b.num * a.den, a.den * b.den}; }
    friend Fraction operator*(Fraction a, Fraction b) { return {a.num * b.num, a.den * b.den}; }
    friend Fraction operator/(Fraction a, Fraction b) { return {a.num * b.den, a.den * b.num}; }
};

// Rounds to the nearest whole number, halves to the even one: 547.5 gives 548 and 560.5 gives 560.
std::int64_t Rounded(Fraction f) {
    std::int64_t whole = f.num / f.den;
    Fraction rest = f - whole;
    // Integer division cuts towards zero, so a negative value is moved down to its floor first.
    // For -5/2, whole goes from -2 to -3 and the rest from -1/2 to 1/2; the half then goes up to
    // the even -2.
    if (rest.num < 0) {
        whole -= 1;
        rest = rest + 1;
    }
    // The test is `!= 0` and not `== 1` because an odd negative number leaves -1.
    if (rest.num * 2 > rest.den || (rest.num * 2 == rest.den && whole % 2 != 0)) ++whole;
    return whole;
}

// One extra material that is sealed (4 mm) and one that is not (10 mm), so that tests can tell a
// material's code from its thickness.
MaterialCatalogue TestCatalogue() {
    MaterialCatalogue catalogue;
    catalogue.Put({"mirror_silver", "Зеркало серебро", 4, MaterialKind::Mirror, {{3210, 2250}}, 0, 0, true, {}});
    catalogue.Put({"oak", "Дуб сонома", 10, MaterialKind::Board, {{2800, 2070}}, 10, 4, false, {}});
    return catalogue;
}

// Falls back on the first profile when the name matches none.
const ProfileRates& RatesOf(const TOrderParams& order) {
    for (const ProfileRates& rates : kProfileRates)
        if (rates.profile == order.ProfileText) return rates;
    return kProfileRates[0];
}

// "fill_4 2x560x2400; ..." with the seal, or "no seal", as the calculation gives them.
QString FiguresText(const DesignFigures& figures) {
    // Both sides are compared as one text, so a mismatch shows all the figures at once. The panel
    // groups must also come in the same order, while names, thicknesses and the seal flag of a
    // group are left out.
    QStringList parts;
    for (const DesignPanels& p : figures.panels)
        parts
            << QString("%1 %2x%3x%4").arg(QString::fromStdString(p.material)).arg(p.count).arg(p.length).arg(p.height);
    parts << QString("frames %1, panels %2, ").arg(figures.middleFrames).arg(figures.panelCount) +
                 (figures.sealLength ? QString("seal %1").arg(*figures.sealLength) : QString("no seal"));
    return parts.join("; ");
}

// The same figures worked out on fractions, from the formulas.
QString ExactFiguresText(const TOrderParams& order, const DoorDesign& design, const MaterialCatalogue& catalogue) {
    const ProfileRates& rates = RatesOf(order);
    const int doors = order.DoorsAmount;
    // Kept as an exact fraction, since frame and panel lengths are each rounded from it
    // separately. The overlap tables start at two doors, hence `doors - 2`.
    const Fraction doorWidth = Fraction(
        order.OpeningWidth + (order.UseShlegel ? rates.overlapWithShlegel : rates.overlapWithoutShlegel)[doors - 2],
        doors);
    // The frame is rounded here, before the seal is added up, because the seal is built on the
    // printed frame length and not on the exact one.
    const std::int64_t frame = Rounded(doorWidth - rates.frameCut);
    const std::int64_t doorHeight = order.OpeningHeight - 40;
    DesignFigures exact;
    Fraction seal;
    bool sealed = false;
    for (const DesignDoor& door : design.doors) {
        // One middle frame lies between each two neighbouring sections, so a door of three
        // sections has two.
        const std::int64_t k = std::int64_t(door.sections.size()) - 1;
        std::int64_t fixed = 0, shared = 0;
        // Adds up the fixed heights and counts the sections that share the rest.
        for (const DesignSection& s : door.sections) s.height ? fixed += *s.height : ++shared;
        // The frames take 60 mm of the door's height and 12 mm more for each middle frame. A door
        // 2460 high with one middle frame has 2388 left; a fixed 1200 leaves 1188 to share. With
        // no shared section there is nothing to divide by, so the share stays 0.
        const Fraction share = shared ? Fraction(doorHeight - (60 + 12 * k) - fixed, shared) : Fraction();
        exact.middleFrames += k;
        exact.panelCount += k + 1;
        for (const DesignSection& s : door.sections) {
            const Material& m = *catalogue.Find(s.material);
            // Thicker panels are cut larger in both directions: 8 mm by 1, and 10 mm, the last
            // case, by 3.
            const int add = m.thickness == 4 ? 0 : m.thickness == 8 ? 1 : 3;
            const Fraction height = s.height ? Fraction(*s.height) : share;
            const std::int64_t length = Rounded(doorWidth - rates.fillCut + add);
            // The addition goes in before the rounding, so that each printed size is rounded just
            // once.
            const std::int64_t printed = Rounded(height + add);
            // Equal panels are counted together across all the doors, and a group keeps the place
            // where its first panel was met. The sizes compared are the rounded ones, so heights
            // that differ only in fractions of a millimetre can fall into one group.
            auto group = std::find_if(exact.panels.begin(), exact.panels.end(), [&](const DesignPanels& p) {
                return p.material == m.code && p.length == length && p.height == printed;
            });
            // The seal flag is left false even for sealed panels, as FiguresText does not print
            // it; aWorkedExample checks the flag.
            if (group == exact.panels.end())
                exact.panels.push_back({m.code, m.name, m.thickness, 1, length, printed, false});
            else ++group->count;
            // Panels of 10 mm take no seal, but they have been counted above and still take their
            // part of the door's height.
            if (m.thickness == 10) continue;
            sealed = true;
            // Two frame lengths and two heights for each sealed panel. The height is the exact one
            // without the addition, plus an equal part of what the frames take, so the sections of
            // a door add up to its full height: 1200 + 36 and 1188 + 36 make 2460.
            seal = seal + Fraction(2 * frame) + Fraction(2) * (height + Fraction(60 + 12 * k, k + 1));
        }
    }
    // Ten percent is added to the exact sum and rounded once at the end. A design with no sealed
    // panel has no length at all, rather than 0.
    if (sealed) exact.sealLength = Rounded(seal * Fraction(11, 10));
    return FiguresText(exact);
}

DoorDesign DesignOf(const QString& text, const MaterialCatalogue& catalogue) {
    DoorDesign design;
    design.doors = ParseDesignDoors(text.toStdString(), catalogue);
    return design;
}

}  // namespace

class TestDoorDesign : public QObject {
    Q_OBJECT

private slots:
    // The last two columns are counted by hand from the design's text: 4 | 10/4/10 | 10/10/10 has
    // 0 + 2 + 2 middle frames and 1 + 3 + 3 panels.
    void figuresAreThoseOfExactArithmetic_data() {
        QTest::addColumn<int>("profile");  // an index of kProfileRates
        QTest::addColumn<bool>("shlegel");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("design");
        QTest::addColumn<int>("middleFrames");
        QTest::addColumn<int>("panels");
        const int h = 0;
        const int s = 1;
        QTest::newRow("one section beside three")
            << h << false << 2400 << 2600 << "4 | fill_10/mirror_silver:1200/fill_10 | 10/10/10" << 4 << 7;
        QTest::newRow("fixed heights, the rest shared")
            << s << true << 1600 << 2400 << "mirror_silver:700/4/4 | 8:500/8/8:500/8" << 5 << 7;
        QTest::newRow("4 and 10 mm in one door")
            << h << false << 1201 << 2501 << "4/10 | 10/4 | 4/10/4 | oak" << 4 << 8;
        // Here nothing is shared: 2500 - 40 - 84 leaves 2376, which is just 1000 + 1000 + 376.
        QTest::newRow("fixed heights that add up")
            << h << false << 1200 << 2500 << "4:1000/10:1000/4:376 | 4" << 2 << 4;
        // Shares that binary floating point cannot hold: 2576 / 3 in the first door and 2552 / 5
        // in the second.
        QTest::newRow("thirds and fifths")
            << s << false << 3000 << 2700 << "4/4/4 | 8/8/8/8/8 | 4:333/4/4/4 | oak/4 | 8" << 10 << 15;
        QTest::newRow("no sealed panel") << h << true << 1202 << 2500 << "10 | oak:500/10" << 1 << 3;
    }

    void figuresAreThoseOfExactArithmetic() {
        QFETCH(int, profile);
        QFETCH(bool, shlegel);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, design);
        QFETCH(int, middleFrames);
        QFETCH(int, panels);
        const MaterialCatalogue catalogue = TestCatalogue();
        const DoorDesign doors = DesignOf(design, catalogue);
        // The number of doors is taken from the design, as the two must agree. The order's own
        // middle frames (0) and fill (4) are not read by ExactFiguresText, which goes by the
        // design's sections.
        const TOrderParams order =
            MakeOrder(kProfileRates[profile].profile, shlegel, width, height, int(doors.doors.size()), 0, 4);
        const DesignFigures figures = CalculateDesign(order, CalculateDoorSet(order), doors, catalogue);
        // Checked against the numbers in the table as well, because ExactFiguresText counts
        // sections in its own way and could share a mistake.
        QCOMPARE(figures.middleFrames, middleFrames);
        QCOMPARE(figures.panelCount, panels);
        QCOMPARE(FiguresText(figures), ExactFiguresText(order, doors, catalogue));
    }

    // Worked by hand: 617.5 wide doors 2460 high, frames 548 (547.5), panels 560 (560.5) or 564 (563.5).
    void aWorkedExample() {
        const MaterialCatalogue catalogue = TestCatalogue();
        const TOrderParams order = DefaultOrder();
        const DesignFigures figures = CalculateDesign(order, CalculateDoorSet(order),
                                                      DesignOf("mirror_silver:1200/fill_10 | 4", catalogue), catalogue);
        // The 10 mm panel is 2460 - 72 - 1200 = 1188 high, printed with 3 added as 1191. The seal
        // leaves it out: 2 * 548 + 2 * (1200 + 36) = 3568 for the mirror and 2 * 548 + 2 * 2460 =
        // 6016 for the second door, together 9584, and with ten percent 10542.4.
        QCOMPARE(FiguresText(figures), QString("mirror_silver 1x560x1200; fill_10 1x564x1191; fill_4 1x560x2400; "
                                               "frames 1, panels 3, seal 10542"));
        // Names and seal flags are not part of the text above, so they are checked apart.
        QCOMPARE(figures.panels[0].name, std::string("Зеркало серебро"));
        QVERIFY(figures.panels[0].seal && !figures.panels[1].seal);
        QCOMPARE(figures.middleFramesByDoor, (std::vector<std::int32_t>{1, 0}));
    }

    // The space in the messages is the opening's height less 40, less 60, less 12 for each middle
    // frame: 2400 for a single section at 2500, 2388 for two and 2376 for three.
    void badDesignsAreRefused_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("design");
        QTest::addColumn<QString>("message");
        QTest::newRow("fixed heights over the space")
            << 2524 << "4 | 4:1500/4:1200/4"
            << "дверь 2: высоты секций 1500 + 1200 больше места под заполнение 2400 мм";
        // Over the space by 1 mm, the smallest excess there can be.
        QTest::newRow("one fixed height over the space")
            << 2500 << "4 | 4:2401"
            << "дверь 2: высота секции 2401 больше места под заполнение 2400 мм";
        QTest::newRow("all fixed, short of the space")
            << 2500 << "4:1000/4:1000 | 4"
            << "дверь 1: высоты секций 1000 + 1000 меньше места под заполнение 2388 мм, а секций «поровну» нет";
        QTest::newRow("nothing left to share")
            << 2500 << "4:2388/4 | 4"
            << "дверь 1: высота секции 2388 занимает всё место под заполнение 2388 мм, секциям «поровну» ничего не "
               "остаётся";
        // 2376 - 2375 leaves 1 mm for two sections, half a millimetre each.
        QTest::newRow("less than 1 mm a shared section")
            << 2500 << "4 | 4:2375/4/4"
            << "дверь 2: высота секции 2375 оставляет от места под заполнение 2376 мм 1 мм на 2 секции «поровну», "
               "меньше 1 мм на секцию";
        QTest::newRow("doors unlike the order's") << 2500 << "4 | 4 | 4"
                                                  << "дверей в дизайне 3, а в заказе 2";
        QTest::newRow("a material the catalogue no longer has")
            << 2500 << "4 | oak"
            << "неизвестный материал «oak»; в каталоге есть fill_4, fill_8, fill_10";
    }

    void badDesignsAreRefused() {
        QFETCH(int, height);
        QFETCH(QString, design);
        QFETCH(QString, message);
        const TOrderParams order = MakeOrder(kProfileH, false, 1200, height, 2, 0, 4);
        // Read outside the try block and with the full catalogue, so that a refusal of the text
        // cannot pass for one by the calculation. The calculation then gets a new catalogue, which
        // lacks oak.
        const DoorDesign doors = DesignOf(design, TestCatalogue());
        try {
            CalculateDesign(order, CalculateDoorSet(order), doors, MaterialCatalogue());
            QFAIL("the design was taken");
        } catch (const DesignError& error) {
            QCOMPARE(QString::fromStdString(error.russian()), message);
        }
    }

    // Designs the text cannot write, as a program might build them.
    void builtDesignsOutOfBoundsAreRefused() {
        const TOrderParams order = DefaultOrder();
        const DesignDoor good{{{"fill_4", std::nullopt}}};
        // The reader of the text refuses such doors itself, so only a design built in code can
        // bring them to the calculation's own checks.
        const std::pair<DesignDoor, QString> cases[] = {
            {DesignDoor{}, "дверь 2: секций 0, а можно от 1 до 5"},
            {DesignDoor{std::vector<DesignSection>(6, {"fill_4", std::nullopt})},
             "дверь 2: секций 6, а можно от 1 до 5"},
            {DesignDoor{{{"fill_4", 0}, {"fill_4", std::nullopt}}}, "дверь 2: высота секции 0 мм меньше 1 мм"},
        };
        for (const auto& [door, message] : cases) {
            DoorDesign design;
            // The good door comes first, so that the messages have to name door 2 and not simply
            // the first one.
            design.doors = {good, door};
            try {
                CalculateDesign(order, CalculateDoorSet(order), design, MaterialCatalogue());
                QFAIL(qPrintable(message));
            } catch (const DesignError& error) {
                QCOMPARE(QString::fromStdString(error.russian()), message);
            }
        }
    }

    // Every uniform design of a default material gives the order's own fills, middle frames and seal.
    void uniformDesignsGiveTodaysFigures() {
        // Counts the combinations compared, so that a loop that runs short cannot pass unnoticed.
        int checked = 0;
        const MaterialCatalogue catalogue;
        // The sizes reach from -999 to 9999. An opening 0 or -999 high leaves a negative space for
        // the panels, yet a uniform design must still give the order's figures there and not be
        // refused, unlike a design whose fixed heights leave too little.
        for (const ProfileRates& rates : kProfileRates)
            for (const bool shlegel : {false, true})
                for (const int width : {-999, 0, 1200, 1201, 1202, 1600, 2400, 3001, 9999})
                    for (const int height : {-999, 0, 2400, 2500, 2501, 2600, 2703, 9999})
                        for (int doors = 2; doors <= 5; ++doors)
                            for (int middle = 0; middle <= 4; ++middle)
                                for (const int fill : {4, 8, 10}) {
                                    const TOrderParams order =
                                        MakeOrder(rates.profile, shlegel, width, height, doors, middle, fill);
                                    const TCalcResults results = CalculateDoorSet(order);
                                    const CutListFigures today = FiguresOf(order, results);
                                    const DesignFigures design = CalculateDesign(
                                        order, results, UniformDesign(doors, middle, std::to_string(fill)), catalogue);
                                    // A uniform design must come out as a single group of panels;
                                    // `at` throws if there is none, before the size is looked at.
                                    const DesignPanels& panels = design.panels.at(0);
                                    // An order may have no entry for middle frames, and an empty
                                    // CutPieces then stands in for it in the comparison.
                                    if (design.panels.size() != 1 || panels.count != today.fills.count ||
                                        panels.length != today.fills.length || panels.height != today.fillHeight ||
                                        design.middleFrames != today.middleFrames.value_or(CutPieces{}).count ||
                                        design.panelCount != today.fills.count || design.sealLength != today.sealLength)
                                        QFAIL(qPrintable(QString("width %1, height %2, %3 doors, %4 middle, %5 mm")
                                                             .arg(width)
                                                             .arg(height)
                                                             .arg(doors)
                                                             .arg(middle)
                                                             .arg(fill)));
                                    ++checked;
                                }
        // Profiles, shlegel or not, widths, heights, doors, middle frames and fills: 17280 in all.
        // The factors must follow the loops, and also the length of kProfileRates.
        QCOMPARE(checked, 2 * 2 * 9 * 8 * 4 * 5 * 3);
    }

    void uniformity_data() {
        QTest::addColumn<QString>("design");
        QTest::addColumn<bool>("uniform");
        QTest::newRow("thickness alone") << "4 | 4" << true;
        // "10" and "fill_10" are read as the same material code, so the way of writing does not
        // matter.
        QTest::newRow("thickness and its code alike") << "10/fill_10 | 10/10" << true;
        // Uniform means alike throughout, not made of a default material.
        QTest::newRow("other material, uniform") << "oak/oak | oak/oak | oak/oak" << true;
        QTest::newRow("sections differ") << "4 | 4/4" << false;
        QTest::newRow("materials differ") << "4 | mirror_silver" << false;
        // One fixed height is enough to make a design not uniform, even when the materials and the
        // numbers of sections agree.
        QTest::newRow("a fixed height") << "4/4:500 | 4/4" << false;
    }

    void uniformity() {
        QFETCH(QString, design);
        QFETCH(bool, uniform);
        QCOMPARE(IsUniform(DesignOf(design, TestCatalogue())), uniform);
    }
};

QTEST_APPLESS_MAIN(TestDoorDesign)
#include "tst_door_design.moc"
