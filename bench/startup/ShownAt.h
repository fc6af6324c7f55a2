#pragma once
// What a start-up child reports once its window is shown: the monotonic clock in nanoseconds,
// its peak resident memory in KiB, the processor time its threads have used so far in
// microseconds (user and system) and the page faults it has taken that needed no disk read, on
// one line of standard output; then every file it has mapped (its libraries and plugins), one a
// line.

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
    const long long cpuMicroseconds =
        (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1'000'000LL + usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    std::printf("%lld %ld %lld %ld\n", MonotonicNanoseconds(), usage.ru_maxrss, cpuMicroseconds, usage.ru_minflt);
    std::fflush(stdout);

    std::ifstream maps("/proc/self/maps");
    std::set<std::string> files;
    for (std::string line; std::getline(maps, line);)
        if (const auto path = line.find('/'); path != std::string::npos) files.insert(line.substr(path));
    for (const std::string& file : files) std::printf("%s\n", file.c_str());
    std::fflush(stdout);
}
