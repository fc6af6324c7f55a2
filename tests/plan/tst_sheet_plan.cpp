#include "SheetCheck.h"

#include "plan/sheets/SheetPlanner.h"

#include <QtTest>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

namespace {

struct Case {
    SheetInput input;
    std::int64_t newSheets = 0;
    std::int64_t fromRemnants = 0;
    std::int64_t notPlaced = 0;
    bool proven = true;  // the plan is expected to meet its bound
};

SheetInput OneMaterial(SheetSize sheet, std::int64_t trim, std::int64_t kerf) {
    SheetInput input;
    input.materials.push_back({"m", {sheet}, trim, kerf});
    input.timeLimitSeconds = 30.0;
    return input;
}

void Add(SheetInput& input, std::int64_t width, std::int64_t height, int count = 1, bool mayRotate = false) {
    for (int c = 0; c < count; ++c)
        input.panels.push_back({"m", width, height, "order " + std::to_string(input.panels.size() + 1), "", mayRotate});
}

// A sheet ripped into strips and each strip cross-cut into panels, kerfs between, nothing left over: the panels
// fill one sheet and no plan does with less.
SheetInput CutFromOneSheet(unsigned seed, bool turned) {
    std::mt19937 random(seed);
    const SheetSize sheet{2800, 2070};
    const std::int64_t trim = 10, kerf = 4;
    SheetInput input = OneMaterial(sheet, trim, kerf);
    const std::int64_t along = (turned ? sheet.width : sheet.length) - 2 * trim;
    const std::int64_t across = (turned ? sheet.length : sheet.width) - 2 * trim;
    for (std::int64_t v = 0; v < across;) {
        std::int64_t height = std::uniform_int_distribution<std::int64_t>(150, 700)(random);
        if (across - v - height - kerf < 150) height = across - v;
        for (std::int64_t u = 0; u < along;) {
            std::int64_t length = std::uniform_int_distribution<std::int64_t>(150, 900)(random);
            if (along - u - length - kerf < 150) length = along - u;
            // Panel height lies along L: along the strips unless the strips are turned.
            Add(input, turned ? length : height, turned ? height : length);
            u += length + kerf;
        }
        v += height + kerf;
    }
    return input;
}

// Sheets cut as above, each ripped along L or along W as it comes, board (kerf and trim, the grain kept) or glass
// (neither, panels that turn): the panels fill `sheets` sheets exactly, so a plan on that many wastes nothing.
SheetInput CutFromSheets(unsigned seed, int sheets, bool glass) {
    std::mt19937_64 random(seed);
    const auto between = [&](std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(random);
    };
    const SheetSize sheet = glass ? SheetSize{3210, 2250} : SheetSize{2800, 2070};
    const std::int64_t trim = glass ? 0 : 10, kerf = glass ? 0 : 4;
    SheetInput input = OneMaterial(sheet, trim, kerf);
    for (int s = 0; s < sheets; ++s) {
        const bool turned = between(0, 1) == 1;
        const std::int64_t along = (turned ? sheet.width : sheet.length) - 2 * trim;
        const std::int64_t across = (turned ? sheet.length : sheet.width) - 2 * trim;
        for (std::int64_t v = 0; v < across;) {
            std::int64_t height = between(250, 800);
            if (across - v - height - kerf < 250) height = across - v;
            for (std::int64_t u = 0; u < along;) {
                std::int64_t length = between(250, 1200);
                if (along - u - length - kerf < 250) length = along - u;
                Add(input, turned ? length : height, turned ? height : length, 1, glass);
                u += length + kerf;
            }
            v += height + kerf;
        }
    }
    return input;
}

Case Expect(SheetInput input, std::int64_t newSheets, std::int64_t fromRemnants = 0, std::int64_t notPlaced = 0) {
    return {std::move(input), newSheets, fromRemnants, notPlaced, true};
}

// The strips' LP bound is 1.5 sheets and the area bound 1 sheet here, so the plan cannot prove its 2 sheets best.
Case Unproven(SheetInput input, std::int64_t newSheets) {
    return {std::move(input), newSheets, 0, 0, false};
}

SheetPlan Checked(const SheetInput& input) {
    const SheetPlan plan = MakeSheetPlan(input);
    const QString fault = SheetFault(plan, input);
    if (!fault.isEmpty()) qFatal("unsound sheet plan: %s", qPrintable(fault));
    return plan;
}

}  // namespace

