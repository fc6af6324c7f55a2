// The piece labels and work orders of 50 orders planned together, through the real programs as a workshop runs
// them: the time of korvena-plan with and without --labels and --work-order (their own part is the difference, each
// the best of three runs), of korvena-report --labels and --work-order for the same orders without a plan, and the
// size of each file: the labels on a roll of 58 × 40 and on A4 sheets of 3 × 8, the work orders on A4.
//
//   bench_labels [ORDERS]   (default 50)

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Orders of two to four doors, with and without middle frames, of each fill, as a month's orders come, each with
// the book's fields of its customer.
void WriteOrders(const std::filesystem::path& file, int count) {
    std::ofstream out(file);
    out << "id,profile,schlegel,width,height,doors,middle_frames,fill,customer,phone,status,created,note\n";
    const char* profiles[] = {"Н", "С"};
    const int fills[] = {4, 8, 10};
    for (int order = 0; order < count; ++order) {
        const int doors = 2 + order % 3;
        out << "Z-" << order + 1 << ',' << profiles[order % 2] << ',' << order % 2 << ',' << 1400 + 53 * (order % 23)
            << ',' << 2300 + 17 * (order % 19) << ',' << doors << ',' << order % 4 << ',' << fills[order % 3]
            << ",Заказчик " << order + 1 << ",+7 900 000-00-" << 10 + order % 90
            << ",Принят,2027-01-02T10:00:00+03:00,Занести в комнату\n";
    }
}

// Seconds the command took, the best of three runs; -1 when it failed.
double BestSeconds(const std::string& command) {
    double best = -1;
    for (int run = 0; run < 3; ++run) {
        const Clock::time_point start = Clock::now();
        const int status = std::system((command + " >/dev/null 2>&1").c_str());
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (status != 0) return -1;
        if (best < 0 || seconds < best) best = seconds;
    }
    return best;
}

std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

int PageCount(const std::filesystem::path& pdf) {
    const std::string command = "pdfinfo " + Quoted(pdf) + " 2>/dev/null | sed -n 's/^Pages: *//p'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    int pages = -1;
    if (std::fscanf(pipe, "%d", &pages) != 1) pages = -1;
    pclose(pipe);
    return pages;
}

}  // namespace

int main(int argc, char** argv) {
    const int orders = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("bench-labels-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "orders.csv";
    WriteOrders(file, orders);
    // A short search: the labels' cost, not the optimiser's, is measured.
    const std::string plan = std::string(PLAN_COMMAND) + " --time-limit 1 --orders " + Quoted(file);
    const std::string report = std::string(REPORT_COMMAND) + " --orders " + Quoted(file);
    const double planOnly = BestSeconds(plan);
    std::printf("%d orders planned together: korvena-plan %.3f s without labels\n", orders, planOnly);
    for (const char* size : {"58x40", "a4-3x8"}) {
        const std::filesystem::path planLabels = dir / (std::string("plan-") + size + ".pdf");
        const std::filesystem::path orderLabels = dir / (std::string("orders-") + size + ".pdf");
        const double withLabels = BestSeconds(plan + " --labels " + Quoted(planLabels) + " --label-size " + size);
        const double reportLabels = BestSeconds(report + " --labels " + Quoted(orderLabels) + " --label-size " + size);
        if (withLabels < 0 || reportLabels < 0) {
            std::printf("  %s: a program failed\n", size);
            continue;
        }
        std::printf(
            "  --label-size %-6s  plan with labels %.3f s (labels %.3f s), %d pages, %.1f KiB; "
            "korvena-report --labels %.3f s, %.1f KiB\n",
            size, withLabels, withLabels - planOnly, PageCount(planLabels),
            double(std::filesystem::file_size(planLabels)) / 1024, reportLabels,
            double(std::filesystem::file_size(orderLabels)) / 1024);
    }
    const std::filesystem::path planWork = dir / "plan-work-orders.pdf", orderWork = dir / "orders-work-orders.pdf";
    const std::filesystem::path bothLabels = dir / "both-labels.pdf", bothWork = dir / "both-work-orders.pdf";
    const double withWork = BestSeconds(plan + " --work-order " + Quoted(planWork));
    const double both = BestSeconds(plan + " --labels " + Quoted(bothLabels) + " --work-order " + Quoted(bothWork));
    const double reportWork = BestSeconds(report + " --work-order " + Quoted(orderWork));
    if (withWork < 0 || both < 0 || reportWork < 0) std::printf("  work orders: a program failed\n");
    else {
        std::printf(
            "  --work-order  plan with work orders %.3f s (work orders %.3f s), %d pages, %.1f KiB; "
            "korvena-report --work-order %.3f s, %d pages, %.1f KiB\n",
            withWork, withWork - planOnly, PageCount(planWork), double(std::filesystem::file_size(planWork)) / 1024,
            reportWork, PageCount(orderWork), double(std::filesystem::file_size(orderWork)) / 1024);
        std::printf("  plan, labels (58x40) and work orders in one run: %.3f s, %.1f KiB + %.1f KiB\n", both,
                    double(std::filesystem::file_size(bothLabels)) / 1024,
                    double(std::filesystem::file_size(bothWork)) / 1024);
    }
    std::filesystem::remove_all(dir);
    return 0;
}
