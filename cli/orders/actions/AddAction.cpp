/*
 * Checks a new order's figures, prices it, enters it in the book and prints its number. The check
 * is a method of its own that needs no book, and run does not repeat it.
 */
#include "calc/DesignError.h"
#include "calc/Order.h"
#include "cli/common/ExitStatus.h"
#include "cli/common/Program.h"
#include "cli/orders/OrderPricing.h"
#include "cli/orders/actions/Actions.h"
#include "platform/ConvertError.h"
#include "platform/Cp1251.h"
#include "platform/ErrorMessage.h"

namespace {

class Add : public OrdersAction {
public:
    BookAccess access() const override { return BookAccess::Enter; }
    bool needsPrices(const BookRequest&) const override { return true; }

    // The window's refusal of an order's figures, or of its design.
    bool acceptable(const BookRequest& request) const override {
        try {
            // Called only for its exceptions; the result is dropped. Exceptions other than the two
            // caught here pass on to the caller.
            CalculateOrder(request.order.inputs, request.orderFile.catalogue);
            return true;
        } catch (const EConvertError& error) {
            // This text is in Windows-1251 and needs converting, while the design error's text
            // below is written as it is.
            Complain(cp1251::ToUtf8(WithFullStop(error.what())));
            return false;
        } catch (const DesignError& error) {
            Complain(error.what());
            return false;
        }
    }

    int run(OrderBook& book, const BookRequest& request, const WorkshopPrices* prices) const override {
        // A copy, since the request is const and pricing changes the order. Pricing comes before
        // add so that the book receives the quote and total.
        BookOrder order = request.order;
        PriceOrder(order, prices);
        book.add(order);
        // By now the order is in the book: a failing exit status here means that its number could
        // not be written, not that nothing was entered.
        return WriteToStandardOutput(order.number.toStdString() + "\n") ? kExitSuccess : kExitSomeFailed;
    }
};

}  // namespace

std::unique_ptr<OrdersAction> AddAction() {
    return std::make_unique<Add>();
}
