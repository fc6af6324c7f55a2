#include "ui/BackgroundPlanner.h"

#include <QtConcurrent/QtConcurrentRun>

BackgroundPlanner::BackgroundPlanner(QObject* parent) : QObject(parent) {
    connect(&watcher_, &QFutureWatcher<OrderPlan>::finished, this, &BackgroundPlanner::runningFinished);
}

BackgroundPlanner::~BackgroundPlanner() {
    if (running_) future_.waitForFinished();
}

void BackgroundPlanner::request(const OrderPlanRequest& request) {
    if (running_) waiting_ = request;
    else start(request);
}

void BackgroundPlanner::finish() {
    while (running_) {
        future_.waitForFinished();
        runningFinished();
    }
}

void BackgroundPlanner::start(const OrderPlanRequest& request) {
    running_ = true;
    future_ = QtConcurrent::run(PlanOrder, request);
    watcher_.setFuture(future_);
}

// Also called by finish() before the watcher reports, so a late report of a plan already taken
// finds nothing to do.
void BackgroundPlanner::runningFinished() {
    if (!running_ || !future_.isFinished()) return;
    const OrderPlan plan = future_.result();
    running_ = false;
    if (waiting_) {
        start(*waiting_);
        waiting_.reset();
    }
    emit planned(plan);
}
