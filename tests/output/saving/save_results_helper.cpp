// Saves its standard input (UTF-8) as a results file, so a test can do so in another process:
// as another user, or with a file-size limit that stands in for a full disk.
//   korvena_save_results_helper [--max-file-size BYTES] PATH
// Exit 0 on success; 1 with the error's message on standard output on failure.

#include "output/ResultsFile.h"
#include "platform/qt/PlatformErrors.h"

#include <QFile>
#include <QTextStream>

#include <sys/resource.h>
#include <csignal>
#include <cstdio>
#include <string>

namespace {

// Writing past the limit then fails with EFBIG, as a full disk fails with ENOSPC.
void LimitFileSize(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}

QString ReadStandardInput() {
    QFile input;
    input.open(stdin, QIODevice::ReadOnly);
    return QString::fromUtf8(input.readAll());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--max-file-size") {
        LimitFileSize(std::stoull(argv[2]));
        argv += 2;
        argc -= 2;
    }
    if (argc != 2) {
        std::fputs("usage: korvena_save_results_helper [--max-file-size BYTES] PATH\n", stderr);
        return 2;
    }
    try {
        SaveResultsFile(QFile::decodeName(argv[1]), ReadStandardInput());
        return 0;
    } catch (const EPlatformError& error) {
        QTextStream(stdout) << error.message() << '\n';
        return 1;
    }
}
