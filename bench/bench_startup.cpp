// Start-up time and peak memory of the program against a bare Qt window with one label,
// measured in the same run. Each round starts both as fresh processes (startup/*Window.cpp,
// each linked as its own executable) and takes the time from just before the spawn to the
// window shown, for the program with its first report in the results box.
// Goals: start-up at most 1.15 times the bare window's, peak memory at most 5 MiB more, and
// neither the CUPS client nor any image-format plugin loaded by the time the window shows.
// A bare window of the program's size, beside it, shows what the size alone costs: the first touch
// of a window image of that size, and sending it to the X server.
// A further child opens the companion window of pictures at once: what the program would pay if
// it were created with the main window instead of when first opened.
// Under X, run it against a server that stays as it is between clients (Xvfb -noreset, or with
// another client connected): a server that resets when its last client leaves, as Xvfb does by
// default, spends tens of milliseconds of processor time starting over just as the next child
// starts, and the two children then compete with it for the processor.

#include "startup/ShownAt.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kRounds = 15;

// The main window's size, as its form gives it.
constexpr auto kProgramWidth = "337";
constexpr auto kProgramHeight = "535";

struct Run {
    double milliseconds;
    double peakMiB;
    double cpuMilliseconds;       // the child's threads, user and system
    double pageFaults;            // those served without a disk read
    std::set<std::string> files;  // mapped once the window showed
};

std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t length; (length = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, std::size_t(length));
    return text;
}

std::set<std::string> LinesAfterFirst(const std::string& text) {
    std::set<std::string> lines;
    std::size_t start = text.find('\n');
    while (start != std::string::npos && start + 1 < text.size()) {
        const std::size_t end = text.find('\n', start + 1);
        lines.insert(text.substr(start + 1, end - start - 1));
        start = end;
    }
    return lines;
}

std::string FileName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// Starts the child program and times it from just before the spawn to its window shown.
Run SpawnChild(const std::string& path, std::vector<std::string> arguments = {}) {
    int output[2];
    if (pipe(output) != 0) std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::vector<char*> childArgv{const_cast<char*>(path.c_str())};
    for (std::string& argument : arguments) childArgv.push_back(argument.data());
    childArgv.push_back(nullptr);

    const long long started = MonotonicNanoseconds();
    pid_t child = 0;
    if (posix_spawn(&child, path.c_str(), &actions, nullptr, childArgv.data(), environ) != 0) std::exit(1);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);

    const std::string childOutput = ReadAll(output[0]);
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    long long shown = 0;
    long peakKiB = 0;
    long long cpuMicroseconds = 0;
    long pageFaults = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(childOutput.c_str(), "%lld %ld %lld %ld", &shown, &peakKiB, &cpuMicroseconds, &pageFaults) != 4) {
        std::fprintf(stderr, "%s did not show its window\n", path.c_str());
        std::exit(1);
    }
    return {(shown - started) / 1e6, peakKiB / 1024.0, cpuMicroseconds / 1e3, double(pageFaults),
            LinesAfterFirst(childOutput)};
}

// Which libraries the program has loaded beyond the bare window's, and which of them matter here.
void PrintLoadedFiles(const Run& program, const Run& bare) {
    std::string extra;
    std::string imagePlugins;
    bool cups = false;
    for (const std::string& file : program.files) {
        if (file.find("/imageformats/") != std::string::npos) imagePlugins += " " + FileName(file);
        if (FileName(file).starts_with("libcups")) cups = true;
        if (file.find(".so") != std::string::npos && !bare.files.contains(file)) extra += " " + FileName(file);
    }
    std::printf("loaded once shown: program %zu files, bare window %zu; beyond the bare window's:%s\n",
                program.files.size(), bare.files.size(), extra.empty() ? " none" : extra.c_str());
    std::printf("libcups loaded: %s; image-format plugins loaded:%s\n", cups ? "yes" : "no",
                imagePlugins.empty() ? " none" : imagePlugins.c_str());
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

    std::vector<double> programMs, bareMs, programMiB, bareMiB, programCpuMs, bareCpuMs, programFaults, bareFaults,
        sizedBareMs, picturesMs;
    const Run bareWarm = SpawnChild(bare);  // warm the file cache for both
    const Run programWarm = SpawnChild(program);
    for (int round = 0; round < kRounds; ++round) {
        const Run bareRun = SpawnChild(bare);
        const Run programRun = SpawnChild(program);
        sizedBareMs.push_back(SpawnChild(bare, {kProgramWidth, kProgramHeight}).milliseconds);
        picturesMs.push_back(SpawnChild(withPictures).milliseconds);
        bareMs.push_back(bareRun.milliseconds);
        programMs.push_back(programRun.milliseconds);
        bareMiB.push_back(bareRun.peakMiB);
        programMiB.push_back(programRun.peakMiB);
        bareCpuMs.push_back(bareRun.cpuMilliseconds);
        programCpuMs.push_back(programRun.cpuMilliseconds);
        bareFaults.push_back(bareRun.pageFaults);
        programFaults.push_back(programRun.pageFaults);
    }
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("platform: %s, %d rounds, medians\n", platform ? platform : "default", kRounds);
    std::printf("start-up to window shown: program %.1f ms, bare window %.1f ms, ratio %.2f (goal <= 1.15)\n",
                Median(programMs), Median(bareMs), Median(programMs) / Median(bareMs));
    std::printf("a bare window of the program's size: %.1f ms, ratio %.2f to it\n", Median(sizedBareMs),
                Median(programMs) / Median(sizedBareMs));
    // Where the difference goes: the processes' own work, or waiting (for the X server, other
    // processes, the processor).
    std::printf("processor time to window shown: program %.1f ms, bare window %.1f ms, difference %.1f ms\n",
                Median(programCpuMs), Median(bareCpuMs), Median(programCpuMs) - Median(bareCpuMs));
    // Each first touch of a page costs the kernel some microseconds of that processor time.
    std::printf("page faults to window shown: program %.0f, bare window %.0f, difference %.0f\n", Median(programFaults),
                Median(bareFaults), Median(programFaults) - Median(bareFaults));
    std::printf("peak memory: program %.1f MiB, bare window %.1f MiB, difference %.1f MiB (goal <= 5)\n",
                Median(programMiB), Median(bareMiB), Median(programMiB) - Median(bareMiB));
    std::printf("with the companion window opened at start-up: %.1f ms, %.1f ms more than closed\n", Median(picturesMs),
                Median(picturesMs) - Median(programMs));
    PrintLoadedFiles(programWarm, bareWarm);
    return 0;
}
