// CPU time of one recalculation after a change of an input: from the input's change event to
// the new report in the results box, on the real window. Goal: under 50 microseconds.

#include "ui/uMain.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

TForm1* form = nullptr;

void ToggleSchlegel(benchmark::State& state) {
    for (auto _ : state) form->CBUseShlegel->setChecked(!form->CBUseShlegel->isChecked());
}
BENCHMARK(ToggleSchlegel)->Unit(benchmark::kMicrosecond);

void ChangeWidth(benchmark::State& state) {
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        form->SEWidth->setText(wide ? QStringLiteral("1210") : QStringLiteral("1200"));
    }
}
BENCHMARK(ChangeWidth)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    auto window = std::make_unique<TForm1>();
    form = window.get();
    form->show();
    if (!QTest::qWaitForWindowExposed(form)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
