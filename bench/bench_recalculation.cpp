// CPU time of one recalculation after a change of an input: from the input's change event to
// the new report in the results box, on the real window; beside it, in the same run, the time of
// giving the box the same reports whole with setPlainText, and the ratio of the two.
// Goals: a width change under 50 microseconds and at most 0.4 of the whole replacement.
// Then the repaint that one keystroke leaves to the event loop, either way.

#include "bench/MainWindowBench.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace {

TForm1* form = nullptr;

// The box's text for either width or either state of the schlegel, as the window shows it.
QString ReportForWidth(const QString& width) {
    form->SEWidth->setText(width);
    return form->MResults->toPlainText();
}

QString ReportForSchlegel(bool on) {
    form->CBUseShlegel->setChecked(on);
    return form->MResults->toPlainText();
}

void SetPlainTextInTurn(benchmark::State& state, const QString (&reports)[2]) {
    int next = 0;
    for (auto _ : state) {
        form->MResults->setPlainText(reports[next]);
        next ^= 1;
    }
}

void ToggleSchlegel(benchmark::State& state) {
    for (auto _ : state) FlipSchlegel(*form);
}
BENCHMARK(ToggleSchlegel)->Unit(benchmark::kMicrosecond);

void ChangeWidth(benchmark::State& state) {
    for (auto _ : state) ToggleWidth(*form, QStringLiteral("1210"), QStringLiteral("1200"));
}
BENCHMARK(ChangeWidth)->Unit(benchmark::kMicrosecond);

// The results box's part of each change done the plain way: the whole text replaced.
void SetPlainTextOfWidthReports(benchmark::State& state) {
    const QString reports[] = {ReportForWidth("1210"), ReportForWidth("1200")};
    SetPlainTextInTurn(state, reports);
}
BENCHMARK(SetPlainTextOfWidthReports)->Unit(benchmark::kMicrosecond);

void SetPlainTextOfSchlegelReports(benchmark::State& state) {
    const QString reports[] = {ReportForSchlegel(true), ReportForSchlegel(false)};
    SetPlainTextInTurn(state, reports);
}
BENCHMARK(SetPlainTextOfSchlegelReports)->Unit(benchmark::kMicrosecond);

// The painting one width change leaves behind, up to the window's image on the screen.
void RepaintAfterWidthChange(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ToggleWidth(*form, QStringLiteral("1210"), QStringLiteral("1200"));
        state.ResumeTiming();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(RepaintAfterWidthChange)->Unit(benchmark::kMicrosecond);

void RepaintAfterSetPlainText(benchmark::State& state) {
    const QString reports[] = {ReportForWidth("1210"), ReportForWidth("1200")};
    int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        form->SEWidth->blockSignals(true);
        form->SEWidth->setText(next == 0 ? QStringLiteral("1210") : QStringLiteral("1200"));
        form->SEWidth->blockSignals(false);
        form->MResults->setPlainText(reports[next]);
        next ^= 1;
        state.ResumeTiming();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(RepaintAfterSetPlainText)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's CPU time per iteration, in microseconds, for the ratios.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) microseconds[run.benchmark_name()] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> microseconds;
};

void PrintRatio(const RecordingReporter& reporter, const char* change, const char* whole, const char* goal) {
    const auto part = reporter.microseconds.find(change);
    const auto reference = reporter.microseconds.find(whole);
    if (part == reporter.microseconds.end() || reference == reporter.microseconds.end()) return;
    std::printf("%s %.1f us against %s %.1f us: ratio %.2f%s\n", change, part->second, whole, reference->second,
                part->second / reference->second, goal);
}

}  // namespace

int main(int argc, char* argv[]) {
    const MainWindowBenchRun run(argc, argv);
    if (!run.window) return 1;
    form = run.window.get();
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio(reporter, "ChangeWidth", "SetPlainTextOfWidthReports", " (goal <= 0.4, and under 50 us)");
    PrintRatio(reporter, "ToggleSchlegel", "SetPlainTextOfSchlegelReports", "");
    PrintRatio(reporter, "RepaintAfterWidthChange", "RepaintAfterSetPlainText", "");
    if (const auto width = reporter.microseconds.find("ChangeWidth"); width != reporter.microseconds.end()) {
        const auto whole = reporter.microseconds.find("SetPlainTextOfWidthReports");
        if (whole != reporter.microseconds.end()) std::printf("ratio %.2f\n", width->second / whole->second);
    }
    benchmark::Shutdown();
    return 0;
}
