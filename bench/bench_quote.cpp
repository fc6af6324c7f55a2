// The companion window's quote tab: the time from one change of the main window's inputs to the
// quote redrawn on screen, on the real windows with the example price list; and the quote alone.
// Goal: under 5 ms from the change to the redrawn tab.

#include "calc/CutList.h"
#include "calc/DoorSet.h"
#include "calc/PriceList.h"
#include "quote/PriceListLocation.h"
#include "quote/PriceListReader.h"
#include "quote/Quote.h"
#include "ui/PicturesWindow.h"
#include "ui/QuoteTab.h"
#include "ui/uMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

TForm1* form = nullptr;
PicturesWindow* pictures = nullptr;

// Handles events until the quote's table has been painted once more.
void WaitForPaint() {
    bool painted = false;
    const auto connection = QObject::connect(pictures->Quote, &QuoteTab::painted, [&painted] { painted = true; });
    QElapsedTimer waited;
    waited.start();
    while (!painted && waited.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (!painted) qFatal("the quote was not redrawn");
    QObject::disconnect(connection);
}

void WidthToRedrawnQuote(benchmark::State& state) {
    for (auto _ : state) {
        const bool wide = form->SEWidth->text() == QStringLiteral("2410");
        form->SEWidth->setText(wide ? QStringLiteral("2400") : QStringLiteral("2410"));
        WaitForPaint();
    }
    if (!pictures->Quote->quote()) qFatal("no quote: %s", qPrintable(pictures->Quote->Message->text()));
}
BENCHMARK(WidthToRedrawnQuote)->Unit(benchmark::kMillisecond)->UseRealTime();

void SchlegelToRedrawnQuote(benchmark::State& state) {
    for (auto _ : state) {
        form->CBUseShlegel->setChecked(!form->CBUseShlegel->isChecked());
        WaitForPaint();
    }
}
BENCHMARK(SchlegelToRedrawnQuote)->Unit(benchmark::kMillisecond)->UseRealTime();

// The quote alone from a calculated order, price list in hand.
void QuoteOfAnOrder(benchmark::State& state) {
    const auto path = ExamplePriceListPath(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    if (!path) qFatal("the example price list is not beside the program");
    const WorkshopPrices prices = ReadWorkshopPricesFile(path->string());
    TOrderParams order{std::string(kProfileH), true, "4000", "2600", 4000, 2600, 5, 4, 8};
    const TCalcResults results = CalculateDoorSet(order);
    for (auto _ : state) benchmark::DoNotOptimize(MakeQuote(prices, order, FiguresOf(order, results)));
}
BENCHMARK(QuoteOfAnOrder)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);  // the user's own settings stay untouched
    QSettings(QStringLiteral("Korvena"), QStringLiteral("Korvena")).clear();
    auto window = std::make_unique<TForm1>();
    form = window.get();
    form->show();
    if (!QTest::qWaitForWindowExposed(form)) return 1;
    form->SEWidth->setText(QStringLiteral("2400"));
    form->CBDoorsAmount->setCurrentIndex(1);
    form->CBMiddleFrame->setCurrentIndex(2);
    form->SketchAndCutting1->trigger();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<PicturesWindow*>(top)) pictures = found;
    if (!pictures || !QTest::qWaitForWindowExposed(pictures)) return 1;
    pictures->Tabs->setCurrentWidget(pictures->Quote);
    QTest::qWait(100);  // the first paint
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
