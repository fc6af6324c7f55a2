#pragma once
// What the order book's window asks of the main window. The book's window lives in a module of its
// own, loaded when it is first opened, so that the program starts without the SQL libraries; it
// reaches the main window only through this.

#include "calc/Order.h"
#include "drawing/QuotePage.h"
#include "plan/model/WorkOrder.h"
#include "quote/Quote.h"
#include "ui/BookDocument.h"

#include <QDate>

#include <QString>

#include <optional>
#include <vector>

class QWidget;

class BookHost {
public:
    // The order as the main window's inputs hold it now.
    virtual TOrderInputs currentInputs() const = 0;
    // Puts an order's inputs into the main window, which recalculates as if they had been typed.
    virtual void showInputs(const TOrderInputs& inputs) = 0;
    // The total in kopecks of the quote of these inputs, priced with the price list the quote tab
    // uses; nullopt when there is none.
    virtual std::optional<qint64> quoteTotal(const TOrderInputs& inputs) = 0;
    // The whole quote of which quoteTotal is the total.
    virtual std::optional<Quote> quoteOf(const TOrderInputs& inputs) = 0;
    // The workshop's materials catalogue that price list is read for; the default materials when
    // none can be read.
    virtual MaterialCatalogue materials() = 0;
    // The book's order the main window holds now, which the customer's quote page names; empty
    // when the main window's order is not one of the book's.
    virtual void showBookOrder(const OrderIdentity& order) = 0;
    // The quote that book's order was accepted at, on the day given, with the inputs it was
    // accepted with; nullopt when it has none.
    virtual void showAgreedQuote(const std::optional<Quote>& quote, const QDate& agreedOn,
                                 const TOrderInputs& inputs) = 0;
    // The payments that book's order received, which the customer's quote page lists with the
    // balance; none for an order without payments or no book's order.
    virtual void showPayments(const std::vector<PaymentReceived>& payments) = 0;
    // Marks the main window's order as a changed copy of the book's order `number`; an empty number
    // takes the mark off.
    virtual void markChanged(const QString& number) = 0;
    // The book's window the main window tells of its changes and asks before it leaves its order;
    // null when that window goes.
    virtual void attach(BookDocument* document) = 0;
    // Plans the orders together in the pictures window's cutting tab, off the window's thread.
    virtual void planTogether(const std::vector<IdentifiedOrder>& orders) = 0;
    // Offers the workshop's papers of the orders (their work orders, labels, ...) in a dialog over `parent`, made
    // of a plan of them together off the window's thread; `headings` are the book's fields of each order.
    virtual void makeDocuments(QWidget& parent, const std::vector<IdentifiedOrder>& orders,
                               const std::vector<WorkOrderHeading>& headings) = 0;

protected:
    ~BookHost() = default;
};
