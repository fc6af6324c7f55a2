#include "plan/sheets/SheetPricingModel.h"
#include "plan/sheets/SheetPricingTable.h"

#include <QtTest>

#include <random>

namespace {

struct Priced {
    SheetProblem problem;
    std::vector<double> values;
    std::vector<std::int64_t> most;
};

// A pattern that fits its sheet and keeps to `most`, and the value it is said to have.
QString PatternFault(const Priced& given, const PricedPattern& priced) {
    const StripExtent room = RoomOf(given.problem, priced.pattern.sheet, priced.pattern.turned);
    const std::int64_t kerf = given.problem.kerf;
    std::int64_t across = 0;
    double value = 0.0;
    for (const Strip& strip : priced.pattern.strips) {
        std::int64_t along = 0;
        for (const StripPanel& panel : strip.panels) {
            const PanelType& type = given.problem.panels[std::size_t(panel.type)];
            if (panel.rotated && !type.mayRotate) return "a panel turned that may not turn";
            const StripExtent extent = ExtentOf(type, panel.rotated, priced.pattern.turned);
            if (extent.across > strip.height) return "a panel higher than its strip";
            if (given.problem.stages < 3 && extent.across != strip.height) return "a panel trimmed in two stages";
            along += extent.along + kerf;
            value += given.values[std::size_t(panel.type)];
        }
        if (along > room.along + kerf) return "a strip longer than the sheet";
        across += strip.height + kerf;
    }
    if (across > room.across + kerf) return "strips wider than the sheet";
    const std::vector<std::int64_t> counts = CountsOf(given.problem, priced.pattern);
    for (std::size_t i = 0; i < counts.size(); ++i)
        if (counts[i] > given.most[i])
            return QString("type %1 taken %2 times of %3").arg(i).arg(counts[i]).arg(given.most[i]);
    if (std::abs(value - priced.value) > 1e-6) return "a value that is not the pattern's";
    if (priced.upperBound < priced.value - 1e-9) return "a bound below the value";
    return {};
}

// Few panels on a small sheet, so that the integer programme of the pricing settles it too.
Priced RandomPricing(unsigned seed, int stages) {
    std::mt19937 random(seed);
    const auto between = [&](std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(random);
    };
    Priced given;
    given.problem.sheets.push_back({{1000, 600}, -1, 1.0});
    given.problem.kerf = between(0, 1) * 4;
    given.problem.stages = stages;
    for (int t = 0; t < 4; ++t) {
        // Shared sizes make two-stage strips of more than one type possible.
        const std::int64_t dx = std::array{150, 250, 300}[std::size_t(between(0, 2))];
        given.problem.panels.push_back({dx, between(120, 420), between(0, 1) == 1, 0});
        given.values.push_back(double(between(1, 9)) / 8.0);
        given.most.push_back(between(1, 3));
    }
    return given;
}

}  // namespace

class TestSheetPricing : public QObject {
    Q_OBJECT

private slots:
    // Tables against the integer programme: the same optimum where both finish, and never a bound below a pattern
    // the programme found, which would let column generation stop short and prove too many sheets.
    void tablesFindTheOptimum_data() {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("stages");
        for (const int stages : {2, 3})
            for (unsigned seed = 1; seed <= 8; ++seed)
                QTest::addRow("seed %u, %d stages", seed, stages) << seed << stages;
    }

    void tablesFindTheOptimum() {
        QFETCH(unsigned, seed);
        QFETCH(int, stages);
        const Priced given = RandomPricing(seed, stages);
        const std::optional<PricedPattern> table = PriceByTable(given.problem, 0, given.values, given.most);
        QVERIFY(table);
        const QString fault = PatternFault(given, *table);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        const std::optional<PricedPattern> model = PriceByModel(given.problem, 0, given.values, given.most, 30.0);
        QVERIFY(model);
        QVERIFY(table->upperBound >= model->value - 1e-9);
        if (model->upperBound <= model->value + 1e-9 && table->upperBound <= table->value + 1e-9)
            QCOMPARE(table->value, model->value);
    }

    // Small panels worth much, two of them needed: every strip the sheet holds could take two, so the strips
    // priced one by one promise ten. Two go in one strip 100 high and four strips 1000 long fill the rest: 24.
    void demandHoldsAcrossStrips() {
        Priced given;
        given.problem.sheets.push_back({{1000, 500}, -1, 1.0});
        given.problem.panels = {{100, 100, false, 0}, {1000, 100, false, 0}};
        given.values = {10.0, 1.0};
        given.most = {2, 5};
        const std::optional<PricedPattern> table = PriceByTable(given.problem, 0, given.values, given.most);
        QVERIFY(table);
        const QString fault = PatternFault(given, *table);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(table->value, 24.0);
        QCOMPARE(table->upperBound, 24.0);
    }
};

QTEST_APPLESS_MAIN(TestSheetPricing)
#include "tst_sheet_pricing.moc"
