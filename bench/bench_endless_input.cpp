// Inputs that never end: how long korvena-report and korvena-plan take to refuse /dev/zero as an
// order file, a price list or a list of pieces, and what an endless order stream on standard input
// costs: once cut after a number of bytes, so that a program that copies its input before reading it
// ends too, and once never ending, stopped after ten seconds. Its peak memory, the time to its first
// answer and the largest size of the files it held open (a copy of its input, seen or unlinked) tell
// whether it streams.
//
//   bench_endless_input [STREAM_MIB [FOLDER]]   (default 200 MiB; FOLDER holds the programs of another
//                                               build, to compare with)
//
// A program that has not ended after a minute is stopped, and said to be.

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kPatience = std::chrono::seconds(60);

struct Figures {
    double seconds = 0;              // from start to end
    double firstAnswerSeconds = -1;  // from start to the first byte of standard output; -1 for none
    double peakMiB = 0;
    double filesMiB = 0;   // the most the files it held open took, together
    bool stopped = false;  // had not ended within its patience
};

// The files a process holds open, by size together; a file deleted while open counts too.
double OpenFilesMiB(pid_t process) {
    std::error_code error;
    double bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/fd", error)) {
        struct stat file {};
        if (stat(entry.path().c_str(), &file) == 0 && S_ISREG(file.st_mode)) bytes += double(file.st_size);
    }
    return bytes / (1 << 20);
}

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

pid_t Start(std::vector<std::string> arguments, int in, int out) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

// Feeds standard input with `feed` repeated up to `cap` bytes (for ever when `cap` is negative) after
// `head`, drains the program's standard output, and waits for its end or `patience`.
Figures Run(const std::vector<std::string>& arguments, const std::string& head = {}, const std::string& feed = {},
            long long cap = 0, std::chrono::seconds patience = kPatience) {
    int input[2] = {-1, -1}, output[2];
    const bool fed = !feed.empty();
    if (fed ? pipe2(input, O_CLOEXEC) != 0 : (input[0] = open("/dev/null", O_RDONLY | O_CLOEXEC)) < 0) std::exit(1);
    if (pipe2(output, O_CLOEXEC) != 0) std::exit(1);
    const Clock::time_point start = Clock::now();
    const pid_t child = Start(arguments, input[0], output[1]);
    close(input[0]);
    close(output[1]);
    if (fed) fcntl(input[1], F_SETFL, O_NONBLOCK);

    Figures figures;
    std::string pending = head;
    long long written = 0;
    char buffer[1 << 16];
    for (bool outputOpen = true; outputOpen;) {
        figures.filesMiB = std::max(figures.filesMiB, OpenFilesMiB(child));
        if (Since(start) > std::chrono::duration<double>(patience).count()) {
            kill(child, SIGKILL);
            figures.stopped = true;
            break;
        }
        if (fed && input[1] >= 0 && pending.empty()) {
            if (cap >= 0 && written >= cap) {
                close(input[1]);
                input[1] = -1;
            } else {
                while (pending.size() < sizeof buffer) pending += feed;
            }
        }
        pollfd fds[2] = {{output[0], POLLIN, 0}, {input[1], POLLOUT, 0}};
        poll(fds, input[1] >= 0 ? 2 : 1, 100);
        if (fds[0].revents) {
            const ssize_t got = read(output[0], buffer, sizeof buffer);
            if (got > 0 && figures.firstAnswerSeconds < 0) figures.firstAnswerSeconds = Since(start);
            if (got <= 0) outputOpen = false;
        }
        if (input[1] >= 0 && (fds[1].revents & (POLLOUT | POLLERR))) {
            const ssize_t put = write(input[1], pending.data(), pending.size());
            if (put < 0 && errno != EAGAIN) {
                close(input[1]);
                input[1] = -1;
            }
            if (put > 0) {
                pending.erase(0, std::size_t(put));
                written += put;
            }
        }
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    figures.seconds = Since(start);
    figures.peakMiB = usage.ru_maxrss / 1024.0;
    if (input[1] >= 0) close(input[1]);
    close(output[0]);
    return figures;
}

void Print(const char* what, const Figures& figures) {
    std::printf("%-58s %8.2f s%s  peak %7.1f MiB", what, figures.seconds, figures.stopped ? " (stopped)" : "",
                figures.peakMiB);
    if (figures.firstAnswerSeconds >= 0) std::printf("  first answer after %.2f s", figures.firstAnswerSeconds);
    else std::printf("  no answer");
    std::printf("  files held %.0f MiB\n", figures.filesMiB);
}

}  // namespace

int main(int argc, char** argv) {
    const long long streamMiB = argc > 1 ? std::atoll(argv[1]) : 200;
    const std::string folder = argc > 2 ? std::string(argv[2]) + "/" : "";
    const std::string report = argc > 2 ? folder + "korvena-report" : REPORT_COMMAND;
    const std::string plan = argc > 2 ? folder + "korvena-plan" : PLAN_COMMAND;
    std::signal(SIGPIPE, SIG_IGN);

    std::printf("Refusing /dev/zero (goal: at once, memory as for any file)\n");
    Print("korvena-report --orders /dev/zero --input-format csv",
          Run({report, "--orders", "/dev/zero", "--input-format", "csv"}));
    Print("korvena-report --quote --prices /dev/zero", Run({report, "--quote", "--prices", "/dev/zero"}));
    Print("korvena-plan --pieces /dev/zero", Run({plan, "--pieces", "/dev/zero"}));
    Print("korvena-plan --panels /dev/zero", Run({plan, "--panels", "/dev/zero"}));

    const std::string header = "profile,width,height,doors,fill\n", order = "Н,1200,2500,2,4\n";
    const long long cap = streamMiB << 20;
    std::printf("An order stream on standard input, cut after %lld MiB (goal: answers as it comes, memory bounded)\n",
                streamMiB);
    Print("korvena-report --orders - --format csv",
          Run({report, "--orders", "-", "--format", "csv"}, header, order, cap));
    Print("korvena-report --orders - --format csv --input-encoding utf-8",
          Run({report, "--orders", "-", "--format", "csv", "--input-encoding", "utf-8"}, header, order, cap));
    std::printf("The same stream never ending, stopped after 10 s\n");
    Print("korvena-report --orders - --format csv",
          Run({report, "--orders", "-", "--format", "csv"}, header, order, -1, std::chrono::seconds(10)));
    return 0;
}