Q_DECLARE_METATYPE(Case)
Q_DECLARE_METATYPE(SheetBound)

class TestSheetPlan : public QObject {
    Q_OBJECT

private slots:
    void handSolvedCases_data() {
        QTest::addColumn<Case>("given");
        const SheetSize small{1000, 500};

        // 900 wide and 400 high: with its height along L it is 900 across a sheet 500 wide.
        SheetInput turning = OneMaterial(small, 0, 0);
        Add(turning, 900, 400, 1, true);
        QTest::newRow("fits only when turned, and may turn") << Expect(turning, 1);
        turning.panels.front().mayRotate = false;
        QTest::newRow("fits only when turned, grain forbids") << Expect(turning, 0, 0, 1);

        // Two panels 495 high side by side along 1000 mm: trim and kerf decide whether one sheet holds both.
        for (const auto& [trim, kerf, sheets] : {std::tuple{5, 0, 1}, {6, 0, 2}, {0, 10, 1}, {0, 11, 2}}) {
            SheetInput pair = OneMaterial(small, trim, kerf);
            Add(pair, 400, 495, 2);
            QTest::addRow("two panels, trim %d, kerf %d", trim, kerf) << Expect(pair, sheets);
        }

        // Glass turns: two door panels lie side by side either way round.
        SheetInput glass = OneMaterial({3210, 2250}, 0, 0);
        Add(glass, 560, 2400, 2, true);
        QTest::newRow("two glass door panels") << Expect(glass, 1);

        SheetInput remnant = OneMaterial({2800, 2070}, 10, 4);
        remnant.remnants.push_back({"m", {1000, 600}, 1});
        Add(remnant, 400, 400);
        QTest::newRow("a remnant before a new sheet") << Expect(remnant, 0, 1);
        Add(remnant, 500, 900);
        QTest::newRow("a remnant, then a new sheet for what it cannot hold") << Expect(remnant, 1, 1);

        // 550 × 1100 fits the remnant 1200 × 600, not the sheet 1000 × 500; a second one finds no remnant left.
        SheetInput onlyRemnant = OneMaterial(small, 0, 0);
        onlyRemnant.remnants.push_back({"m", {1200, 600}, 1});
        Add(onlyRemnant, 550, 1100);
        QTest::newRow("a panel only a remnant holds") << Expect(onlyRemnant, 0, 1);
        Add(onlyRemnant, 550, 1100);
        Add(onlyRemnant, 400, 900);
        QTest::newRow("panels only a remnant holds, one remnant") << Expect(onlyRemnant, 1, 1, 1);
        // Turned, 600 × 1150 fits the remnant across; the grain keeps a board panel upright.
        SheetInput turnedOnRemnant = OneMaterial(small, 0, 0);
        turnedOnRemnant.remnants.push_back({"m", {1200, 600}, 1});
        Add(turnedOnRemnant, 1150, 600, 1, true);
        QTest::newRow("a panel only a turned remnant holds") << Expect(turnedOnRemnant, 0, 1);
        turnedOnRemnant.panels.front().mayRotate = false;
        QTest::newRow("a panel only a turned remnant holds, grain forbids") << Expect(turnedOnRemnant, 0, 0, 1);

        SheetInput huge = OneMaterial({2800, 2070}, 10, 4);
        Add(huge, 2100, 2060, 1, true);
        Add(huge, 500, 500);
        QTest::newRow("a panel larger than the sheet either way") << Expect(huge, 1, 0, 1);

        // One strip 300 high holds the long panel; 200 + 150 high panels share the second strip only when the
        // lower one is trimmed in a third stage.
        SheetInput staged = OneMaterial(small, 0, 0);
        Add(staged, 300, 1000);
        Add(staged, 200, 500);
        Add(staged, 150, 500);
        QTest::newRow("three stages") << Expect(staged, 1);
        staged.stages = 2;
        QTest::newRow("two stages") << Unproven(staged, 2);

        // Three stages part the two 300 wide in one piece 600 long: one sheet; two stages keep them apart.
        SheetInput stacked = OneMaterial({1000, 1000}, 0, 0);
        Add(stacked, 600, 400);
        Add(stacked, 300, 600, 2);
        Add(stacked, 400, 1000);
        QTest::newRow("stacked in a piece") << Expect(stacked, 1);
        stacked.stages = 2;
        QTest::newRow("stacked in a piece, two stages") << Expect(stacked, 2);

        for (const unsigned seed : {1u, 2u, 3u})
            for (const bool turned : {false, true})
                QTest::addRow("cut from one sheet, seed %u%s", seed, turned ? ", strips across" : "")
                    << Expect(CutFromOneSheet(seed, turned), 1);
        // Seeds whose first plans took a sheet more.
        for (const auto& [seed, glass] : {std::pair{1013u, false}, {1014u, false}, {1005u, true}, {1008u, true}})
            QTest::addRow("cut from three sheets, seed %u, %s", seed, glass ? "glass" : "board")
                << Expect(CutFromSheets(seed, 3, glass), 3);
    }

