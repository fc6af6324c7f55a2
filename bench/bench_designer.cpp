// The designer: the time from a change in its panel (the selected section's material, by the
// drop-down) to the sketch redrawn on screen, with the main window's report replaced on the way; and
// the same change with the quote tab in front, to the quote's table redrawn. Goal: the two together
// within one frame, 16 ms.

#include "bench/MainWindowBench.h"
#include "ui/DesignerSketch.h"
#include "ui/DesignerTab.h"
#include "ui/PicturesWindow.h"
#include "ui/QuoteTab.h"
#include "ui/designer/DesignPanel.h"
#include "ui/designer/MaterialChoices.h"

#include <QApplication>
#include <QComboBox>
#include <QSettings>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

TForm1* form = nullptr;
PicturesWindow* pictures = nullptr;

// The selected section's material, board and glass in turn, chosen as a click in the drop-down does.
void ToggleMaterial() {
    static bool board = false;
    board = !board;
    auto* material = pictures->Designer->Panel->findChild<QComboBox*>("material");
    const int row =
        MaterialChoiceRow(*qobject_cast<QStandardItemModel*>(material->model()), board ? "fill_10" : "fill_4");
    material->setCurrentIndex(row);
    emit material->activated(row);
}

void ChangeToRedrawnSketch(benchmark::State& state) {
    pictures->Tabs->setCurrentWidget(pictures->Designer);
    QTest::qWait(50);
    for (auto _ : state) {
        ToggleMaterial();
        WaitForPaint(pictures->Sketch);
    }
}
BENCHMARK(ChangeToRedrawnSketch)->Unit(benchmark::kMillisecond)->UseRealTime();

void ChangeToRedrawnQuote(benchmark::State& state) {
    pictures->Tabs->setCurrentWidget(pictures->Quote);
    QTest::qWait(50);
    for (auto _ : state) {
        ToggleMaterial();
        WaitForPaint(pictures->Quote);
    }
    pictures->Tabs->setCurrentWidget(pictures->Designer);
}
BENCHMARK(ChangeToRedrawnQuote)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    OffscreenWithoutDisplay();
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);  // the user's own settings stay untouched
    QSettings(QStringLiteral("Korvena"), QStringLiteral("Korvena")).clear();
    const std::unique_ptr<TForm1> window = ShownMainWindow();
    if (!window) return 1;
    form = window.get();
    pictures = ShownPicturesWindow(*form);
    if (!pictures) return 1;
    // Five doors of three sections, the first door's upper section of its own material in turn: a
    // design the report lists door by door.
    form->SEWidth->setText(QStringLiteral("4000"));
    form->CBDoorsAmount->setCurrentText(QStringLiteral("5"));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
