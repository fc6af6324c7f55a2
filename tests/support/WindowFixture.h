#pragma once
// The main window as the program shows it, for one test function: created, shown and active; and a
// watchdog that fails the test when a modal box shows up that the test did not expect, since the
// command under test would otherwise wait in it for ever.

#include "ModalDialogs.h"
#include "ui/uMain.h"

#include <memory>

class WindowFixture {
public:
    // From the test's init() and cleanup(); each fails the test through QtTest when it must.
    void start();
    void finish();

    TForm1* form() const { return form_.get(); }
    UnexpectedModalWatchdog& watchdog() const { return *watchdog_; }

private:
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<UnexpectedModalWatchdog> watchdog_;
};