    void handSolvedCases() {
        QFETCH(Case, given);
        const SheetPlan plan = Checked(given.input);
        const MaterialPlan& material = plan.materials.front();
        const auto remnants = std::count_if(material.sheets.begin(), material.sheets.end(),
                                            [](const PlannedSheet& sheet) { return sheet.fromRemnant; });
        QCOMPARE(material.newSheets, given.newSheets);
        QCOMPARE(std::int64_t(remnants), given.fromRemnants);
        QCOMPARE(std::int64_t(material.notPlaced.size()), given.notPlaced);
        if (given.proven) QVERIFY(material.optimal);
    }

    // One sheet 1000 × 1000 holds these in three stages: ripped at 600 across L, the wide strip cross-cut at 400
    // along it, and what is left, 600 × 600, cut in the third stage into the two panels 600 long and 300 wide
    // stacked in it. A strip pattern keeps one panel to a piece, so no strip plan cuts them from one sheet and the
    // strips' LP bound is 2: stated for three stages, it would call a plan optimal that a saw beats by a sheet.
    void theBoundHoldsForPanelsStackedInTheThirdStage_data() {
        QTest::addColumn<int>("stages");
        QTest::addColumn<std::int64_t>("bound");
        QTest::addColumn<SheetBound>("kind");
        QTest::newRow("three stages: only the area bounds plans that stack")
            << 3 << std::int64_t(1) << SheetBound::Area;
        QTest::newRow("two stages: every plan is one of strips") << 2 << std::int64_t(2) << SheetBound::TwoStageLp;
    }

    void theBoundHoldsForPanelsStackedInTheThirdStage() {
        QFETCH(int, stages);
        QFETCH(std::int64_t, bound);
        QFETCH(SheetBound, kind);
        SheetInput input = OneMaterial({1000, 1000}, 0, 0);
        input.stages = stages;
        Add(input, 600, 400);
        Add(input, 300, 600, 2);
        Add(input, 400, 1000);
        const MaterialPlan material = Checked(input).materials.front();
        QCOMPARE(material.lowerBound, bound);
        QCOMPARE(material.boundKind, kind);
        QCOMPARE(material.optimal, material.newSheets == bound);
    }

