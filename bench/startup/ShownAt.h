#pragma once
// What a start-up child reports once its window is shown: the monotonic clock in nanoseconds
// and its peak resident memory in KiB, on one line of standard output.

#include <sys/resource.h>

#include <cstdio>
#include <ctime>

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
}
