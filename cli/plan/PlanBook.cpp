/*
 * Gives the cutting plan access to the order book: it reads the stored remnants and records an
 * accepted plan. Both operations go through open, which starts Qt if needed and opens the book
 * once, so they share one connection. Errors of the book are caught here and turned into a message
 * and a return value. After close the next use opens everything again.
 */
#include "cli/plan/PlanBook.h"

#include "cli/common/ExitStatus.h"
#include "cli/common/Program.h"
#include "orders/book/OrderBook.h"
#include "orders/book/PlanAcceptance.h"
#include "orders/book/RemnantStore.h"
#include "quote/OrderTotal.h"

#include <QCoreApplication>

#include <optional>

// Qt's SQL drivers are plugins, found through the application object.
struct PlanBook::Open {
    // The order of these members matters: they are destroyed in reverse, so the book goes before
    // the application whose drivers it uses.
    std::optional<QCoreApplication> application;
    std::optional<OrderBook> book;
};

PlanBook::PlanBook(int argc, char** argv, std::string database, bool accepting)
    : argc_(argc), argv_(argv), database_(std::move(database)), accepting_(accepting) {}

PlanBook::~PlanBook() {
    close();
}

void PlanBook::close() {
    if (!open_) return;
    // The book is closed first, while the application is still there.
    open_->book.reset();
    open_->application.reset();
    open_.reset();
}

bool PlanBook::open() {
    // A set open_ means that the book is open too, because a failed attempt is undone below.
    if (open_) return true;
    open_ = std::make_unique<Open>();
    // An application that already exists is used and is not ended by close. QCoreApplication keeps
    // a reference to argc, so it is given the member, which outlives it.
    if (!QCoreApplication::instance()) open_->application.emplace(argc_, argv_);
    try {
        open_->book.emplace(ChosenBookLocation(QString::fromStdString(database_)),
                            accepting_ ? BookAccess::Change : BookAccess::Read);
        return true;
    } catch (const BookError& error) {
        Complain(error.what());
        // Drops the application as well, so that a later call starts from nothing instead of
        // finding open_ without a book.
        close();
        return false;
    }
}

bool PlanBook::readRemnants(std::vector<BarRemnant>& bars, std::vector<SheetRemnant>& sheets) {
    if (!open()) return false;
    try {
        // Bars and sheets are picked from one reading of the store, so they describe the same
        // state.
        const QList<StoredRemnant> store = RemnantStore(*open_->book).remnants();
        bars = BarRemnantsOf(store);
        sheets = SheetRemnantsOf(store);
        return true;
    } catch (const BookError& error) {
        Complain(error.what());
        return false;
    }
}

int PlanBook::accept(const BarPlan* bars, const SheetPlan* sheets, const std::vector<std::string>& orders,
                     const WorkshopPrices* prices) {
    if (!open()) return kExitUnusable;
    try {
        const PlanToAccept acceptance = AcceptanceOf(bars, sheets, orders);
        const qint64 number = RemnantStore(*open_->book).accept(acceptance, [prices](const TOrderInputs& inputs) {
            return OrderQuote(inputs, prices);
        });
        // Adds up the remnants, not the rows: rows with counts 2 and 3 give "5".
        const auto total = [](const QList<RemnantCount>& counts) {
            qint64 sum = 0;
            for (const RemnantCount& count : counts) sum += count.count;
            return std::to_string(sum);
        };
        // Complain serves here for news of success too: it writes to standard error, which keeps
        // standard output for the plan.
        Complain("accepted as cutting plan " + std::to_string(number) + ": " +
                 std::to_string(acceptance.orders.size()) + " orders move to В работе, " + total(acceptance.used) +
                 " remnants leave the store and " + total(acceptance.made) + " join it");
        return kExitSuccess;
    } catch (const BookError& error) {
        Complain(error.what());
        return kExitSomeFailed;
    }
}
