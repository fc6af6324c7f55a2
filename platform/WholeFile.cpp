#include "platform/WholeFile.h"

#include <cerrno>
#include <random>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <windows.h>

#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

[[noreturn]] void ThrowSystemError(int error) {
    throw FileWriteError(std::generic_category().message(error));
}

// A name beside the target that no other writer picks: hidden, and random.
fs::path TemporaryNameBeside(const fs::path& target) {
    static std::mt19937_64 random{std::random_device{}()};
    fs::path name(".~");
    name += target.filename();
    name += "." + std::to_string(random() % 1'000'000'000);
    return target.parent_path() / name;
}

#ifdef _WIN32

void WriteWholeFileTo(const fs::path& target, std::string_view bytes) {
    const fs::path temporary = TemporaryNameBeside(target);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) ThrowSystemError(errno);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        out.flush();
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            throw FileWriteError("the file could not be written whole");
        }
    }
    if (!MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const std::string reason = std::system_category().message(int(GetLastError()));
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw FileWriteError(reason);
    }
}

#else

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // A nearly full disk takes part of a write without an error; the next write reports it.
        if (written <= 0) {
            if (written == 0) errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

// The new file is made with O_EXCL so that a name someone else just took is never written into.
int CreateTemporary(const fs::path& target, fs::path& temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = TemporaryNameBeside(target);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

void WriteIntoDevice(const fs::path& target, std::string_view bytes) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) ThrowSystemError(errno);
    const bool written = WriteAll(fd, bytes);
    const int error = errno;
    if (::close(fd) != 0 && written) ThrowSystemError(errno);
    if (!written) ThrowSystemError(error);
}

void WriteWholeFileTo(const fs::path& target, std::string_view bytes) {
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) ThrowSystemError(EISDIR);
    if (exists && !S_ISREG(existing.st_mode)) return WriteIntoDevice(target, bytes);
    // Renaming would replace a file its owner made read-only; asking to open it lets the system
    // refuse, with its own reason.
    if (exists && ::access(target.c_str(), W_OK) != 0) ThrowSystemError(errno);

    fs::path temporary;
    const int fd = CreateTemporary(target, temporary);
    if (fd < 0) ThrowSystemError(errno);
    bool done = WriteAll(fd, bytes) && (!exists || ::fchmod(fd, existing.st_mode & 07777) == 0) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && done) {
        done = false;
        error = errno;
    }
    if (done && ::rename(temporary.c_str(), target.c_str()) != 0) {
        done = false;
        error = errno;
    }
    if (done) return;
    ::unlink(temporary.c_str());
    ThrowSystemError(error);
}

#endif

}  // namespace

void WriteWholeFile(const fs::path& path, std::string_view bytes) {
    // A link is followed, so that the file it names is replaced and the link stays.
    std::error_code error;
    const fs::path target = fs::is_symlink(path, error) ? fs::weakly_canonical(path, error) : path;
    WriteWholeFileTo(error ? path : target, bytes);
}
