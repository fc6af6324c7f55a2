// The actions of an order's money and dates: pay, payments, cancel-payment and set-date.

#include "cli/common/ExitStatus.h"
#include "cli/common/Program.h"
#include "cli/orders/BookOutput.h"
#include "cli/orders/PaymentOutput.h"
#include "cli/orders/actions/Actions.h"

namespace {

// Reads the first argument as the order's number. The list must not be empty, since front() of an
// empty vector is undefined.
QString Number(const BookRequest& request) {
    return QString::fromStdString(request.arguments.front());
}

// Enters the payment; prints its id, which cancel-payment takes.
class Pay : public OrdersAction {
public:
    int run(OrderBook& book, const BookRequest& request, const WorkshopPrices*) const override {
        Payment payment = request.payment;
        // A payment entered without a date counts as made today, by the local clock of the
        // machine.
        if (!payment.date.isValid()) payment.date = QDate::currentDate();
        // Works on the local copy because its id is read back from it for the output once pay
        // returns.
        book.pay(Number(request), payment);
        // The payment is already in the book here, so a failed write changes only the exit status
        // and does not take the payment back.
        return WriteToStandardOutput(std::to_string(payment.id) + "\n") ? kExitSuccess : kExitSomeFailed;
    }
};

// The order's sums, then its payments as they were entered, the cancelled ones marked.
class Payments : public OrdersAction {
public:
    BookAccess access() const override { return BookAccess::Read; }

    int run(OrderBook& book, const BookRequest& request, const WorkshopPrices*) const override {
        const BookOrder order = book.order(Number(request));
        std::string out = ShownOnTerminal("Заказ " + order.number.toStdString() + ": " + MoneyText(order)) + "\n";
        for (const Payment& payment : book.payments(order.number)) out += PaymentLine(payment);
        return WriteToStandardOutput(out) ? kExitSuccess : kExitSomeFailed;
    }
};

// Takes the id of a payment, not the number of an order, and prints nothing on success.
class CancelPayment : public OrdersAction {
public:
    int run(OrderBook& book, const BookRequest& request, const WorkshopPrices*) const override {
        book.cancelPayment(std::stoll(request.arguments.front()));
        return kExitSuccess;
    }
};

// Due and installation dates are independent: one, the other or both may be given. A date that is
// absent leaves the order's own untouched, and with neither the book is not called at all.
class SetDate : public OrdersAction {
public:
    int run(OrderBook& book, const BookRequest& request, const WorkshopPrices*) const override {
        if (request.due) book.setDue(Number(request), *request.due);
        if (request.install) book.setInstall(Number(request), *request.install);
        return kExitSuccess;
    }
};

}  // namespace

std::unique_ptr<OrdersAction> PayAction() {
    return std::make_unique<Pay>();
}

std::unique_ptr<OrdersAction> PaymentsAction() {
    return std::make_unique<Payments>();
}

std::unique_ptr<OrdersAction> CancelPaymentAction() {
    return std::make_unique<CancelPayment>();
}

std::unique_ptr<OrdersAction> SetDateAction() {
    return std::make_unique<SetDate>();
}
