/*
 * Runs an acceptance on a thread of Qt's pool and brings its outcome back through the watcher's
 * finished signal. Accept turns a BookError into its Russian text, so the result is one string,
 * empty for success. done_ holds the caller's callback from the start of a run until that signal.
 */
#include "ui/book/PlanAcceptor.h"

#include "orders/book/OrderBook.h"
#include "orders/book/RemnantStore.h"

#include <QtConcurrent>

#include <tuple>

namespace {

bool SameInputs(const TOrderInputs& a, const TOrderInputs& b) {
    return std::tie(a.ProfileText, a.UseShlegel, a.WidthText, a.HeightText, a.DoorsText, a.MiddleFramesText,
                    a.FillWidth, a.ColourText, a.DesignText) == std::tie(b.ProfileText, b.UseShlegel, b.WidthText,
                                                                         b.HeightText, b.DoorsText, b.MiddleFramesText,
                                                                         b.FillWidth, b.ColourText, b.DesignText);
}

// An order changed since it was priced finds no quote, and agrees none.
QString Accept(const BookLocation& location, const PlanToAccept& plan, const AcceptanceQuotes& quotes) {
    try {
        OrderBook book(location, BookAccess::Change);
        RemnantStore(book).accept(plan, [&quotes](const TOrderInputs& inputs) -> std::optional<Quote> {
            // With equal inputs listed twice, the first quote is taken.
            for (const auto& [priced, quote] : quotes)
                if (SameInputs(priced, inputs)) return quote;
            return std::nullopt;
        });
        return {};
    } catch (const BookError& error) {
        return error.russian();
    }
}

}  // namespace

PlanAcceptor::PlanAcceptor(QObject* parent) : QObject(parent) {
    connect(&watcher_, &QFutureWatcher<QString>::finished, this, [this] {
        // Moved out before the call, so that done may itself start the next acceptance, which
        // stores a new done_.
        const auto done = std::move(done_);
        done_ = nullptr;
        if (done) done(watcher_.result());
    });
}

PlanAcceptor::~PlanAcceptor() {
    // The callback of an acceptance still running is not called: the watcher goes before its
    // signal is delivered.
    watcher_.waitForFinished();
}

void PlanAcceptor::accept(const BookLocation& location, const PlanToAccept& plan, const AcceptanceQuotes& quotes,
                          std::function<void(const QString&)> done) {
    if (watcher_.isRunning()) {
        done(QStringLiteral("Предыдущий раскрой ещё принимается; дождитесь его."));
        return;
    }
    done_ = std::move(done);
    // The lambda holds copies, since the caller's references may be gone when the worker reads
    // them.
    watcher_.setFuture(QtConcurrent::run([location, plan, quotes] { return Accept(location, plan, quotes); }));
}
