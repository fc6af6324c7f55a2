#pragma once
// The "Смета" tab: what the current order costs by the workshop's price list, as a table of lines
// and the total, following the inputs like the other tabs; and the settings of the quote (the
// price list, the workshop's name and contacts, how long a quote holds), remembered between runs.
// A price list that cannot be used is named with its reason here, and the window works on.

#include "calc/OrderInputs.h"
#include "drawing/PdfPages.h"
#include "drawing/QuotePage.h"
#include "drawing/QuoteSettings.h"
#include "ui/QuotePrices.h"

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

class QuoteTab : public QWidget {
    Q_OBJECT

public:
    explicit QuoteTab(QWidget* parent = nullptr);

    void setOrder(const IdentifiedOrder& order);
    // The catalogue the customer's page draws the design's materials from, the designer's own.
    void setMaterials(MaterialCatalogue materials);
    // The book's order the inputs hold, named on the customer's page: it stays the same order
    // while its inputs change. Empty when the order is not the book's.
    void setBookOrder(const OrderIdentity& order);
    // The payments that order received, which its page lists with the balance.
    void setPayments(const std::vector<PaymentReceived>& payments) { payments_ = payments; }
    // The quote the book's order was accepted at and the inputs it was accepted with: shown instead
    // of the list's prices while the inputs are those. nullopt for an order not accepted.
    void setAgreedQuote(const std::optional<Quote>& quote, const QDate& agreedOn, const TOrderInputs& inputs);
    // The customer's page of the current order.
    std::vector<PagePainter> pages();
    // The book's order the inputs hold; empty when they are not the book's.
    const OrderIdentity& bookOrder() const { return bookOrder_; }
    // The price list the tab prices with; nullopt when it cannot be used (Message says why).
    std::optional<WorkshopPrices> workshopPrices();
    // The quote shown; empty when there is none (Message says why).
    const std::optional<Quote>& quote() const { return content_.quote; }

    QLineEdit* PricesPath = nullptr;
    QPushButton* ChoosePrices = nullptr;
    QLineEdit* MaterialsPath = nullptr;
    QPushButton* ChooseMaterials = nullptr;
    QLineEdit* Workshop = nullptr;
    QLineEdit* Contacts = nullptr;
    QSpinBox* ValidDays = nullptr;
    QTableWidget* Table = nullptr;
    QLabel* Totals = nullptr;
    QLabel* Total = nullptr;
    QLabel* Message = nullptr;
    QLabel* ExampleNote = nullptr;  // shown while the prices are the example's
    QLabel* AgreedNote = nullptr;   // shown for an accepted order: whether the quote is the agreed one

signals:
    // The table has been painted with the current quote: benchmarks and tests wait for it.
    void painted();
    // Another materials file was chosen, and saved in the settings.
    void materialsChosen();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SettingsChange();
    void ChoosePricesClick();
    void ChooseMaterialsClick();
    void Refresh();
    void ShowQuote(const Quote& quote);
    void ShowFailure(const QString& why);
    bool ShowAgreed();
    QString AgreedLine() const;
    QuoteSettings FieldSettings() const;
    void ChooseFile(QLineEdit& field, const QString& title);

    QuotePrices prices_;
    QuotePageContent content_;
    OrderIdentity bookOrder_;
    std::vector<PaymentReceived> payments_;
    std::optional<Quote> agreed_;
    QDate agreedOn_;
    TOrderInputs agreedInputs_;
    bool showsAgreed_ = false;
    bool stale_ = true;  // the order or the settings changed while the tab was hidden
};
