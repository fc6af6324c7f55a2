// korvena-report --orders --format json over many orders: processor time per order next to the
// time the calculation and report of one order take in this process, the same orders written as
// designs whose doors differ against the same orders in uniform fields, and the program's peak
// memory for a small and a large file, which should be the same.
//
//   bench_batch [ORDERS]   (default 1000000)

#include "calc/DoorSet.h"
#include "calc/OrderInputs.h"
#include "calc/PriceList.h"
#include "calc/Report.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// A spread of orders, as a workshop's file would have them: every profile, door count, fill.
std::vector<TOrderInputs> SampleOrders() {
    std::vector<TOrderInputs> orders;
    const int widths[] = {900, 1200, 1650, 2400, 3100};
    const int heights[] = {2100, 2500, 2700};
    const int fills[] = {4, 8, 10};
    for (int i = 0; i < 1000; ++i)
        orders.push_back({std::string(i % 2 ? kProfileS : kProfileH), i % 3 == 0, std::to_string(widths[i % 5]),
                          std::to_string(heights[i % 3]), std::to_string(2 + i % 4), std::to_string(i % 5),
                          fills[i % 7 % 3]});
    return orders;
}

// The order's doors with its sections, each door starting from another fill than the one before, so
// that no design is uniform: "4/10 | 10/4".
std::string DesignOf(const TOrderInputs& order) {
    const char* const fills[] = {"4", "10"};
    const int doors = std::stoi(order.DoorsText), sections = std::stoi(order.MiddleFramesText) + 1;
    std::string design;
    for (int door = 0; door < doors; ++door) {
        if (door > 0) design += " | ";
        for (int section = 0; section < sections; ++section)
            design += (section > 0 ? "/" : "") + std::string(fills[(door + section) % 2]);
    }
    return design;
}

std::filesystem::path WriteOrderFile(const std::vector<TOrderInputs>& sample, long count, bool designs = false) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("bench_batch_" + std::to_string(count) + (designs ? "_designs" : "") + ".csv");
    std::ofstream file(path, std::ios::binary);
    file << (designs ? "id,profile,schlegel,width,height,design\n"
                     : "id,profile,schlegel,width,height,doors,middle_frames,fill\n");
    for (long i = 0; i < count; ++i) {
        const TOrderInputs& order = sample[std::size_t(i) % sample.size()];
        file << "Z-" << i << ',' << (order.ProfileText == kProfileH ? "H" : "C") << ',' << order.UseShlegel << ','
             << order.WidthText << ',' << order.HeightText << ',';
        if (designs) file << DesignOf(order) << '\n';
        else file << order.DoorsText << ',' << order.MiddleFramesText << ',' << order.FillWidth << '\n';
    }
    if (!file.flush()) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
    return path;
}

double Seconds(const timeval& time) {
    return double(time.tv_sec) + double(time.tv_usec) / 1e6;
}

// Times are processor time, user and system, so that other work on the machine does not count.
struct ChildRun {
    double seconds = 0;
    double peakMiB = 0;
};

// Runs korvena-report on the file, answers to /dev/null; its time and its peak resident memory.
ChildRun RunBatch(const std::filesystem::path& file) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = REPORT_COMMAND, orders = "--orders", path = file.string(), format = "--format=json";
    char* argv[] = {program.data(), orders.data(), path.data(), format.data(), nullptr};

    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "korvena-report failed on %s\n", path.c_str());
        std::exit(1);
    }
    return {Seconds(usage.ru_utime) + Seconds(usage.ru_stime), usage.ru_maxrss / 1024.0};
}

double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// CalculateDoorSet + BuildReport for as many orders, in this process; processor seconds.
double CalculateAndReport(const std::vector<TOrderInputs>& sample, long count) {
    std::vector<TOrderParams> orders;
    for (const TOrderInputs& inputs : sample) orders.push_back(ReadOrder(inputs));
    std::size_t sink = 0;
    const double start = ProcessorSeconds();
    for (long i = 0; i < count; ++i) {
        const TOrderParams& order = orders[std::size_t(i) % orders.size()];
        sink += BuildReport(order, CalculateDoorSet(order)).size();
    }
    const double seconds = ProcessorSeconds() - start;
    if (sink == 0) std::puts("");  // keeps the loop from being optimised away
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    const long many = argc > 1 ? std::atol(argv[1]) : 1000000;
    const long few = 10000;
    const std::vector<TOrderInputs> sample = SampleOrders();
    const auto fewFile = WriteOrderFile(sample, few);
    const auto manyFile = WriteOrderFile(sample, many);
    const auto designsFile = WriteOrderFile(sample, many, true);

    RunBatch(fewFile);  // warms the program and the file into the caches
    const ChildRun small = RunBatch(fewFile);
    const ChildRun large = RunBatch(manyFile);
    const ChildRun designs = RunBatch(designsFile);
    const double calc = CalculateAndReport(sample, many);
    std::filesystem::remove(fewFile);
    std::filesystem::remove(manyFile);
    std::filesystem::remove(designsFile);

    const double batchPerOrder = large.seconds / double(many) * 1e9;
    const double calcPerOrder = calc / double(many) * 1e9;
    std::printf("%ld orders, korvena-report --orders --format json: %.0f ns per order (processor time)\n", many,
                batchPerOrder);
    const double designsPerOrder = designs.seconds / double(many) * 1e9;
    std::printf("%ld orders as designs whose doors differ:          %.0f ns per order, %.2f times the uniform\n", many,
                designsPerOrder, designsPerOrder / batchPerOrder);
    std::printf("%ld orders, CalculateDoorSet + BuildReport:      %.0f ns per order\n", many, calcPerOrder);
    std::printf("ratio %.2f (goal: at most 3)\n", batchPerOrder / calcPerOrder);
    std::printf("peak memory: %.1f MiB for %ld orders, %.1f MiB for %ld orders, difference %.1f MiB (goal: within 2)\n",
                small.peakMiB, few, large.peakMiB, many, large.peakMiB - small.peakMiB);
    return 0;
}
