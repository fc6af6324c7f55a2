// The actions that make the same change to every order named: status, delete and restore.

#include "cli/common/ExitStatus.h"
#include "cli/common/Program.h"
#include "cli/orders/BookOutput.h"
#include "cli/orders/OrderPricing.h"
#include "cli/orders/actions/Actions.h"
#include "orders/book/AgreedPrice.h"
#include "quote/OrderTotal.h"

namespace {

// Holds the loop, the error reports and the exit status; a derived class supplies only the change
// to a single order.
class EachOrder : public OrdersAction {
public:
    // Each order that fails is reported, and the others are done.
    int run(OrderBook& book, const BookRequest& request, const WorkshopPrices* prices) const override {
        int status = kExitSuccess;
        for (const std::string& number : request.arguments) {
            // The try sits inside the loop, so one failure does not stop the rest: if the second
            // of three numbers fails, the first and third are still changed and the result is
            // kExitSomeFailed. Only BookError is handled this way; another exception ends the run,
            // with the earlier orders already changed.
            try {
                change(book, QString::fromStdString(number), request, prices);
            } catch (const BookError& error) {
                Complain(ShownOnTerminal(error.what()));
                status = kExitSomeFailed;
            }
        }
        return status;
    }

private:
    // Must throw BookError when the order cannot be changed, as run takes a normal return for
    // success.
    virtual void change(OrderBook& book, const QString& number, const BookRequest& request,
                        const WorkshopPrices* prices) const = 0;
};

class SetStatus : public EachOrder {
public:
    // Accepting an order agrees its quote.
    bool needsPrices(const BookRequest& request) const override { return AgreesQuote(request.status); }

private:
    void change(OrderBook& book, const QString& number, const BookRequest& request,
                const WorkshopPrices* prices) const override {
        // The action knows only the order's number, so it passes a function that makes a quote
        // from whatever inputs the book gives it. The lambda copies just the pointer, so the
        // prices must outlive the call.
        book.setStatus(number, request.status,
                       [prices](const TOrderInputs& inputs) { return OrderQuote(inputs, prices); });
    }
};

// Like Restore, it adds nothing to the base's needsPrices and ignores the prices it is handed.
class Delete : public EachOrder {
    void change(OrderBook& book, const QString& number, const BookRequest&, const WorkshopPrices*) const override {
        book.moveToBin(number);
    }
};

class Restore : public EachOrder {
    void change(OrderBook& book, const QString& number, const BookRequest&, const WorkshopPrices*) const override {
        book.restore(number);
    }
};

}  // namespace

std::unique_ptr<OrdersAction> SetStatusAction() {
    return std::make_unique<SetStatus>();
}

std::unique_ptr<OrdersAction> DeleteAction() {
    return std::make_unique<Delete>();
}

std::unique_ptr<OrdersAction> RestoreAction() {
    return std::make_unique<Restore>();
}
