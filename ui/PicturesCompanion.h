#pragma once
// The main window's link to its companion window of pictures: it remembers the order calculated
// last and creates the window only when it is first opened, so a run that never opens it pays
// nothing for it.

#include "drawing/Sketch.h"

#include <memory>

class PicturesWindow;
class QWidget;

class PicturesCompanion {
public:
    PicturesCompanion();
    ~PicturesCompanion();

    // After every successful recalculation; an open window redraws.
    void follow(const TOrderParams& order, const TCalcResults& results);

    // The book's order the main window holds, named on the quote's page; an empty number for none.
    void showBookOrder(const QString& number, const QString& customer);

    // Shows the window with the last order, creating it on the first call, and brings it to the front.
    void open(QWidget& mainWindow);

    // The window once opened; null before.
    PicturesWindow* window() const { return window_.get(); }

private:
    SketchOrder last_;
    QString bookNumber_;
    QString bookCustomer_;
    std::unique_ptr<PicturesWindow> window_;
};
