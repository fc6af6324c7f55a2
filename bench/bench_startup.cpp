// Start-up time and peak memory of the program against a bare Qt window with one label,
// measured in the same run. Each round starts both as fresh processes (this executable in
// child mode) and takes the time from before the process is spawned to the window shown,
// for the program with its first report in the results box.
// Goals: start-up at most 1.15 times the bare window's, peak memory at most 10 MiB more.

#include "ui/Application.h"
#include "ui/uMain.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kRounds = 15;

long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

long PeakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Child mode: show the window, then report when it was shown and the peak memory so far.
int ShowAndReport(int argc, char* argv[], bool program) {
    QApplication application(argc, argv);
    std::unique_ptr<QWidget> window;
    if (program) {
        SetUpApplication();
        auto form = std::make_unique<TForm1>();
        Form1 = form.get();
        window = std::move(form);
    } else {
        window = std::make_unique<QLabel>(QStringLiteral("Korvena"));
    }
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) return 1;
    if (program && Form1->MResults->toPlainText().isEmpty()) return 1;
    std::printf("%lld %ld\n", MonotonicNanoseconds(), PeakResidentKiB());
    return 0;
}

struct Run {
    double milliseconds;
    double peakMiB;
};

Run SpawnChild(const char* self, const char* mode) {
    int output[2];
    if (pipe(output) != 0) std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    char* childArgv[] = {const_cast<char*>(self), const_cast<char*>("--child"), const_cast<char*>(mode), nullptr};

    const long long started = MonotonicNanoseconds();
    pid_t child = 0;
    if (posix_spawn(&child, self, &actions, nullptr, childArgv, environ) != 0) std::exit(1);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);

    char line[128] = {};
    const ssize_t length = read(output[0], line, sizeof line - 1);
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    long long shown = 0;
    long peakKiB = 0;
    if (length <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || std::sscanf(line, "%lld %ld", &shown, &peakKiB) != 2) {
        std::fprintf(stderr, "the %s window did not show\n", mode);
        std::exit(1);
    }
    return {(shown - started) / 1e6, peakKiB / 1024.0};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) return ShowAndReport(argc, argv, std::strcmp(argv[2], "program") == 0);

    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::vector<double> programMs, bareMs, programMiB, bareMiB;
    SpawnChild(argv[0], "bare");  // warm the file cache for both
    SpawnChild(argv[0], "program");
    for (int round = 0; round < kRounds; ++round) {
        const Run bare = SpawnChild(argv[0], "bare");
        const Run program = SpawnChild(argv[0], "program");
        bareMs.push_back(bare.milliseconds);
        programMs.push_back(program.milliseconds);
        bareMiB.push_back(bare.peakMiB);
        programMiB.push_back(program.peakMiB);
    }
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("platform: %s, %d rounds, medians\n", platform ? platform : "default", kRounds);
    std::printf("start-up to window shown: program %.1f ms, bare window %.1f ms, ratio %.2f (goal <= 1.15)\n",
                Median(programMs), Median(bareMs), Median(programMs) / Median(bareMs));
    std::printf("peak memory: program %.1f MiB, bare window %.1f MiB, difference %.1f MiB (goal <= 10)\n",
                Median(programMiB), Median(bareMiB), Median(programMiB) - Median(bareMiB));
    return 0;
}
