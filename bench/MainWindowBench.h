#pragma once
// What the benchmarks on the real main window share: the window shown as the program shows it, its companion
// pictures window, the input changes whose recalculation they time, and waiting for a redrawn view.

#include "ui/PicturesWindow.h"
#include "ui/uMain.h"

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTest>

#include <benchmark/benchmark.h>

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

// What a benchmark on the main window runs in: Google Benchmark's arguments taken and the platform chosen
// before the application is made, then the main window shown (nullptr when it is never exposed).
class MainWindowBenchRun {
public:
    MainWindowBenchRun(int& argc, char* argv[]) : application_(Prepared(argc, argv), argv), window(ShownMainWindow()) {}

private:
    static int& Prepared(int& argc, char* argv[]) {
        benchmark::Initialize(&argc, argv);
        OffscreenWithoutDisplay();
        return argc;
    }

    QApplication application_;  // declared before the window, so made before it and destroyed after it

public:
    const std::unique_ptr<TForm1> window;
};

// Sets the width to `one`, or to `other` when it is `one` already: each call is one change of the input.
inline void ToggleWidth(TForm1& form, const QString& one, const QString& other) {
    form.SEWidth->setText(form.SEWidth->text() == one ? other : one);
}

inline void FlipSchlegel(TForm1& form) {
    form.CBUseShlegel->setChecked(!form.CBUseShlegel->isChecked());
}

// The companion pictures window of an order of three doors with two middle frames each, shown and painted once;
// nullptr when it is never exposed.
inline PicturesWindow* ShownPicturesWindow(TForm1& form) {
    form.SEWidth->setText(QStringLiteral("2400"));
    form.CBDoorsAmount->setCurrentIndex(1);
    form.CBMiddleFrame->setCurrentIndex(2);
    form.SketchAndCutting1->trigger();
    PicturesWindow* pictures = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<PicturesWindow*>(top)) pictures = found;
    if (!pictures || !QTest::qWaitForWindowExposed(pictures)) return nullptr;
    QTest::qWait(100);  // the first paint
    return pictures;
}

// Handles events until `view` has emitted `painted` once more; a view not redrawn within 5 s ends the benchmark.
template <typename View>
void WaitForPaint(View* view) {
    bool painted = false;
    const auto connection = QObject::connect(view, &View::painted, [&painted] { painted = true; });
    QElapsedTimer waited;
    waited.start();
    while (!painted && waited.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (!painted) qFatal("the view was not redrawn");
    QObject::disconnect(connection);
}
