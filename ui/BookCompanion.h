#pragma once
// The main window's link to the order book's window: the window comes from the book's module,
// loaded and created on the first open, so a run that never opens the book never loads Qt SQL.

#include "ui/BookHost.h"
#include "ui/QuotePrices.h"

#include <memory>

class QWidget;
class TForm1;

class BookCompanion : public BookHost {
public:
    explicit BookCompanion(TForm1& form);
    ~BookCompanion();

    // Shows the window, creating it on the first call, and brings it to the front. Throws
    // std::runtime_error (Russian, UTF-8) when the module cannot be loaded.
    void open();

    // The window once opened; null before.
    QWidget* window() const { return window_.get(); }

    TOrderInputs currentInputs() const override;
    void showInputs(const TOrderInputs& inputs) override;
    std::optional<qint64> quoteTotal(const TOrderInputs& inputs) override;
    std::optional<Quote> quoteOf(const TOrderInputs& inputs) override;
    MaterialCatalogue materials() override;
    void showBookOrder(const OrderIdentity& order) override;
    void showPayments(const std::vector<PaymentReceived>& payments) override;
    void showAgreedQuote(const std::optional<Quote>& quote, const QDate& agreedOn, const TOrderInputs& inputs) override;
    void markChanged(const QString& number) override;
    void attach(BookDocument* document) override;
    void planTogether(const std::vector<IdentifiedOrder>& orders) override;
    void makeDocuments(QWidget& parent, const std::vector<IdentifiedOrder>& orders,
                       const std::vector<WorkOrderHeading>& headings) override;

private:
    TForm1& form_;
    QuotePrices prices_;  // read again only when the file changes
    std::unique_ptr<QWidget> window_;
};
