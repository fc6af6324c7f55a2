// The companion window's sketch: the time from one change of the main window's inputs to the
// sketch redrawn on screen, on the real windows; the same change with the cutting tab in front;
// and the drawing alone into an image. Goal: under 5 ms from the change to the redrawn sketch.

#include "bench/MainWindowBench.h"
#include "calc/Order.h"
#include "calc/PriceList.h"
#include "drawing/Sketch.h"
#include "ui/CuttingTab.h"
#include "ui/PicturesWindow.h"
#include "ui/SketchView.h"

#include <QApplication>
#include <QImage>
#include <QTabWidget>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

TForm1* form = nullptr;
PicturesWindow* pictures = nullptr;

void ChangeToRedrawnSketch(benchmark::State& state) {
    for (auto _ : state) {
        FlipSchlegel(*form);
        WaitForPaint(pictures->Sketch);
    }
}
BENCHMARK(ChangeToRedrawnSketch)->Unit(benchmark::kMillisecond)->UseRealTime();

void WidthToRedrawnSketch(benchmark::State& state) {
    for (auto _ : state) {
        ToggleWidth(*form, QStringLiteral("2410"), QStringLiteral("2400"));
        WaitForPaint(pictures->Sketch);
    }
}
BENCHMARK(WidthToRedrawnSketch)->Unit(benchmark::kMillisecond)->UseRealTime();

// Typing in the main window with the cutting tab in front: the change returns while the plan is
// made on a worker thread. Goal: as fast as with the sketch in front, far below the plan's second.
void WidthWithCuttingTabShown(benchmark::State& state) {
    pictures->Tabs->setCurrentWidget(pictures->Cutting);
    for (auto _ : state) ToggleWidth(*form, QStringLiteral("2410"), QStringLiteral("2400"));
    if (!QTest::qWaitFor([] { return !pictures->Cutting->planning(); }, 30000)) qFatal("the plan did not end");
    pictures->Tabs->setCurrentWidget(pictures->Sketch);
}
BENCHMARK(WidthWithCuttingTabShown)->Unit(benchmark::kMillisecond)->UseRealTime();

// The drawing alone, 5 doors with 4 middle frames each, into an image the size of the view.
void PaintSketchIntoImage(benchmark::State& state) {
    const IdentifiedOrder sketch{CalculateOrder({std::string(kProfileH), true, "4000", "2600", "5", "4", 4}), {}};
    QImage image(pictures->Sketch->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        PaintSketch(painter, image.rect(), sketch);
    }
}
BENCHMARK(PaintSketchIntoImage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
    const MainWindowBenchRun run(argc, argv);
    if (!run.window) return 1;
    form = run.window.get();
    pictures = ShownPicturesWindow(*form);
    if (!pictures) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
