#include "ui/PicturesCompanion.h"

#include "ui/PicturesWindow.h"

PicturesCompanion::PicturesCompanion() = default;
PicturesCompanion::~PicturesCompanion() = default;

void PicturesCompanion::follow(const TOrderParams& order, const TCalcResults& results) {
    last_ = {order, results, {}};
    if (window_) window_->showOrder(last_);
}

void PicturesCompanion::open(QWidget& mainWindow) {
    if (!window_) {
        window_ = std::make_unique<PicturesWindow>(mainWindow);
        window_->showOrder(last_);
    }
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->activateWindow();
}
