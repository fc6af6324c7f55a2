#pragma once
// What a start-up child reports once its window is shown: the monotonic clock in nanoseconds
// and its peak resident memory in KiB, on one line of standard output; then every file it has
// mapped (its libraries and plugins), one a line.

#include <sys/resource.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <set>
#include <string>

inline long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

inline void ReportShown() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%lld %ld\n", MonotonicNanoseconds(), usage.ru_maxrss);
    std::fflush(stdout);

    std::ifstream maps("/proc/self/maps");
    std::set<std::string> files;
    for (std::string line; std::getline(maps, line);)
        if (const auto path = line.find('/'); path != std::string::npos) files.insert(line.substr(path));
    for (const std::string& file : files) std::printf("%s\n", file.c_str());
    std::fflush(stdout);
}
