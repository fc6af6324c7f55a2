/*
 * Holds the order, book identity, agreed quote and payments whether or not the window exists, and
 * passes each on at once when it does. The first open() builds the window and replays what was
 * held, so nothing set earlier is lost. The catalogue is not held here, because the window reads
 * it from the shared design.
 */
#include "ui/PicturesCompanion.h"

#include "ui/PicturesWindow.h"
#include "ui/QuoteTab.h"

PicturesCompanion::PicturesCompanion(WindowDesign& design, std::function<void()> designChanged,
                                     std::function<void()> materialsChosen)
    : design_(design), designChanged_(std::move(designChanged)), materialsChosen_(std::move(materialsChosen)) {}
PicturesCompanion::~PicturesCompanion() = default;

void PicturesCompanion::follow(const CalculatedOrder& order) {
    // The identity stays empty; the book's number reaches the quote tab through showBookOrder.
    last_ = {order, {}};
    if (window_) window_->showOrder(last_);
}

void PicturesCompanion::showCatalogue() {
    if (window_) window_->showCatalogue();
}

void PicturesCompanion::showBookOrder(const OrderIdentity& order) {
    bookOrder_ = order;
    if (window_) window_->Quote->setBookOrder(order);
}

void PicturesCompanion::showAgreedQuote(const Agreed& agreed) {
    agreed_ = agreed;
    if (window_) window_->Quote->setAgreedQuote(agreed.quote, agreed.on, agreed.inputs);
}

void PicturesCompanion::showPayments(const std::vector<PaymentReceived>& payments) {
    payments_ = payments;
    if (window_) window_->Quote->setPayments(payments);
}

void PicturesCompanion::open(QWidget& mainWindow) {
    if (!window_) {
        window_ = std::make_unique<PicturesWindow>(mainWindow, design_, designChanged_, materialsChosen_);
        // The quote tab is still hidden, so these calls store data and leave the pricing to its
        // first show.
        window_->Quote->setBookOrder(bookOrder_);
        window_->Quote->setPayments(payments_);
        window_->Quote->setAgreedQuote(agreed_.quote, agreed_.on, agreed_.inputs);
        window_->showOrder(last_);
    }
    // Clearing just the minimised bit lets a maximised window come back maximised.
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->activateWindow();
}
