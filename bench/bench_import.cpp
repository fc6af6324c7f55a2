// korvena-orders import of 400,000 accepted orders, priced by the example list, into a new SQLite
// book: wall time, the peak resident memory of the program, and how long its import held the book
// (the mark other writers wait on, taken just before the write transaction and let go after it).
//   bench_import [KORVENA_ORDERS]   another build of the program to measure instead

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

extern char** environ;

namespace {

constexpr int kOrders = 400000;

const char* const kSurnames[] = {"Иванов", "Петрова", "Сидоренко", "Кузнецов", "Смирнова",
                                 "Попов",  "Волкова", "Ёлкин",     "Морозов",  "Лебедева"};

// An export-like file: ids of their own, customers with phones and addresses.
void WriteOrders(const std::filesystem::path& path) {
    std::ofstream file(path, std::ios::binary);
    file << "id,profile,width,height,doors,fill,customer,phone,address,note,status\n";
    for (int i = 0; i < kOrders; ++i)
        file << "I-" << i << ",Н," << 1000 + i % 2000 << ",2500," << 2 + i % 4 << ',' << (i % 2 ? 4 : 8) << ','
             << kSurnames[i % 10] << ' ' << i << ",+7 (9" << i % 100 << ") " << 1000000 + i << ",\"ул. Ленина, "
             << i % 300 << "\",,Принят\n";
}

struct Run {
    double seconds = 0;
    double peakMiB = 0;
    double heldSeconds = 0;
};

// Whether the import holds its mark beside the book now.
bool MarkHeld(const std::string& book) {
    const int fd = ::open((book + "-import").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

Run Import(const std::string& program, const std::string& book, const std::string& file) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string name = program, database = "--database", import = "import", path = file, bookPath = book,
                prices = "--prices", pricesPath = PRICES_FILE;
    char* argv[] = {name.data(), database.data(), bookPath.data(),   import.data(),
                    path.data(), prices.data(),   pricesPath.data(), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    std::chrono::steady_clock::time_point heldFrom, heldUntil;
    while (wait4(child, &status, WNOHANG, &usage) == 0) {
        const auto now = std::chrono::steady_clock::now();
        if (MarkHeld(book)) {
            if (heldFrom == std::chrono::steady_clock::time_point()) heldFrom = now;
            heldUntil = now;
        }
        ::usleep(2000);
    }
    posix_spawn_file_actions_destroy(&actions);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s import failed\n", program.c_str());
        std::exit(1);
    }
    const std::chrono::duration<double> held = heldUntil - heldFrom;
    return {elapsed.count(), usage.ru_maxrss / 1024.0, held.count()};
}

}  // namespace

int main(int argc, char** argv) {
    const std::string program = argc > 1 ? argv[1] : ORDERS_COMMAND;
    char folderTemplate[] = "/tmp/bench-import-XXXXXX";
    const char* folder = mkdtemp(folderTemplate);
    if (!folder) return 1;
    const std::filesystem::path file = std::filesystem::path(folder) / "orders.csv";
    WriteOrders(file);
    const Run run = Import(program, (std::filesystem::path(folder) / "book.sqlite").string(), file.string());
    std::printf("korvena-orders import, %d accepted orders (%.1f MB of CSV) into a new SQLite book\n", kOrders,
                double(std::filesystem::file_size(file)) / 1e6);
    std::printf("  time:                %8.1f s\n", run.seconds);
    std::printf("  peak resident memory: %7.1f MiB\n", run.peakMiB);
    std::printf("  book held by import: %8.1f s\n", run.heldSeconds);
    std::filesystem::remove_all(folder);
    return 0;
}
