#pragma once
// Accepting a cutting plan into the order book off the window's thread, through a connection of its own: a
// database connection serves only the thread that opened it. One acceptance runs at a time.

#include "orders/book/BookLocation.h"
#include "orders/book/Remnants.h"
#include "quote/Quote.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

// The quotes the window priced for orders that agree one on their way to «В работе», by their inputs.
using AcceptanceQuotes = std::vector<std::pair<TOrderInputs, Quote>>;

class PlanAcceptor : public QObject {
    Q_OBJECT

public:
    explicit PlanAcceptor(QObject* parent = nullptr);
    // Waits for the acceptance running: the book's module must outlive it.
    ~PlanAcceptor() override;

    // Accepts the plan; `done` is told on this object's thread, with an empty text when the plan is recorded and
    // otherwise why not, in Russian. Refused at once while another runs.
    void accept(const BookLocation& location, const PlanToAccept& plan, const AcceptanceQuotes& quotes,
                std::function<void(const QString&)> done);

private:
    QFutureWatcher<QString> watcher_;
    std::function<void(const QString&)> done_;
};
