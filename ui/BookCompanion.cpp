/*
 * Stands between the order book's window, which comes from a module loaded when first opened, and
 * the main form. Orders, payments and agreed quotes pass straight through to the form, while
 * totals, materials and documents also draw on the price list. Its path is read from the settings
 * at each call, and a QuoteError ends here: the caller gets a result without prices or an empty
 * catalogue.
 */
#include "ui/BookCompanion.h"

#include "drawing/QuoteSettings.h"
#include "platform/qt/ProgramModule.h"
#include "quote/OrderTotal.h"
#include "quote/QuoteError.h"
#include "ui/DocumentsDialog.h"
#include "ui/uMain.h"

#include <QWidget>

#include <stdexcept>

namespace {

using MakeBookWindow = QWidget* (*)(BookHost*, QWidget*);

MakeBookWindow LoadBookModule() {
    QString error;
    // The cast is unchecked: MakeBookWindow must match the signature the module exports under this
    // name, or the call is undefined.
    if (auto entry =
            reinterpret_cast<MakeBookWindow>(ResolveInProgramModule("korvena-book", "KorvenaMakeBookWindow", error)))
        return entry;
    throw std::runtime_error("Модуль книги заказов не загружается: " + error.toStdString());
}

}  // namespace

BookCompanion::BookCompanion(TForm1& form) : form_(form) {}
BookCompanion::~BookCompanion() = default;

void BookCompanion::open() {
    if (!window_) {
        // Resolved once per process. If loading throws, the static stays uninitialised and the
        // next open() tries again.
        static const MakeBookWindow makeWindow = LoadBookModule();
        window_.reset(makeWindow(this, &form_));
    }
    // Clears the minimised bit alone, so a window minimised from maximised comes back maximised.
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

TOrderInputs BookCompanion::currentInputs() const {
    return form_.ReadInputs();
}

void BookCompanion::showInputs(const TOrderInputs& inputs) {
    form_.ShowInputs(inputs);
}

// A price list that cannot be used leaves the order without a total; the quote tab says why.
std::optional<qint64> BookCompanion::quoteTotal(const TOrderInputs& inputs) {
    const std::optional<Quote> quote = quoteOf(inputs);
    // No quote stays distinct from a quote whose total is 0.
    return quote ? std::optional<qint64>(quote->total) : std::nullopt;
}

std::optional<Quote> BookCompanion::quoteOf(const TOrderInputs& inputs) {
    // Stays null when the list cannot be used, and OrderQuote is still called with it.
    const WorkshopPrices* prices = nullptr;
    try {
        prices = &prices_.prices(LoadQuoteSettings().pricesPath);
    } catch (const QuoteError&) {}
    return OrderQuote(inputs, prices);
}

MaterialCatalogue BookCompanion::materials() {
    try {
        return prices_.prices(LoadQuoteSettings().pricesPath).catalogue;
    } catch (const QuoteError&) {
        return {};
    }
}

void BookCompanion::showBookOrder(const OrderIdentity& order) {
    form_.ShowBookOrder(order);
}

void BookCompanion::showPayments(const std::vector<PaymentReceived>& payments) {
    form_.ShowPayments(payments);
}

void BookCompanion::showAgreedQuote(const std::optional<Quote>& quote, const QDate& agreedOn,
                                    const TOrderInputs& inputs) {
    form_.ShowAgreedQuote(quote, agreedOn, inputs);
}

void BookCompanion::markChanged(const QString& number) {
    form_.ShowChangedMark(number);
}

void BookCompanion::attach(BookDocument* document) {
    form_.AttachBookDocument(document);
}

void BookCompanion::planTogether(const std::vector<IdentifiedOrder>& orders) {
    // Their designs were calculated with the catalogue, whose sheets their panels are cut from.
    form_.PlanTogether(orders, materials());
}

void BookCompanion::makeDocuments(QWidget& parent, const std::vector<IdentifiedOrder>& orders,
                                  const std::vector<WorkOrderHeading>& headings) {
    // Prices start absent and are filled in only if the list loads, so the dialog opens either
    // way; materials() handles its own failure.
    DocumentsRequest request{orders, headings, materials(), std::nullopt, LoadCuttingSettings()};
    try {
        request.prices = prices_.prices(LoadQuoteSettings().pricesPath);
    } catch (const QuoteError&) {}
    DocumentsDialog::Open(parent, std::move(request));
}
