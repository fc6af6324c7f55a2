/*
 * Checks the door calculation against fixed numbers: first the rounding function, then whole
 * orders worked out by hand, piece counts, the overlap table and fields at the ends of the 32-bit
 * range. Most slots build an order with MakeOrder or DefaultOrder, pass it to CalculateDoorSet and
 * compare fields of the result. The slots share no state, and those with a _data partner run once
 * for each of its rows. The last slot also puts its results through BuildReport and hashes the
 * text, so it pins the report's wording as well as the numbers.
 */
#include "Orders.h"
#include "calc/DoorSet.h"
#include "calc/PriceList.h"
#include "calc/Report.h"
#include "calc/RoundHalfEven.h"
#include "platform/Cp1251.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <string_view>

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// FNV-1a, 64 bits: a fingerprint of many reports in one number.
constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ULL;
// Takes the hash so far and returns it extended, so many texts chain into one value. Bytes are
// read as unsigned, or Cyrillic letters above 127 would be sign-extended before the XOR; the
// multiplication wraps modulo 2^64 by design.
std::uint64_t Fnv1a(std::uint64_t hash, std::string_view bytes) {
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3ULL;
    return hash;
}

}  // namespace

// Lets an order be a column of test data. It has to stand at global scope, ahead of the first use
// of the type in addColumn or QFETCH.
Q_DECLARE_METATYPE(TOrderParams)

