#pragma once
// Makes the cutting tab's plans on a worker thread, so that the window stays responsive while the
// optimiser searches. One plan runs at a time: a request made meanwhile waits, and a newer one takes
// its place, since only the newest settings matter by the time the running plan ends.

#include "ui/OrderPlan.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>

#include <optional>

class BackgroundPlanner : public QObject {
    Q_OBJECT

public:
    explicit BackgroundPlanner(QObject* parent = nullptr);
    // Waits for the running plan: it reads nothing of ours, but the planner module must outlive it.
    ~BackgroundPlanner() override;

    void request(const OrderPlanRequest& request);
    // A plan is running or waiting.
    bool busy() const { return running_; }
    // Blocks until every request is planned; their plans are reported before it returns.
    void finish();

signals:
    // Every plan that ran, in the order of the requests; the receiver tells an old one by its generation.
    void planned(const OrderPlan& plan);

private:
    void start(const OrderPlanRequest& request);
    void runningFinished();

    bool running_ = false;
    QFuture<OrderPlan> future_;
    QFutureWatcher<OrderPlan> watcher_;
    std::optional<OrderPlanRequest> waiting_;
};
