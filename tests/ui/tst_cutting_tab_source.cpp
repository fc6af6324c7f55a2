// Which plan the cutting tab holds, through the real main window on a real X server: the plan of the orders
// selected in the book stays while the main window's order is edited, and the tab says whose plan it is.
#include "ModalDialogs.h"
#include "WindowFixture.h"
#include "plan/model/BarPlan.h"
#include "ui/CuttingTab.h"
#include "ui/DiagramView.h"
#include "ui/PicturesWindow.h"
#include "ui/uMain.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

CuttingTab* ShownCuttingTab() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* pictures = qobject_cast<PicturesWindow*>(window)) return pictures->Cutting;
    return nullptr;
}

QSet<QString> OrdersCut(const BarPlan& plan) {
    QSet<QString> orders;
    for (const KindPlan& kind : plan.kinds)
        for (const PlanBar& bar : kind.bars)
            for (const PlanCut& cut : bar.cuts) orders << QString::fromStdString(cut.order);
    return orders;
}

IdentifiedOrder Numbered(const char* number, const char* width, std::int32_t fill) {
    TOrderInputs inputs = DefaultOrderInputs();
    inputs.WidthText = width;
    inputs.FillWidth = fill;
    return {CalculateOrder(inputs), {number, {}}};
}

}  // namespace

class TestCuttingTabSource : public QObject {
    Q_OBJECT

private slots:
    void init() { window_.start(); }
    void cleanup() { window_.finish(); }

    void theSelectedOrdersPlanStaysUntilTheUserAsksForTheCurrentOrder() {
        window_.form()->PlanTogether({Numbered("2701-0001", "2000", 8), Numbered("2701-0002", "2400", 4)});
        CuttingTab* cutting = ShownCuttingTab();
        QVERIFY(cutting);
        QSignalSpy shown(cutting, &CuttingTab::planShown);
        QVERIFY(shown.wait(60000));
        const QSet<QString> selected{"2701-0001", "2701-0002"};
        QCOMPARE(OrdersCut(*cutting->Diagram->plan()), selected);
        QCOMPARE(cutting->PlanSource->text(), QStringLiteral("Выбранные заказы: 2"));
        QVERIFY(cutting->CurrentOrderButton->isVisible());

        window_.form()->SEWidth->setText("1500");
        window_.form()->RBFillWidth2->click();
        QVERIFY(!cutting->planning());  // no plan of the edited order was asked for
        QCOMPARE(OrdersCut(*cutting->Diagram->plan()), selected);
        QCOMPARE(cutting->PlanSource->text(), QStringLiteral("Выбранные заказы: 2"));

        QTest::mouseClick(cutting->CurrentOrderButton, Qt::LeftButton);
        QVERIFY(shown.wait(60000));
        QCOMPARE(OrdersCut(*cutting->Diagram->plan()), QSet<QString>{QString()});
        QCOMPARE(cutting->PlanSource->text(), QStringLiteral("Текущий заказ"));
        QVERIFY(!cutting->CurrentOrderButton->isVisible());
    }

    // «Раскрой выбранных» with an order that cannot be cut plans the others and lists that one under the plan.
    void aSelectedOrderThatCannotBeCutIsListedAndTheOthersArePlanned() {
        window_.form()->PlanTogether({Numbered("2701-0001", "2000", 8), Numbered("2701-0002", "100", 4)});
        CuttingTab* cutting = ShownCuttingTab();
        QVERIFY(cutting);
        QSignalSpy shown(cutting, &CuttingTab::planShown);
        QVERIFY(shown.wait(60000));
        QVERIFY2(cutting->Diagram->plan(), qPrintable(cutting->Diagram->message()));
        QCOMPARE(OrdersCut(*cutting->Diagram->plan()), QSet<QString>{"2701-0001"});
        QCOMPARE(cutting->Diagram->failed().size(), std::size_t(1));
        QCOMPARE(cutting->Diagram->failed().front().order, "2701-0002");
        QVERIFY(!cutting->Diagram->failed().front().russianMessage.empty());
    }

private:
    WindowFixture window_;
};

QTEST_MAIN(TestCuttingTabSource)
#include "tst_cutting_tab_source.moc"
