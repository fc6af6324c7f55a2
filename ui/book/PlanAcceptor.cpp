#include "ui/book/PlanAcceptor.h"

#include "orders/book/OrderBook.h"
#include "orders/book/RemnantStore.h"

#include <QtConcurrent>

namespace {

QString Accept(const BookLocation& location, const PlanToAccept& plan) {
    try {
        OrderBook book(location, BookAccess::Change);
        RemnantStore(book).accept(plan);
        return {};
    } catch (const BookError& error) {
        return error.russian();
    }
}

}  // namespace

PlanAcceptor::PlanAcceptor(QObject* parent) : QObject(parent) {
    connect(&watcher_, &QFutureWatcher<QString>::finished, this, [this] {
        const auto done = std::move(done_);
        done_ = nullptr;
        if (done) done(watcher_.result());
    });
}

PlanAcceptor::~PlanAcceptor() {
    watcher_.waitForFinished();
}

void PlanAcceptor::accept(const BookLocation& location, const PlanToAccept& plan,
                          std::function<void(const QString&)> done) {
    if (watcher_.isRunning()) {
        done(QStringLiteral("Предыдущий раскрой ещё принимается; дождитесь его."));
        return;
    }
    done_ = std::move(done);
    watcher_.setFuture(QtConcurrent::run([location, plan] { return Accept(location, plan); }));
}
