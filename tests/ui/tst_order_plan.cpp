// The cutting tab's plan of one order, as the worker thread makes it: whatever goes wrong while planning comes
// back as the diagram's message, never as an exception out of the thread.
#include "ui/OrderPlan.h"

#include <QtTest>

Q_DECLARE_METATYPE(CuttingSettings)

class TestOrderPlan : public QObject {
    Q_OBJECT

    static OrderPlanRequest Request(const CuttingSettings& settings) {
        OrderPlanRequest request;
        request.order.order.ProfileText = "\xCF\xF0\xEE\xF4\xE8\xEB\xFC \xCD";
        request.order.order.OpeningWidth = 2400;
        request.order.order.OpeningHeight = 2600;
        request.order.order.WidthText = "2400";
        request.order.order.HeightText = "2600";
        request.order.order.DoorsAmount = 2;
        request.order.order.FillWidth = 4;
        request.settings = settings;
        request.generation = 7;
        return request;
    }

private slots:
    void anOrderIsPlanned() {
        const OrderPlan result = PlanOrder(Request({}));
        QVERIFY2(result.plan, qPrintable(result.message));
        QVERIFY(!result.plan->kinds.empty());
        QCOMPARE(result.generation, std::uint64_t(7));
    }

    // The window's fields cannot give these, but stored settings or a caller could: the planner refuses them.
    void aRefusedInputIsTheMessage_data() {
        QTest::addColumn<CuttingSettings>("settings");
        QTest::newRow("a kerf below zero") << CuttingSettings{0, -1, 10};
        QTest::newRow("a trim beyond the longest bar") << CuttingSettings{0, 4, 1'000'000'000};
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