    // Four panels 600 long and 400 wide, two to a sheet 1000 × 1000 however cut, where their area would fit four:
    // the LP of the staged patterns proves two sheets with two or three stages, which hold every plan; with four only
    // the area is a bound that holds.
    void theBoundIsTheStagedLpWhereItHoldsForEveryPlan_data() {
        QTest::addColumn<int>("stages");
        QTest::addColumn<std::int64_t>("bound");
        QTest::addColumn<SheetBound>("kind");
        QTest::newRow("two stages") << 2 << std::int64_t(2) << SheetBound::TwoStageLp;
        QTest::newRow("three stages") << 3 << std::int64_t(2) << SheetBound::ThreeStageLp;
        QTest::newRow("four stages") << 4 << std::int64_t(1) << SheetBound::Area;
    }

    void theBoundIsTheStagedLpWhereItHoldsForEveryPlan() {
        QFETCH(int, stages);
        QFETCH(std::int64_t, bound);
        QFETCH(SheetBound, kind);
        SheetInput input = OneMaterial({1000, 1000}, 0, 0);
        input.stages = stages;
        Add(input, 400, 600, 4);
        const MaterialPlan material = Checked(input).materials.front();
        QCOMPARE(material.newSheets, std::int64_t(2));
        QCOMPARE(material.lowerBound, bound);
        QCOMPARE(material.boundKind, kind);
    }

    // One panel 500 wide on a sheet 1000 × 500: what is left of the sheet's length is kept from 300 mm on.
    void leftoversFromTheSmallestRemnantOnAreKept_data() {
        QTest::addColumn<std::int64_t>("height");
        QTest::addColumn<int>("remnants");
        QTest::newRow("301 left") << std::int64_t(699) << 1;
        QTest::newRow("300 left") << std::int64_t(700) << 1;
        QTest::newRow("299 left") << std::int64_t(701) << 0;
    }

    void leftoversFromTheSmallestRemnantOnAreKept() {
        QFETCH(std::int64_t, height);
        QFETCH(int, remnants);
        SheetInput input = OneMaterial({1000, 500}, 0, 0);
        Add(input, 500, height);
        const SheetPlan plan = Checked(input);
        QCOMPARE(int(plan.materials.front().sheets.front().remnants.size()), remnants);
    }

    // Many panels of distinct sizes, and sheets as large as the optimiser takes: the plan stays sound and the memory
    // bounded. Each runs in a child process, whose peak memory is its own.
    void largeInputsStayWithinMemory_data() {
        QTest::addColumn<std::int64_t>("sheet");
        QTest::addColumn<int>("panels");
        QTest::addColumn<std::int64_t>("largestPanel");
        QTest::newRow("many panels") << std::int64_t(2800) << 5000 << std::int64_t(2000);
        QTest::newRow("longest sheets") << kLongestLength << 2000 << kLongestLength / 3;
    }

    void largeInputsStayWithinMemory() {
        QFETCH(std::int64_t, sheet);
        QFETCH(int, panels);
        QFETCH(std::int64_t, largestPanel);
        SheetInput input = OneMaterial({sheet, sheet}, 10, 4);
        input.timeLimitSeconds = 1.0;
        std::mt19937 random(7);
        std::uniform_int_distribution<std::int64_t> side(1, largestPanel);
        for (int p = 0; p < panels; ++p) Add(input, side(random), side(random), 1, p % 2 == 0);
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) _exit(SheetFault(MakeSheetPlan(input), input).isEmpty() ? 0 : 1);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
#ifdef __SANITIZE_ADDRESS__
        QSKIP("the address sanitizer's shadow memory and quarantine outweigh the plan's own memory");
#endif
        rusage usage{};
        QCOMPARE(getrusage(RUSAGE_CHILDREN, &usage), 0);
        const long peakMegabytes = usage.ru_maxrss / 1024;
        QVERIFY2(peakMegabytes < 300, qPrintable(QString("peak %1 MB").arg(peakMegabytes)));
    }
};

QTEST_APPLESS_MAIN(TestSheetPlan)
#include "tst_sheet_plan.moc"