class TestDoorSet : public QObject {
    Q_OBJECT

private slots:
    void roundHalfEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("rounded");
        QTest::newRow("547.5 up to even") << 547.5 << qint64(548);
        QTest::newRow("548.5 down to even") << 548.5 << qint64(548);
        QTest::newRow("560.5") << 560.5 << qint64(560);
        QTest::newRow("-1.5") << -1.5 << qint64(-2);
        QTest::newRow("-0.5") << -0.5 << qint64(0);
        QTest::newRow("-2.5") << -2.5 << qint64(-2);
        // The largest double below one half: adding 0.5 and rounding down would give 1 here.
        QTest::newRow("below half") << 0.49999999999999994 << qint64(0);
        QTest::newRow("above half") << 1194.5000000000002 << qint64(1195);
        QTest::newRow("thirds") << 761.6666666666666 << qint64(762);
        // Past 2^53 doubles are whole numbers, so the value must come back unchanged.
        QTest::newRow("2^53 + 2") << 9007199254740994.0 << qint64(9007199254740994);
        QTest::newRow("-2^63 fits") << -9223372036854775808.0 << std::numeric_limits<qint64>::min();
        // Values with no 64-bit result, infinity and NaN among them, give the lowest integer, the
        // same answer as a genuine -2^63.
        QTest::newRow("2^63 does not") << 9223372036854775808.0 << std::numeric_limits<qint64>::min();
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << std::numeric_limits<qint64>::min();
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << std::numeric_limits<qint64>::min();
    }
    void roundHalfEven() {
        QFETCH(double, value);
        QFETCH(qint64, rounded);
        QCOMPARE(RoundHalfEven(value), rounded);
    }

    // Both literals need a long double with a 64-bit mantissa, as a plain double cannot hold a
    // half this close to 2^63. The first tie goes down to the even ...806; the second would go up
    // to 2^63, which does not fit.
    void roundHalfEvenOnExtendedValues() {
        QCOMPARE(RoundHalfEven(9223372036854775806.5L), qint64(9223372036854775806));
        QCOMPARE(RoundHalfEven(9223372036854775807.5L), std::numeric_limits<qint64>::min());
    }

    void workedExamples_data() {
        QTest::addColumn<TOrderParams>("order");
        QTest::addColumn<int>("doorHeight");
        QTest::addColumn<double>("doorWidth");
        QTest::addColumn<qint64>("frame");
        QTest::addColumn<qint64>("fillLength");
        QTest::addColumn<qint64>("fillHeight");
        QTest::addColumn<int>("shlegel");
        QTest::addColumn<int>("seal");
        QTest::newRow("default order") << DefaultOrder() << 2460 << 617.5 << 548LL << 560LL << 2400LL << 10824 << 13235;
        // Traced: (1202 + 35) / 2 = 618.5 wide; less 70 the frame is 548.5, a tie going down to
        // 548; less 57 the fill is 561.5, a tie going up to 562. Schlegel is 2 * 2460 * 2 = 9840
        // plus 10 %. Seal is two frames and two heights for each of two doors, 12032, plus 10 % =
        // 13235.2.
        QTest::newRow("frame halfway down") << MakeOrder(kProfileH, false, 1202, 2500, 2, 0, 4) << 2460 << 618.5
                                            << 548LL << 562LL << 2400LL << 10824 << 13235;
        QTest::newRow("thirds") << MakeOrder(kProfileS, true, 1600, 2400, 3, 2, 10) << 2360 << 1640.0 / 3 << 495LL
                                << 511LL << 762LL << 15576 << 25377;
        QTest::newRow("four doors") << MakeOrder(kProfileH, true, 2400, 2600, 4, 3, 8) << 2560 << 612.5 << 542LL
                                    << 556LL << 617LL << 22528 << 41606;
        QTest::newRow("fill height halfway") << MakeOrder(kProfileH, false, 1201, 2501, 4, 1, 4) << 2461 << 317.75
                                             << 248LL << 261LL << 1194LL << 21657 << 26022;
        QTest::newRow("five doors") << MakeOrder(kProfileS, false, 3000, 2700, 5, 1, 8) << 2660 << 620.0 << 568LL
                                    << 582LL << 1295LL << 29260 << 41756;
        // The overlap alone is shared out: 35 / 2 = 17.5, then -52.5 and -39.5, both ties that
        // round to the even neighbour. Negative sizes are carried on into the seal length and not
        // clamped.
        QTest::newRow("empty width") << MakeOrder(kProfileH, false, 0, 2500, 2, 0, 4) << 2460 << 17.5 << -52LL << -40LL
                                     << 2400LL << 10824 << 10595;
        // Height 0 gives a door of -40, and the lengths built on it follow: -40 * 2 * 2 plus 10 %
        // is -176.
        QTest::newRow("empty height") << MakeOrder(kProfileH, false, 1200, 0, 2, 0, 4) << -40 << 617.5 << 548LL << 560LL
                                      << -100LL << -176 << 2235;
        // The name as shown but with a Latin H: a profile the price list does not know.
        QTest::newRow("unmatched profile") << MakeOrder("Профиль H"_cp1251, false, 1200, 2500, 2, 0, 4) << 2460 << 0.0
                                           << 0LL << 0LL << 2400LL << 10824 << 10824;
        // Six doors lie outside the overlap table, so the width stays 0, yet the profile is known
        // and its cuts still apply: -70 and -57. With an unknown profile those two are 0.
        QTest::newRow("six doors") << MakeOrder(kProfileH, false, 1200, 2500, 6, 0, 4) << 2460 << 0.0 << -70LL << -57LL
                                   << 2400LL << 32472 << 31548;
    }
    void workedExamples() {
        QFETCH(TOrderParams, order);
        QFETCH(int, doorHeight);
        QFETCH(double, doorWidth);
        QFETCH(qint64, frame);
        QFETCH(qint64, fillLength);
        QFETCH(qint64, fillHeight);
        QFETCH(int, shlegel);
        QFETCH(int, seal);
        const TCalcResults results = CalculateDoorSet(order);
        QCOMPARE(results.GuideLength, order.OpeningWidth);
        QCOMPARE(results.DoorHeight, doorHeight);
        // QCOMPARE allows doubles a tiny relative difference, enough for a width such as 1640 / 3.
        QCOMPARE(results.DoorWidth, doorWidth);
        QCOMPARE(RoundHalfEven(results.FrameLength), frame);
        QCOMPARE(RoundHalfEven(results.FillLength), fillLength);
        QCOMPARE(RoundHalfEven(results.FillHeight), fillHeight);
        QCOMPARE(results.ShlegelLength, shlegel);
        QCOMPARE(results.SealLength, seal);
    }

    // Rounding is left to whoever uses the fields: 1271 / 4 = 317.75 wide gives 247.75 for the
    // frame and 260.75 for the fill.
    void realFieldsStayUnrounded() {
        const TCalcResults results = CalculateDoorSet(MakeOrder(kProfileH, false, 1201, 2501, 4, 1, 4));
        QCOMPARE(results.FrameLength, 247.75);
        QCOMPARE(results.FillLength, 260.75);
        QCOMPARE(results.FillHeight, 1194.5);
    }

    // Verticals are two a door, middle frames their number times the doors, and fills one more
    // than the middle frames, times the doors. So -1 middle frame gives 0 fills.
    void counts_data() {
        QTest::addColumn<int>("doors");
        QTest::addColumn<int>("middleFrames");
        QTest::addColumn<int>("verticals");
        QTest::addColumn<int>("middleFramesAmount");
        QTest::addColumn<int>("fills");
        QTest::newRow("2 doors, none") << 2 << 0 << 4 << 0 << 2;
        QTest::newRow("3 doors, 2 each") << 3 << 2 << 6 << 6 << 9;
        QTest::newRow("5 doors, 4 each") << 5 << 4 << 10 << 20 << 25;
        QTest::newRow("minus one middle frame") << 4 << -1 << 8 << -4 << 0;
        // Twice 2^31 - 1 is 2^32 - 2, which wraps to -2.
        QTest::newRow("32-bit wrap") << kMax << 1 << -2 << kMax << -2;
        // Adding 1 wraps to -2^31, and three times that wraps to -2^31 again; three times 2^31 - 1
        // wraps to 2147483645.
        QTest::newRow("middle frames + 1 wraps") << 3 << kMax << 6 << 2147483645 << int(kMin);
    }
    void counts() {
        QFETCH(int, doors);
        QFETCH(int, middleFrames);
        TOrderParams order = DefaultOrder();
        order.DoorsAmount = doors;
        order.MiddleFrames = middleFrames;
        const TCalcResults results = CalculateDoorSet(order);
        QCOMPARE(results.WheelSets, doors);
        QTEST(results.VerticalsAmount, "verticals");
        QTEST(results.MiddleFramesAmount, "middleFramesAmount");
        QTEST(results.FillsAmount, "fills");
    }

    void fillOutsideTheListLeavesFillSizesAtZero_data() {
        QTest::addColumn<int>("fill");
        QTest::addColumn<int>("middleFrames");
        QTest::addColumn<bool>("useSeal");
        QTest::newRow("no thickness selected") << 0 << 0 << true;
        QTest::newRow("5 mm") << 5 << 0 << true;
        QTest::newRow("five middle frames") << 4 << 5 << true;
        QTest::newRow("minus one middle frame") << 10 << -1 << false;
    }
    void fillOutsideTheListLeavesFillSizesAtZero() {
        QFETCH(int, fill);
        QFETCH(int, middleFrames);
        TOrderParams order = DefaultOrder();
        order.FillWidth = fill;
        order.MiddleFrames = middleFrames;
        const TCalcResults results = CalculateDoorSet(order);
        QCOMPARE(results.FillHeight, 0.0);
        // With middle frames outside the list the thickness itself is a known one, so nothing is
        // asserted about the fill length there.
        if (middleFrames == 0) QCOMPARE(results.FillLength, 0.0);
        QTEST(results.UseSeal, "useSeal");
    }

    // The length is filled in for every order; leaving it out for an order without schlegel is the
    // report's part.
    void schlegelIsComputedWithoutSchlegelToo() { QCOMPARE(CalculateDoorSet(DefaultOrder()).ShlegelLength, 10824); }

    void overlapTableByDoors_data() {
        QTest::addColumn<QByteArray>("profile");
        QTest::addColumn<bool>("shlegel");
        QTest::addColumn<QList<int>>("overlaps");
        // The first number is for two doors, the last for five.
        QTest::newRow("Н") << QByteArray("Н") << false << QList<int>{35, 70, 70, 125};
        QTest::newRow("Н, schlegel") << QByteArray("Н") << true << QList<int>{25, 60, 50, 115};
        QTest::newRow("С") << QByteArray("С") << false << QList<int>{25, 50, 50, 100};
        QTest::newRow("С, schlegel") << QByteArray("С") << true << QList<int>{15, 40, 30, 90};
    }
    void overlapTableByDoors() {
        QFETCH(QByteArray, profile);
        QFETCH(bool, shlegel);
        QFETCH(QList<int>, overlaps);
        // The row's letter just selects the constant; it is not itself passed on as the profile
        // text.
        const auto profileText = profile == "Н" ? kProfileH : kProfileS;
        for (int doors = 2; doors <= 5; ++doors) {
            // An opening of 1000 * doors less the overlap gives doors of exactly 1000.
            const int width = 1000 * doors - overlaps[doors - 2];
            // For two doors of the first row the width is 2000 - 35 = 1965, and (1965 + 35) / 2 is
            // 1000 again.
            QCOMPARE(CalculateDoorSet(MakeOrder(profileText, shlegel, width, 2500, doors, 0, 4)).DoorWidth, 1000.0);
        }
    }

    // Every field at the ends of its range: the results are defined and fixed. The fingerprint of
    // all their reports pins them; the sanitizer build runs this too, so nothing here may overflow
    // a signed type or divide by zero.
    void extremeFieldsGiveDefinedResults() {
        // With three profiles, schlegel on and off and six fills this makes 86436 orders. 5 is the
        // last door count in the overlap table.
        const std::int32_t values[] = {kMin, kMin + 1, -1, 0, 1, 5, kMax};
        std::uint64_t fingerprint = kFnvOffset;
        for (const std::string_view profile : {kProfileH, kProfileS, std::string_view("?")})
            for (const bool shlegel : {false, true})
                for (const auto width : values)
                    for (const auto height : values)
                        for (const auto doors : values)
                            for (const auto middle : values)
                                for (const auto fill : {kMin, 0, 4, 8, 10, kMax}) {
                                    TOrderParams order =
                                        MakeOrder(profile, shlegel, width, height, doors, middle, fill);
                                    const TCalcResults results = CalculateDoorSet(order);
                                    // The hash is chained, so the order of the loops and of their
                                    // values is part of the expected number.
                                    fingerprint = Fnv1a(fingerprint, BuildReport(order, results));
                                }
        QCOMPARE(fingerprint, std::uint64_t(16030499223363921849ULL));

        const TCalcResults lowest = CalculateDoorSet(MakeOrder(kProfileH, false, kMin, kMin, kMin, kMin, 4));
        // 40 less than the lowest integer wraps round to 2^31 - 40.
        QCOMPARE(lowest.DoorHeight, kMax - 39);
        QCOMPARE(lowest.VerticalsAmount, 0);
        QCOMPARE(lowest.FrameLength, -70.0);
        // Door height 2^31 - 40 times -2^31 doors fits 64 bits, but not with 10 % added: no result, 0.
        QCOMPARE(lowest.ShlegelLength, 0);

        const TCalcResults widest = CalculateDoorSet(MakeOrder(kProfileH, false, kMax, 2500, 2, 0, 4));
        QCOMPARE(widest.DoorWidth, double(kMin + 34) / 2);  // width + overlap wraps in 32 bits
    }
};

// The .moc file included below needs the full class declaration, so it has to come after the
// class.
QTEST_GUILESS_MAIN(TestDoorSet)
#include "tst_door_set.moc"
