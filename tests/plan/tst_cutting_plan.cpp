#include "PlanCheck.h"

#include "calc/OrderInputs.h"
#include "plan/Knapsack.h"
#include "plan/PlanBuilder.h"

#include <QtTest>

namespace {

std::vector<PlanPiece> Pieces(const std::string& kind, std::initializer_list<std::int64_t> lengths) {
    std::vector<PlanPiece> pieces;
    for (const std::int64_t length : lengths) pieces.push_back({kind, length, "L" + std::to_string(pieces.size() + 1)});
    return pieces;
}

PlanInput Input(std::vector<PlanPiece> pieces, std::int64_t kerf, std::int64_t trim, std::vector<std::int64_t> stock) {
    PlanInput input;
    input.settings.kerf = kerf;
    input.settings.trim = trim;
    input.stockForAll = std::move(stock);
    input.pieces = std::move(pieces);
    return input;
}

// Makes the plan and checks it, so no test sees a plan the checker has not passed.
CuttingPlan Checked(const PlanInput& input) {
    CuttingPlan plan = MakeCuttingPlan(input);
    const QString fault = PlanFault(plan, input.pieces);
    if (!fault.isEmpty()) qFatal("unsound plan: %s", qPrintable(fault));
    return plan;
}

std::vector<PlanPiece> Labelled(const std::string& kind, std::int64_t length, std::int64_t count,
                                const std::string& order) {
    return std::vector<PlanPiece>(std::size_t(count), PlanPiece{kind, length, order});
}

// "2×A A, 1×B B": runs of bars cut alike for the same orders, with the orders of their cuts.
QString RunsOfBars(const KindPlan& kind) {
    const auto orders = [](const PlanBar& bar) {
        QStringList names;
        for (const PlanCut& cut : bar.cuts) names << QString::fromStdString(cut.order);
        return names.join(' ');
    };
    QStringList runs;
    for (std::size_t first = 0, end = 0; first < kind.bars.size(); first = end) {
        while (end < kind.bars.size() && kind.bars[end].pattern == kind.bars[first].pattern &&
               orders(kind.bars[end]) == orders(kind.bars[first]))
            ++end;
        runs << QString("%1×%2").arg(end - first).arg(orders(kind.bars[first]));
    }
    return runs.join(", ");
}

QString BarsUsed(const KindPlan& kind) {
    QStringList parts;
    for (const auto& [length, count] : kind.barsUsed) parts << QString("%1x%2").arg(count).arg(length);
    for (const auto& [length, count] : kind.offcutsUsed) parts << QString("%1x%2 remnant").arg(count).arg(length);
    return parts.join(", ");
}

}  // namespace

class TestCuttingPlan : public QObject {
    Q_OBJECT

private slots:
    // Small cases whose best plan is known by hand; each must be found and proven best.
    void findsTheKnownBest_data() {
        QTest::addColumn<PlanInput>("input");
        QTest::addColumn<QString>("bars");
        QTest::newRow("two to a bar without kerf") << Input(Pieces("x", {500, 500}), 0, 0, {1000}) << "1x1000";
        QTest::newRow("the kerf parts them") << Input(Pieces("x", {500, 500}), 4, 0, {1000}) << "2x1000";
        QTest::newRow("trim fits exactly") << Input(Pieces("x", {495, 495}), 0, 10, {1000}) << "1x1000";
        QTest::newRow("trim pushes a piece onto a new bar")
            << Input(Pieces("x", {495, 495}), 0, 11, {1000}) << "2x1000";
        QTest::newRow("better than first-fit decreasing")
            << Input(Pieces("x", {5, 4, 4, 3, 2, 2}), 0, 0, {10}) << "2x10";
        QTest::newRow("the longer bar wins") << Input(Pieces("x", {1900, 1900, 1900}), 0, 0, {3000, 6000}) << "1x6000";
        QTest::newRow("the shorter bar suffices") << Input(Pieces("x", {1400, 1400}), 4, 10, {3000, 6000}) << "1x3000";
        PlanInput remnants = Input(Pieces("x", {1400, 1400, 1400}), 4, 10, {6000});
        remnants.remnants = {{"x", 3000, 1}, {"y", 6000, 5}};
        QTest::newRow("remnants first") << remnants << "1x6000, 1x3000 remnant";
    }
    void findsTheKnownBest() {
        QFETCH(PlanInput, input);
        QFETCH(QString, bars);
        const CuttingPlan plan = Checked(input);
        QCOMPARE(plan.kinds.size(), std::size_t(1));
        QCOMPARE(BarsUsed(plan.kinds[0]), bars);
        QVERIFY(plan.kinds[0].optimal);
    }

