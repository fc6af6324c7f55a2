// The calculation works in binary floating point, yet for every order the window admits its
// rounded results must be those of exact arithmetic followed by round-half-even. Each quantity
// is checked here over every combination of the inputs it depends on.

#include "Orders.h"
#include "calc/DoorSet.h"
#include "calc/PriceList.h"
#include "calc/RoundHalfEven.h"

#include <QtTest>

#include <algorithm>
#include <cfenv>

namespace {

constexpr int kLowestSize = -999;  // a four-character size field holds -999..9999
constexpr int kHighestSize = 9999;
constexpr int kDoorOptions[] = {2, 3, 4, 5};
constexpr int kMiddleFrameOptions[] = {0, 1, 2, 3, 4};
constexpr int kFillOptions[] = {4, 8, 10};

// numerator / denominator (denominator > 0) rounded half-even, in integers only.
std::int64_t RoundExact(std::int64_t numerator, std::int64_t denominator) {
    // Division cuts towards zero, so a negative remainder is moved to the floor first: -5 / 2
    // gives -2 and -1, which become -3 and 1. That is a half over an odd quotient, so the result
    // is -2.
    std::int64_t quotient = numerator / denominator;
    std::int64_t remainder = numerator % denominator;
    if (remainder < 0) {
        quotient -= 1;
        remainder += denominator;
    }
    if (2 * remainder > denominator || (2 * remainder == denominator && quotient % 2 != 0)) quotient += 1;
    return quotient;
}

int AdditionFor(int fill) {
    // A thickness missing from kFillAdditions gives -1, which the callers do not check, so
    // kFillOptions must hold listed ones.
    for (const FillAddition& entry : kFillAdditions)
        if (entry.fillWidth == fill) return entry.addition;
    return -1;
}

int Overlap(const ProfileRates& rates, bool shlegel, int doors) {
    // The overlap tables begin with the entry for kFewestDoors doors.
    return (shlegel ? rates.overlapWithShlegel : rates.overlapWithoutShlegel)[doors - kFewestDoors];
}

}  // namespace

// Each expected value is brought to one fraction of whole numbers, so RoundExact rounds it just
// once. A step that rounded earlier would hide the very differences these tests look for.
class TestExactRounding : public QObject {
    Q_OBJECT

private slots:
    // Frame length, fill length and the seal length built on the rounded frame.
    void widthsAndSealMatchExactArithmetic() {
        int checked = 0;
        for (const ProfileRates& rates : kProfileRates)
            for (const bool shlegel : {false, true})
                for (const int doors : kDoorOptions)
                    for (int width = kLowestSize; width <= kHighestSize; ++width) {
                        // The width that all the doors share. Cuts and additions are per door, so
                        // they are multiplied by `doors` below to fit under the one division.
                        const std::int64_t shared = width + Overlap(rates, shlegel, doors);
                        const std::int64_t frame = RoundExact(shared - rates.frameCut * doors, doors);
                        for (const int fill : kFillOptions) {
                            // The height stays at 2500 because neither of these two lengths
                            // depends on it.
                            const TCalcResults results =
                                CalculateDoorSet(MakeOrder(rates.profile, shlegel, width, 2500, doors, 0, fill));
                            // The addition for the fill makes the cut smaller, and so the panel
                            // longer.
                            const std::int64_t fillLength =
                                RoundExact(shared - (rates.fillCut - AdditionFor(fill)) * doors, doors);
                            if (RoundHalfEven(results.FrameLength) != frame ||
                                RoundHalfEven(results.FillLength) != fillLength)
                                QFAIL(
                                    qPrintable(QString("width %1, %2 doors, fill %3").arg(width).arg(doors).arg(fill)));
                            ++checked;
                        }
                        for (const int middle : kMiddleFrameOptions) {
                            const TCalcResults results =
                                CalculateDoorSet(MakeOrder(rates.profile, shlegel, width, 2500, doors, middle, 4));
                            // Two frame lengths for each section, which is one more than the
                            // middle frames, and two door heights. A frame of 548 and a height of
                            // 2460 without middle frames make 6016 a door; two doors make 12032,
                            // and with ten percent 13235.2, rounded to 13235.
                            const std::int64_t perDoor = frame * (2 * middle + 2) + 2 * results.DoorHeight;
                            if (results.SealLength != RoundExact(perDoor * doors * 11, 10))
                                QFAIL(qPrintable(
                                    QString("seal: width %1, %2 doors, %3 middle").arg(width).arg(doors).arg(middle)));
                        }
                    }
        // Only the fill lengths are counted, three for each width; the seal checks do not add to
        // the number.
        QCOMPARE(checked, 2 * 2 * 4 * (kHighestSize - kLowestSize + 1) * 3);
    }

