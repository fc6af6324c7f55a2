#include "WindowFixture.h"

#include <QtTest>

void WindowFixture::start() {
    form_ = std::make_unique<TForm1>();
    form_->show();
    // With no window manager (a test's own X server) nothing activates a shown window but asking.
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    watchdog_ = std::make_unique<UnexpectedModalWatchdog>();
}

void WindowFixture::finish() {
    const bool unexpectedModal = watchdog_ && watchdog_->sawUnexpectedModal();
    const QString text = watchdog_ ? watchdog_->unexpectedText() : QString();
    watchdog_.reset();
    form_.reset();
    QVERIFY2(!unexpectedModal, qPrintable("unexpected modal box: " + text));
}