    // The pricing's search must find the same best value as the table, also on values near proportional to
    // weight, where the search is hardest.
    void knapsackSearchMatchesTheTable() {
        std::uint32_t seed = 12345;
        const auto next = [&](std::int64_t below) {
            seed = seed * 1103515245u + 12345u;
            return std::int64_t(seed >> 8) % below;
        };
        for (int round = 0; round < 40; ++round) {
            std::vector<KnapsackItem> items;
            for (int i = 0; i < 30; ++i) {
                const std::int64_t weight = 300 + next(3000);
                const double value = round % 2 ? double(weight) * (1.0 + double(next(100)) / 1e4) : double(next(1000));
                items.push_back({weight, value, 1 + next(3)});
            }
            const KnapsackBest search = SolveKnapsack(items, 5394);
            QCOMPARE(search.value, SolveKnapsackByTable(items, 5394).value);
            std::int64_t weight = 0;
            double value = 0.0;
            for (std::size_t i = 0; i < items.size(); ++i) {
                QVERIFY(search.counts[i] <= items[i].bound);
                weight += search.counts[i] * items[i].weight;
                value += double(search.counts[i]) * items[i].value;
            }
            QVERIFY(weight <= 5394);
            QCOMPARE(value, search.value);
        }
    }

    // Bars cut alike are drawn and listed once per run, so an order's pieces should fill whole bars and one
    // order's bars should stand together.
    void barsAreGivenToOrdersWhole_data() {
        QTest::addColumn<PlanInput>("input");
        QTest::addColumn<QString>("runs");
        std::vector<PlanPiece> apart = Labelled("x", 1000, 2, "A");
        for (const PlanPiece& piece : Labelled("x", 1000, 2, "B")) apart.push_back(piece);
        for (const PlanPiece& piece : Labelled("x", 1000, 2, "A")) apart.push_back(piece);
        QTest::newRow("an order's lines apart") << Input(apart, 4, 10, {2100}) << "2×A A, 1×B B";
        // X's pieces come first, but only Y's fill the bar with the longer piece.
        std::vector<PlanPiece> fill = Labelled("x", 1000, 2, "X");
        fill.push_back({"x", 1000, "Y"});
        fill.push_back({"x", 1100, "Y"});
        QTest::newRow("the order that fills a bar gets it") << Input(fill, 0, 0, {2100}) << "1×Y Y, 1×X X";
    }
    void barsAreGivenToOrdersWhole() {
        QFETCH(PlanInput, input);
        QFETCH(QString, runs);
        QCOMPARE(RunsOfBars(Checked(input).kinds.at(0)), runs);
    }

    // How close a plan is to the best is proven in millimetres of new stock, in bars, or in both; a kind too
    // varied for the search is cut by first-fit decreasing without waiting for any time limit.
    void boundsTellWhatIsProven_data() {
        QTest::addColumn<PlanInput>("input");
        QTest::addColumn<bool>("optimal");
        QTest::addColumn<bool>("optimalInBars");
        QTest::addColumn<std::int64_t>("lowerBoundLength");
        QTest::addColumn<bool>("tooManyLengths");
        QTest::newRow("as few bars as can be, all of the shortest length")
            << Input(Labelled("x", 2500, 3, "A"), 0, 0, {5999, 6000}) << true << true << std::int64_t(11998) << false;
        QTest::newRow("more bars than the bound, but the fewest mm")
            << Input(Labelled("x", 2900, 2, "A"), 0, 0, {3000, 6100}) << true << false << std::int64_t(6000) << false;
        std::vector<PlanPiece> varied;
        for (std::int64_t length = 2001; length <= 4001; ++length) varied.push_back({"x", length, "A"});
        PlanInput manyLengths = Input(varied, 4, 10, {6000});
        manyLengths.timeLimitSeconds = 86400;
        QTest::newRow("more lengths than the search takes")
            << manyLengths << false << false << std::int64_t(-1) << true;
    }
    void boundsTellWhatIsProven() {
        QFETCH(PlanInput, input);
        QFETCH(bool, optimal);
        QFETCH(bool, optimalInBars);
        QFETCH(std::int64_t, lowerBoundLength);
        QFETCH(bool, tooManyLengths);
        const KindPlan kind = Checked(input).kinds.at(0);
        QCOMPARE(kind.optimal, optimal);
        QCOMPARE(kind.optimalInBars, optimalInBars);
        if (lowerBoundLength >= 0) QCOMPARE(kind.lowerBoundLength, lowerBoundLength);
        QCOMPARE(kind.tooManyLengths, tooManyLengths);
        QVERIFY(!kind.timeLimitReached);
    }

    void oneOrderGivesEveryKind() {
        const TOrderParams order = ReadOrder({"\xCF\xF0\xEE\xF4\xE8\xEB\xFC \xD1", true, "3000", "2600", "3", "1", 8});
        const OrderPieces pieces = PiecesOfOrder("A-1", order);
        QVERIFY(pieces.error.empty());
        PlanInput input;
        input.pieces = pieces.pieces;
        const CuttingPlan plan = Checked(input);
        QStringList kinds;
        for (const KindPlan& kind : plan.kinds)
            kinds << QString::fromStdString(kind.kind + ":" + BarsUsed(kind).toStdString());
        QCOMPARE(kinds.join(" "), QString("upper_guide:1x6000 lower_guide:1x6000 vertical_s:3x5400 upper_frame:1x5400 "
                                          "middle_frame:1x5400 lower_frame:1x5400"));
        QCOMPARE(plan.kinds[2].pieces.size(), std::size_t(1));
        QCOMPARE(plan.kinds[2].pieces[0].length, 2560);
        QCOMPARE(plan.kinds[2].bars[0].cuts[0].order, std::string("A-1"));
    }