    void fillHeightMatchesExactArithmetic() {
        for (int height = kLowestSize; height <= kHighestSize; ++height)
            for (const int middle : kMiddleFrameOptions)
                for (const int fill : kFillOptions) {
                    const TCalcResults results =
                        CalculateDoorSet(MakeOrder(kProfileH, false, 1200, height, 2, middle, fill));
                    // The rules are indexed by the number of middle frames, so the table needs an
                    // entry for each of kMiddleFrameOptions.
                    const FillHeightRule& rule = kFillHeightRules[middle];
                    // The addition belongs to each panel, so it is multiplied by the number of
                    // panels before the common division.
                    const std::int64_t exact =
                        RoundExact(results.DoorHeight - rule.subtracted + AdditionFor(fill) * rule.panels, rule.panels);
                    if (RoundHalfEven(results.FillHeight) != exact)
                        QFAIL(qPrintable(QString("height %1, %2 middle, fill %3").arg(height).arg(middle).arg(fill)));
                }
    }

    void schlegelMatchesExactArithmetic() {
        for (int height = kLowestSize; height <= kHighestSize; ++height)
            for (const int doors : kDoorOptions) {
                const TCalcResults results = CalculateDoorSet(MakeOrder(kProfileH, true, 1200, height, doors, 0, 4));
                // Two door heights for each door and ten percent more: 2460 with two doors gives
                // 9840, then 10824. The height is widened to 64 bits before it is multiplied.
                if (results.ShlegelLength != RoundExact(std::int64_t{results.DoorHeight} * 2 * doors * 11, 10))
                    QFAIL(qPrintable(QString("height %1, %2 doors").arg(height).arg(doors)));
            }
    }

    // Halves go to the even neighbour whatever rounding mode a library may have left the processor in.
    void halvesGoToEvenInEveryRoundingMode_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("to nearest") << FE_TONEAREST;
        QTest::newRow("upward") << FE_UPWARD;
        QTest::newRow("downward") << FE_DOWNWARD;
        QTest::newRow("toward zero") << FE_TOWARDZERO;
    }
    void halvesGoToEvenInEveryRoundingMode() {
        QFETCH(int, mode);
        const int before = std::fegetround();
        std::fesetround(mode);
        // The results are only stored here. A failing QCOMPARE leaves the slot at once, and would
        // leave the changed mode to the tests after it if it ran before the mode is put back.
        const std::int64_t rounded[] = {RoundHalfEven(2.5L),  RoundHalfEven(3.5L),  RoundHalfEven(-2.5L),
                                        RoundHalfEven(-3.5L), RoundHalfEven(2.49L), RoundHalfEven(-2.51L)};
        std::fesetround(before);
        // The last two values are no halves, and show that ordinary rounding also ignores the
        // mode.
        const std::int64_t expected[] = {2, 4, -2, -4, 2, -3};
        for (int i = 0; i < 6; ++i) QCOMPARE(rounded[i], expected[i]);
    }

    // Every total the window can reach, whatever frame and door height it came from.
    void tenPercentMatchesExactArithmeticOverTheWholeRange() {
        // The frame length grows with the width, so the two end widths are enough to find its
        // range. Starting from 0 keeps 0 within the range as well.
        std::int64_t lowestFrame = 0, highestFrame = 0;
        for (const ProfileRates& rates : kProfileRates)
            for (const bool shlegel : {false, true})
                for (const int doors : kDoorOptions)
                    for (const int width : {kLowestSize, kHighestSize}) {
                        const std::int64_t frame =
                            RoundExact(width + Overlap(rates, shlegel, doors) - rates.frameCut * doors, doors);
                        lowestFrame = std::min(lowestFrame, frame);
                        highestFrame = std::max(highestFrame, frame);
                    }
        std::int64_t lowest = 0, highest = 0;
        // The total is linear in the frame and in the door height, so its extremes lie where both
        // are at an end of their range.
        for (const std::int64_t frame : {lowestFrame, highestFrame})
            for (const std::int64_t doorHeight : {kLowestSize - kDoorHeightCut, kHighestSize - kDoorHeightCut})
                for (const int middle : kMiddleFrameOptions)
                    for (const int doors : kDoorOptions) {
                        const std::int64_t total = (frame * (2 * middle + 2) + 2 * doorHeight) * doors;
                        lowest = std::min(lowest, total);
                        highest = std::max(highest, total);
                    }
        // Every total is even (two frames and two heights a door), so it never lies halfway.
        QVERIFY(highest - lowest > 300000);
        // Steps over even totals only. An odd one such as 15 would give 16.5, a half that no order
        // can produce.
        for (std::int64_t total = lowest - lowest % 2; total <= highest; total += 2)
            if (AddTenPercent(total) != RoundExact(total * 11, 10)) QFAIL(qPrintable(QString("total %1").arg(total)));
    }
};

QTEST_GUILESS_MAIN(TestExactRounding)
#include "tst_exact_rounding.moc"
