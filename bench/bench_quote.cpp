// The companion window's quote tab: the time from one change of the main window's inputs to the
// quote redrawn on screen, on the real windows with the example price list; and the quote alone.
// Goal: under 5 ms from the change to the redrawn tab.

#include "bench/MainWindowBench.h"
#include "calc/CutList.h"
#include "calc/DoorSet.h"
#include "calc/PriceList.h"
#include "orders/MaterialsCatalogue.h"
#include "quote/PriceListLocation.h"
#include "quote/PriceListReader.h"
#include "quote/Quote.h"
#include "ui/PicturesWindow.h"
#include "ui/QuoteTab.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

TForm1* form = nullptr;
PicturesWindow* pictures = nullptr;

void WidthToRedrawnQuote(benchmark::State& state) {
    for (auto _ : state) {
        ToggleWidth(*form, QStringLiteral("2410"), QStringLiteral("2400"));
        WaitForPaint(pictures->Quote);
    }
    if (!pictures->Quote->quote()) qFatal("no quote: %s", qPrintable(pictures->Quote->Message->text()));
}
BENCHMARK(WidthToRedrawnQuote)->Unit(benchmark::kMillisecond)->UseRealTime();

void SchlegelToRedrawnQuote(benchmark::State& state) {
    for (auto _ : state) {
        FlipSchlegel(*form);
        WaitForPaint(pictures->Quote);
    }
}
BENCHMARK(SchlegelToRedrawnQuote)->Unit(benchmark::kMillisecond)->UseRealTime();

// The quote alone from a calculated order, price list in hand.
void QuoteOfAnOrder(benchmark::State& state) {
    const std::filesystem::path programDir = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    const auto path = ExamplePriceListPath(programDir);
    if (!path) qFatal("the example price list is not beside the program");
    const WorkshopPrices prices = ReadWorkshopPricesFile(path->string(), ReadChosenMaterials("", programDir).catalogue);
    TOrderParams order{std::string(kProfileH), true, "4000", "2600", 4000, 2600, 5, 4, 8};
    const TCalcResults results = CalculateDoorSet(order);
    for (auto _ : state) benchmark::DoNotOptimize(MakeQuote(prices, order, FiguresOf(order, results)));
}
BENCHMARK(QuoteOfAnOrder)->Unit(benchmark::kMicrosecond);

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
    pictures->Tabs->setCurrentWidget(pictures->Quote);
    QTest::qWait(100);  // the quote's first paint
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
