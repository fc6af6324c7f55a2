// The cutting tab's plan of one order, as the worker thread makes it: whatever goes wrong while planning comes
// back as the diagram's message, never as an exception out of the thread.
#include "ui/OrderPlan.h"

#include "plan/model/DoorFills.h"
#include "platform/Cp1251.h"

#include "../plan/SheetCheck.h"

#include "../calc/Orders.h"

#include <QtTest>

Q_DECLARE_METATYPE(CuttingSettings)

class TestOrderPlan : public QObject {
    Q_OBJECT

    static IdentifiedOrder OrderOf(const char* id, std::int32_t fill, std::int32_t width = 2400) {
        TOrderParams order;
        order.ProfileText = "\xCF\xF0\xEE\xF4\xE8\xEB\xFC \xCD";
        order.OpeningWidth = width;
        order.OpeningHeight = 2600;
        order.WidthText = std::to_string(width);
        order.HeightText = "2600";
        order.DoorsAmount = 2;
        order.FillWidth = fill;
        return {Calculated(order), {id, {}}};
    }

    static OrderPlanRequest Request(const CuttingSettings& settings) {
        OrderPlanRequest request;
        request.order = OrderOf("", 4);
        request.settings = settings;
        request.generation = 7;
        return request;
    }

    static const MaterialPlan* MaterialNamed(const SheetPlan& plan, const std::string& name) {
        for (const MaterialPlan& material : plan.materials)
            if (material.name == name) return &material;
        return nullptr;
    }

    // Where the window looks for the planner module, seen from the running program.
    static bool PlannerBeside() {
        const QString dir = QCoreApplication::applicationDirPath();
        return QFile::exists(dir + "/korvena-planner.so") || QFile::exists(dir + "/../bin/korvena-planner.so") ||
               QFile::exists(dir + "/../libexec/korvena/korvena-planner.so");
    }

private slots:
    void anOrderIsPlanned() {
        const OrderPlan result = PlanOrder(Request({}));
        QVERIFY2(result.plan, qPrintable(result.message));
        QVERIFY(!result.plan->kinds.empty());
        QCOMPARE(result.generation, std::uint64_t(7));
    }

