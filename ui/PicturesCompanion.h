#pragma once
// The main window's link to its companion window of pictures: it remembers the order calculated
// last and creates the window only when it is first opened, so a run that never opens it pays
// nothing for it.

#include "calc/Order.h"
#include "drawing/QuotePage.h"
#include "drawing/Sketch.h"
#include "quote/Quote.h"

#include <QDate>

#include <functional>
#include <memory>

class PicturesWindow;
class QWidget;
class WindowDesign;

class PicturesCompanion {
public:
    // The window's «Эскиз» tab designs `design`, which outlives the companion; `designChanged` makes
    // the main window's order of it; `materialsChosen` reads the catalogue another file was chosen for.
    PicturesCompanion(WindowDesign& design, std::function<void()> designChanged, std::function<void()> materialsChosen);
    ~PicturesCompanion();

    // After every successful recalculation; an open window redraws.
    void follow(const CalculatedOrder& order);

    // The catalogue was read again: an open window shows its materials.
    void showCatalogue();

    // The book's order the main window holds, named on the quote's page; empty for none.
    void showBookOrder(const OrderIdentity& order);

    // The quote that order was accepted at, which the quote tab shows while the inputs are its own.
    struct Agreed {
        std::optional<Quote> quote;
        QDate on;
        TOrderInputs inputs;
    };
    void showAgreedQuote(const Agreed& agreed);
    // The payments of that order, which the quote's page lists.
    void showPayments(const std::vector<PaymentReceived>& payments);

    // Shows the window with the last order, creating it on the first call, and brings it to the front.
    void open(QWidget& mainWindow);

    // The window once opened; null before.
    PicturesWindow* window() const { return window_.get(); }

private:
    IdentifiedOrder last_;
    OrderIdentity bookOrder_;
    Agreed agreed_;
    std::vector<PaymentReceived> payments_;
    WindowDesign& design_;
    std::function<void()> designChanged_;
    std::function<void()> materialsChosen_;
    std::unique_ptr<PicturesWindow> window_;
};
