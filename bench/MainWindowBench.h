#pragma once
// What the benchmarks on the real main window share: the window shown as the program shows it, and the
// input changes whose recalculation they time.

#include "ui/uMain.h"

#include <QByteArray>
#include <QString>
#include <QTest>

#include <cstdlib>
#include <memory>

// Qt's offscreen platform when there is no display; before the QApplication is made.
inline void OffscreenWithoutDisplay() {
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The main window, shown; nullptr when it is never exposed.
inline std::unique_ptr<TForm1> ShownMainWindow() {
    auto window = std::make_unique<TForm1>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
    return window;
}

// Sets the width to `one`, or to `other` when it is `one` already: each call is one change of the input.
inline void ToggleWidth(TForm1& form, const QString& one, const QString& other) {
    form.SEWidth->setText(form.SEWidth->text() == one ? other : one);
}

inline void FlipSchlegel(TForm1& form) {
    form.CBUseShlegel->setChecked(!form.CBUseShlegel->isChecked());
}
