/*
 * Prints one order of the book, either as its calculated report or as its quote. The order is
 * looked up first, and the quote option then decides the path. A quote comes from the agreement
 * stored with the order if there is one, and is otherwise worked out from the price list, which is
 * requested only for this option. The report is calculated afresh from the order's inputs with the
 * request's materials catalogue. An order that cannot be priced or calculated gives a message and
 * a failure status, with nothing on standard output.
 */
#include "calc/DesignError.h"
#include "calc/Order.h"
#include "calc/Report.h"
#include "cli/common/ExitStatus.h"
#include "cli/common/Program.h"
#include "cli/orders/BookOutput.h"
#include "cli/orders/OrderPricing.h"
#include "cli/orders/actions/Actions.h"
#include "orders/book/AgreedPrice.h"
#include "platform/ConvertError.h"
#include "platform/Cp1251.h"
#include "platform/ErrorMessage.h"
#include "quote/OrderTotal.h"
#include "quote/QuoteText.h"

namespace {

// An accepted order's agreed quote, saying so; any other order's quote by the price list given.
int ShowQuote(const BookOrder& order, const WorkshopPrices* prices) {
    std::string out;
    // The agreed quote comes first, and `prices` is not looked at for it, so later changes of the
    // price list do not alter what an accepted order shows.
    if (order.agreed) {
        out = "Согласованная смета заказа " + ShownOnTerminal(order.number.toStdString()) + " от " +
              order.agreed->when.toString(QStringLiteral("dd.MM.yyyy")).toStdString() +
              ": цены на день принятия заказа\r\n" + QuoteText(order.agreed->quote, "\r\n") + "\r\n";
    } else if (const std::optional<Quote> quote = OrderQuote(order.inputs, prices)) {
        out = QuoteText(*quote, "\r\n") + "\r\n";  // as korvena-report --quote prints it
    } else {
        Complain("order " + ShownOnTerminal(order.number.toStdString()) +
                 " has no quote: its figures make no real door, or the price list lacks a price it needs");
        return kExitSomeFailed;
    }
    return WriteToStandardOutput(out) ? kExitSuccess : kExitSomeFailed;
}

// The window's report of one order, or with --quote its quote.
class Show : public OrdersAction {
public:
    BookAccess access() const override { return BookAccess::Read; }
    bool needsPrices(const BookRequest& request) const override { return request.quote; }

    int run(OrderBook& book, const BookRequest& request, const WorkshopPrices* prices) const override {
        const BookOrder order = book.order(QString::fromStdString(request.arguments.front()));
        // Returns before the calculation, so neither the catalogue nor the windows1251 choice has
        // an effect on a quote.
        if (request.quote) return ShowQuote(order, prices);
        CalculatedOrder calculated;
        try {
            calculated = CalculateOrder(order.inputs, request.orderFile.catalogue);
        } catch (const EConvertError& error) {
            // This exception's text is in Windows-1251 and has to be converted for the terminal,
            // while the text of DesignError below is passed on as it is.
            Complain(cp1251::ToUtf8(WithFullStop(error.what())));
            return kExitSomeFailed;
        } catch (const DesignError& error) {
            Complain(error.what());
            return kExitSomeFailed;
        }
        const std::string report = BuildReport(calculated);
        // BuildReport gives Windows-1251 text, so that encoding is written unchanged and UTF-8 is
        // the one that needs converting.
        return WriteToStandardOutput(request.windows1251 ? report : cp1251::ToUtf8(report)) ? kExitSuccess
                                                                                            : kExitSomeFailed;
    }
};

}  // namespace

std::unique_ptr<OrdersAction> ShowAction() {
    return std::make_unique<Show>();
}