    // A copy of this test in a folder without the module plans: the diagram says the planner cannot be loaded.
    void aMissingPlannerIsTheMessage() {
        if (!PlannerBeside()) {
            const OrderPlan result = PlanOrder(Request({}));
            QVERIFY(!result.plan);
            QVERIFY2(result.message.contains(QStringLiteral("Модуль раскроя не загружается")),
                     qPrintable(result.message));
            return;
        }
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString copy = dir.filePath("tst_order_plan");
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        QProcess run;
        run.start(copy, {"aMissingPlannerIsTheMessage"});
        QVERIFY(run.waitForFinished(60000));
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, run.readAllStandardOutput());
    }

    // Each fill is cut from the sheets of its own settings, whichever fill the main window's order has, also when
    // the selected orders are planned together.
    void eachFillIsCutFromItsOwnSheets_data() {
        QTest::addColumn<int>("mainWindowFill");
        for (const std::int32_t fill : kFillChoices) QTest::addRow("main window %d mm", fill) << int(fill);
    }
    void eachFillIsCutFromItsOwnSheets() {
        QFETCH(int, mainWindowFill);
        CuttingSettings settings;
        settings.sheets[0] = {2800, 1900, 1, std::nullopt};  // 4 mm
        settings.sheets[1] = {3000, 2000, 2, 5};             // 8 mm
        OrderPlanRequest request = Request(settings);
        request.order = OrderOf("", mainWindowFill);
        request.together = {OrderOf("A", 8), OrderOf("B", 4), OrderOf("C", 10)};

        const OrderPlan result = PlanOrder(request);
        QVERIFY2(result.sheets, qPrintable(result.message));
        const MaterialPlan* glass = MaterialNamed(*result.sheets, "4");
        const MaterialPlan* board = MaterialNamed(*result.sheets, "8");
        const MaterialPlan* thick = MaterialNamed(*result.sheets, "10");
        QVERIFY(glass && board && thick);
        QCOMPARE(glass->sheets.front().size, (SheetSize{2800, 1900}));
        QCOMPARE(glass->kerf, 1);
        QCOMPARE(glass->trim, DefaultSheetMaterial("4").trim);
        QCOMPARE(board->sheets.front().size, (SheetSize{3000, 2000}));
        QCOMPARE(board->kerf, 2);
        QCOMPARE(board->trim, 5);
        QCOMPARE(thick->sheets.front().size, DefaultSheetMaterial("10").stock.front());
        QCOMPARE(thick->kerf, DefaultSheetMaterial("10").kerf);
    }

    // A set of a mirror door and a board door beside a mirror order of another colour: each material on its own
    // sheets with the catalogue's sizes, trim, kerf and turn rule, the panels of the design's sizes, and the bars of
    // each colour apart.
    void eachMaterialIsCutFromItsCataloguesSheets() {
        MaterialCatalogue catalogue;
        catalogue.Put({"mirror_silver", "Зеркало серебро", 4, MaterialKind::Mirror, {{3000, 2000}}, 5, 2, true, {}});
        catalogue.Put({"oak", "ЛДСП Дуб", 10, MaterialKind::Board, {{2750, 1830}, {2800, 2070}}, 12, 3, false, {}});
        const auto order = [&](const char* id, const char* colour, const char* design) {
            const TOrderInputs inputs{"\xCF\xF0\xEE\xF4\xE8\xEB\xFC \xCD", false, "2400", "2600", "", "", 0,
                                      cp1251::FromUtf8(colour).value(),    design};
            return IdentifiedOrder{CalculateOrder(inputs, catalogue), {id, {}}};
        };
        OrderPlanRequest request = Request({});
        request.materials = catalogue;
        request.together = {order("A", "золото", "mirror_silver | oak/oak"), order("B", "серебро", "4|4")};

        const OrderPlan result = PlanOrder(request);
        QVERIFY2(result.sheets && result.plan, qPrintable(result.message));
        SheetInput input;
        input.materials = {{"mirror_silver", {{3000, 2000}}, 5, 2, true, "mirror_silver", "Зеркало серебро"},
                           {"oak", {{2750, 1830}, {2800, 2070}}, 12, 3, false, "oak", "ЛДСП Дуб"},
                           {"4", {{3210, 2250}}, 0, 0, true, "fill_4", "Стекло или зеркало 4 мм"}};
        for (const IdentifiedOrder& each : request.together)
            for (SheetPanel panel : FillPanelsOfOrder(each.identity.id, each.order)) {
                panel.mayRotate = panel.material != "oak";
                input.panels.push_back(panel);
            }
        QCOMPARE(input.panels.size(), std::size_t(5));
        QCOMPARE(input.panels[0].height, request.together[0].order.designFigures.panels[0].height);
        QCOMPARE(SheetFault(*result.sheets, input), QString());
        QCOMPARE(result.sheets->materials[1].title, std::string("ЛДСП Дуб"));

        QStringList kinds;
        for (const KindPlan& kind : result.plan->kinds)
            if (kind.kind == "upper_guide")
                kinds << QString::fromStdString(kind.colour + ":" + kind.bars[0].cuts[0].order);
        QCOMPARE(kinds, (QStringList{"золото:A", "серебро:B"}));
    }

    // A selected order that cannot be cut is left out and named with why; the others are planned, bars and sheets.
    void theSelectedOrdersBesideABadOneArePlanned() {
        const IdentifiedOrder bad = OrderOf("B", 8, 100);
        OrderPlanRequest request = Request({});
        request.together = {OrderOf("A", 8), bad, OrderOf("C", 4)};

        const OrderPlan result = PlanOrder(request);
        QVERIFY2(result.plan, qPrintable(result.message));
        QSet<QString> cut;
        for (const KindPlan& kind : result.plan->kinds)
            for (const PlanBar& bar : kind.bars)
                for (const PlanCut& piece : bar.cuts) cut << QString::fromStdString(piece.order);
        QCOMPARE(cut, (QSet<QString>{"A", "C"}));
        QVERIFY(result.sheets);
        QVERIFY(MaterialNamed(*result.sheets, "8") && MaterialNamed(*result.sheets, "4"));
        QCOMPARE(result.failed.size(), std::size_t(1));
        QCOMPARE(result.failed.front().order, "B");
        QCOMPARE(QString::fromStdString(result.failed.front().russianMessage),
                 "Верхняя рамка двери: длина -2 мм; для этого заказа нельзя отрезать ни одной детали");
    }

    // The window's fields cannot give these, but stored settings or a caller could: the planner refuses them.
    void aRefusedInputIsTheMessage_data() {
        QTest::addColumn<CuttingSettings>("settings");
        QTest::newRow("a kerf below zero") << CuttingSettings{std::nullopt, -1, 10};
        QTest::newRow("a trim beyond the longest bar") << CuttingSettings{std::nullopt, 4, 1'000'000'000};
    }
    void aRefusedInputIsTheMessage() {
        QFETCH(CuttingSettings, settings);
        const OrderPlan result = PlanOrder(Request(settings));
        QVERIFY(!result.plan);
        QVERIFY2(result.message.contains("kerf, trim and least remnant are 0 or more"), qPrintable(result.message));
        QCOMPARE(result.generation, std::uint64_t(7));
    }
};

QTEST_GUILESS_MAIN(TestOrderPlan)
#include "tst_order_plan.moc"
