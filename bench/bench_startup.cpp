// Start-up time and peak memory of the program against a bare Qt window with one label,
// measured in the same run. Each round starts both as fresh processes (startup/*Window.cpp,
// each linked as its own executable) and takes the time from just before the spawn to the
// window shown, for the program with its first report in the results box.
// Goals: start-up at most 1.15 times the bare window's, peak memory at most 10 MiB more.
// A third child opens the companion window of pictures at once: what the program would pay if
// it were created with the main window instead of when first opened.

#include "startup/ShownAt.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kRounds = 15;

struct Run {
    double milliseconds;
    double peakMiB;
};

// Starts the child program and times it from just before the spawn to its window shown.
Run SpawnChild(const std::string& path) {
    int output[2];
    if (pipe(output) != 0) std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    char* childArgv[] = {const_cast<char*>(path.c_str()), nullptr};

    const long long started = MonotonicNanoseconds();
    pid_t child = 0;
    if (posix_spawn(&child, path.c_str(), &actions, nullptr, childArgv, environ) != 0) std::exit(1);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);

    char line[128] = {};
    const ssize_t length = read(output[0], line, sizeof line - 1);
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    long long shown = 0;
    long peakKiB = 0;
    if (length <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(line, "%lld %ld", &shown, &peakKiB) != 2) {
        std::fprintf(stderr, "%s did not show its window\n", path.c_str());
        std::exit(1);
    }
    return {(shown - started) / 1e6, peakKiB / 1024.0};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int, char* argv[]) {
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string folder = std::string(argv[0]).substr(0, std::string(argv[0]).rfind('/') + 1);
    const std::string program = folder + "bench_startup_program";
    const std::string bare = folder + "bench_startup_bare";
    const std::string withPictures = folder + "bench_startup_pictures";

    std::vector<double> programMs, bareMs, programMiB, bareMiB, picturesMs;
    SpawnChild(bare);  // warm the file cache for both
    SpawnChild(program);
    for (int round = 0; round < kRounds; ++round) {
        const Run bareRun = SpawnChild(bare);
        const Run programRun = SpawnChild(program);
        picturesMs.push_back(SpawnChild(withPictures).milliseconds);
        bareMs.push_back(bareRun.milliseconds);
        programMs.push_back(programRun.milliseconds);
        bareMiB.push_back(bareRun.peakMiB);
        programMiB.push_back(programRun.peakMiB);
    }
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("platform: %s, %d rounds, medians\n", platform ? platform : "default", kRounds);
    std::printf("start-up to window shown: program %.1f ms, bare window %.1f ms, ratio %.2f (goal <= 1.15)\n",
                Median(programMs), Median(bareMs), Median(programMs) / Median(bareMs));
    std::printf("peak memory: program %.1f MiB, bare window %.1f MiB, difference %.1f MiB (goal <= 10)\n",
                Median(programMiB), Median(bareMiB), Median(programMiB) - Median(bareMiB));
    std::printf("with the companion window opened at start-up: %.1f ms, %.1f ms more than closed\n", Median(picturesMs),
                Median(picturesMs) - Median(programMs));
    return 0;
}
