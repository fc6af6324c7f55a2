// korvena-report --orders FILE --quote-pdf: the program's peak memory and processor time for a
// file of a few thousand orders and for one ten times as long, and the size of each PDF. The pages
// are written as they are made, so the peak should hardly grow with the number of orders.
//
//   bench_quote_pages [PROGRAM]   (default: the korvena-report built beside this benchmark)

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path WriteOrderFile(long count) {
    const fs::path path = fs::temp_directory_path() / ("bench_quote_pages_" + std::to_string(count) + ".csv");
    std::ofstream file(path, std::ios::binary);
    file << "id,customer,profile,schlegel,width,height,doors,middle_frames,fill\n";
    const int widths[] = {1200, 1650, 2400, 3100};
    const int fills[] = {4, 8, 10};
    for (long i = 0; i < count; ++i)
        file << "Z-" << i << ",Заказчик " << i << ',' << (i % 2 ? "H" : "C") << ',' << (i % 3 == 0) << ','
             << widths[i % 4] << ',' << 2100 + 100 * (i % 7) << ',' << 2 + i % 3 << ',' << i % 4 << ',' << fills[i % 3]
             << '\n';
    if (!file.flush()) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
    return path;
}

double Seconds(const timeval& time) {
    return double(time.tv_sec) + double(time.tv_usec) / 1e6;
}

struct ChildRun {
    double seconds = 0;  // processor time, user and system
    double peakMiB = 0;
    double pdfMiB = 0;
};

ChildRun RunQuotePages(const std::string& program, const fs::path& orders) {
    const fs::path pdf = fs::path(orders).replace_extension(".pdf");
    std::string ordersOption = "--orders", ordersPath = orders.string(), pdfOption = "--quote-pdf",
                pdfPath = pdf.string(), name = program;
    char* argv[] = {name.data(), ordersOption.data(), ordersPath.data(), pdfOption.data(), pdfPath.data(), nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed on %s\n", program.c_str(), ordersPath.c_str());
        std::exit(1);
    }
    std::error_code error;
    const double pdfMiB = double(fs::file_size(pdf, error)) / 1024.0 / 1024.0;
    fs::remove(pdf, error);
    return {Seconds(usage.ru_utime) + Seconds(usage.ru_stime), usage.ru_maxrss / 1024.0, pdfMiB};
}

}  // namespace

int main(int argc, char** argv) {
    const std::string program = argc > 1 ? argv[1] : REPORT_COMMAND;
    for (const long count : {2000L, 20000L}) {
        const fs::path orders = WriteOrderFile(count);
        const ChildRun run = RunQuotePages(program, orders);
        fs::remove(orders);
        std::printf("%6ld orders: peak memory %7.1f MiB, %6.1f s processor time, PDF %6.1f MiB\n", count, run.peakMiB,
                    run.seconds, run.pdfMiB);
    }
    return 0;
}
