/*
 * Times how long the remnant store takes to accept one cutting plan for a batch of orders.
 * Remnants are stocked first, then a batch of orders is added to the book, calculated and planned
 * against that stock. The plan is made once, outside the timing. Each run then puts a fresh batch
 * of orders into it and tops up the stock, so that the same plan can be accepted again.
 */
#include "PlanAcceptanceBench.h"

#include "calc/Order.h"
#include "calc/OrderChoices.h"
#include "orders/book/OrderBook.h"
#include "orders/book/PlanAcceptance.h"
#include "orders/book/RemnantStore.h"
#include "plan/bars/BarPlanner.h"
#include "plan/model/DoorFills.h"
#include "plan/model/OrdersToPlan.h"
#include "plan/sheets/SheetPlanner.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kPlanOrders = 50;
// Odd, so the middle of the sorted times is a measured run: 11 / 2 = 5, the sixth of eleven.
constexpr int kRuns = 11;

QStringList NewOrders(OrderBook& book) {
    QList<BookOrder> orders;
    for (int i = 0; i < kPlanOrders; ++i) {
        BookOrder order;
        order.customer = QStringLiteral("Раскрой %1").arg(i);
        order.status = OrderStatus::Accepted;
        order.inputs = DefaultOrderInputs();
        // Widths run from 1200 to 2180 in steps of 20, the same in each batch, so a plan made for
        // one batch fits the next.
        order.inputs.WidthText = std::to_string(1200 + 20 * i);
        orders << order;
    }
    // Must come before the loop below, which reads each order's number back from this same list.
    book.addAll(orders);
    QStringList numbers;
    for (const BookOrder& order : orders) numbers << order.number;
    return numbers;
}

// The bars and sheets of the orders, the store's remnants taken first.
PlanToAccept PlanOf(OrderBook& book, const QStringList& numbers) {
    OrdersToPlan orders;
    for (const QString& number : numbers) {
        const BookOrder order = book.order(number);
        AddOrderToPlan(orders, number.toStdString(), CalculateOrder(order.inputs));
    }
    const QList<StoredRemnant> store = RemnantStore(book).remnants();
    BarInput bars;
    bars.pieces = orders.pieces;
    bars.remnants = BarRemnantsOf(store);
    bars.timeLimitSeconds = 2;
    SheetInput sheets;
    sheets.panels = orders.panels;
    for (SheetPanel& panel : sheets.panels) {
        // Panels share materials, so a material is added only when its name is not yet listed.
        if (std::none_of(sheets.materials.begin(), sheets.materials.end(),
                         [&](const SheetMaterial& material) { return material.name == panel.material; }))
            sheets.materials.push_back(SheetMaterialNamed(panel.material, MaterialCatalogue()));
        panel.mayRotate = true;
    }
    sheets.remnants = SheetRemnantsOf(store);
    sheets.timeLimitSeconds = 2;
    const BarPlan barPlan = MakeBarPlan(bars);
    const SheetPlan sheetPlan = MakeSheetPlan(sheets);
    std::vector<std::string> ids;
    for (const QString& number : numbers) ids.push_back(number.toStdString());
    return AcceptanceOf(&barPlan, &sheetPlan, ids);
}

void Stock(RemnantStore& store, const QList<RemnantCount>& remnants) {
    for (const RemnantCount& remnant : remnants) store.add(remnant.size, remnant.count, QStringLiteral("замер"));
}

}  // namespace

void MeasurePlanAcceptance(OrderBook& book) {
    RemnantStore store(book);
    for (const char* kind : {"upper_guide", "lower_guide", "vertical_h", "upper_frame", "lower_frame"})
        store.add({RemnantShape::Bar, QString::fromLatin1(kind), {}, 2500, 0}, 10, QStringLiteral("замер"));
    store.add({RemnantShape::Sheet, QStringLiteral("4"), {}, 2000, 1200}, 5, QStringLiteral("замер"));
    // The stock must already be in the book here, because PlanOf reads the remnants through a
    // store of its own.
    PlanToAccept plan = PlanOf(book, NewOrders(book));
    qint64 used = 0, made = 0;
    for (const RemnantCount& remnant : plan.used) used += remnant.count;
    for (const RemnantCount& remnant : plan.made) made += remnant.count;
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        plan.orders = NewOrders(book);
        // Before the first run nothing has been taken yet, so that run starts with a surplus of
        // these remnants. Restocking stays outside the timer.
        Stock(store, plan.used);  // what the last acceptance took
        QElapsedTimer timer;
        timer.start();
        store.accept(plan);
        // Nanoseconds to milliseconds: 2,500,000 becomes 2.5.
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("  accepting a plan of %d orders:       %8.1f ms (median; %lld remnants taken, %lld left)\n",
                kPlanOrders, times[times.size() / 2], static_cast<long long>(used), static_cast<long long>(made));
}