    void aPieceLongerThanStockIsNotPlaced() {
        std::vector<PlanPiece> pieces = Pieces("upper_guide", {6200, 3000, 2900});
        const CuttingPlan plan = Checked(Input(pieces, 4, 10, {}));
        QCOMPARE(plan.notPlaced.size(), std::size_t(1));
        QCOMPARE(plan.notPlaced[0].length, 6200);
        QCOMPARE(plan.notPlaced[0].order, std::string("L1"));
        QCOMPARE(BarsUsed(plan.kinds[0]), QString("1x6000"));
    }

    void aPieceOfNoLengthRefusesItsOrder() {
        const OrderPieces pieces =
            PiecesOfOrder("B-2", ReadOrder({"\xCF\xF0\xEE\xF4\xE8\xEB\xFC \xCD", false, "100", "2500", "2", "0", 4}));
        QVERIFY(pieces.pieces.empty());
        QVERIFY(QString::fromStdString(pieces.error).contains("frame"));
    }

    // Door batches large enough to need rounding and repair: sound, within one bar of the bound, same every run.
    void batchesAreSoundNearTheBoundAndRepeatable() {
        PlanInput input;
        const char* sizes[][2] = {
            {"1200", "2500"}, {"3100", "2650"}, {"2750", "2400"}, {"1840", "2710"}, {"3600", "2580"}};
        for (int n = 0; n < 15; ++n) {
            const TOrderParams order = ReadOrder(
                {n % 2 ? "\xCF\xF0\xEE\xF4\xE8\xEB\xFC \xCD" : "\xCF\xF0\xEE\xF4\xE8\xEB\xFC \xD1", false,
                 sizes[n % 5][0], sizes[(n * 3) % 5][1], std::to_string(2 + n % 4), std::to_string(n % 3), 4});
            const OrderPieces pieces = PiecesOfOrder("N" + std::to_string(n), order);
            input.pieces.insert(input.pieces.end(), pieces.pieces.begin(), pieces.pieces.end());
        }
        const CuttingPlan first = Checked(input);
        const CuttingPlan second = Checked(input);
        QCOMPARE(first.kinds.size(), second.kinds.size());
        for (std::size_t k = 0; k < first.kinds.size(); ++k) {
            const KindPlan& kind = first.kinds[k];
            std::int64_t bars = 0;
            for (const auto& [length, count] : kind.barsUsed) bars += count;
            QVERIFY2(bars <= kind.lowerBound + 1, kind.kind.c_str());
            QCOMPARE(kind.bars.size(), second.kinds[k].bars.size());
            for (std::size_t b = 0; b < kind.bars.size(); ++b) {
                QCOMPARE(kind.bars[b].stockLength, second.kinds[k].bars[b].stockLength);
                QCOMPARE(kind.bars[b].cuts.size(), second.kinds[k].bars[b].cuts.size());
                for (std::size_t c = 0; c < kind.bars[b].cuts.size(); ++c) {
                    QCOMPARE(kind.bars[b].cuts[c].length, second.kinds[k].bars[b].cuts[c].length);
                    QCOMPARE(kind.bars[b].cuts[c].order, second.kinds[k].bars[b].cuts[c].order);
                }
            }
        }
    }

    // Hundreds of lengths, each needed once or twice, as the guide rails of a large batch: the pattern LP then
    // takes greedy patterns and exchange columns. Sound, near the bound, repeatable.
    void manyDistinctLengthsAreSoundNearTheBoundAndRepeatable() {
        std::vector<PlanPiece> pieces;
        std::uint32_t seed = 777;
        for (int n = 0; n < 420; ++n) {
            seed = seed * 1103515245u + 12345u;
            pieces.push_back({"rail", 400 + std::int64_t(seed >> 8) % 1100, "R" + std::to_string(n)});
        }
        const PlanInput input = Input(pieces, 4, 10, {3000});
        const CuttingPlan first = Checked(input);
        const CuttingPlan second = Checked(input);
        const KindPlan& kind = first.kinds.at(0);
        QVERIFY(kind.bars.size() >= 120);
        QVERIFY(std::int64_t(kind.bars.size()) <= kind.lowerBound + 1);
        QCOMPARE(kind.bars.size(), second.kinds.at(0).bars.size());
        for (std::size_t b = 0; b < kind.bars.size(); ++b)
            for (std::size_t c = 0; c < kind.bars[b].cuts.size(); ++c)
                QCOMPARE(kind.bars[b].cuts[c].order, second.kinds[0].bars[b].cuts.at(c).order);
    }
};

QTEST_APPLESS_MAIN(TestCuttingPlan)
#include "tst_cutting_plan.moc"
