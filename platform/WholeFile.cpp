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

// A link is followed, so that the file it names is replaced and the link stays.
fs::path Followed(const fs::path& path) {
    std::error_code error;
    const fs::path target = fs::is_symlink(path, error) ? fs::weakly_canonical(path, error) : path;
    return error ? path : target;
}

}  // namespace

#ifdef _WIN32

struct WholeFileWriter::Target {
    fs::path target;
    fs::path temporary;
    std::ofstream out;
    bool committed = false;
};

WholeFileWriter::WholeFileWriter(const fs::path& path) : target_(std::make_unique<Target>()) {
    target_->target = Followed(path);
    target_->temporary = TemporaryNameBeside(target_->target);
    target_->out.open(target_->temporary, std::ios::binary | std::ios::trunc);
    if (!target_->out) ThrowSystemError(errno);
}

WholeFileWriter::~WholeFileWriter() {
    if (target_->committed) return;
    target_->out.close();
    std::error_code ignored;
    fs::remove(target_->temporary, ignored);
}

void WholeFileWriter::Write(std::string_view bytes) {
    target_->out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!target_->out) throw FileWriteError("the file could not be written whole");
}

void WholeFileWriter::Commit() {
    target_->out.flush();
    target_->out.close();
    if (!target_->out) throw FileWriteError("the file could not be written whole");
    if (!MoveFileExW(target_->temporary.c_str(), target_->target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        throw FileWriteError(std::system_category().message(int(GetLastError())));
    target_->committed = true;
}

#else

namespace {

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

}  // namespace

// A device or a pipe (/dev/stdout) is written straight into, as it cannot be replaced; then
// `temporary` is empty.
struct WholeFileWriter::Target {
    fs::path target;
    fs::path temporary;
    int fd = -1;
    bool exists = false;
    mode_t mode = 0;
};

WholeFileWriter::WholeFileWriter(const fs::path& path) : target_(std::make_unique<Target>()) {
    Target& t = *target_;
    t.target = Followed(path);
    struct stat existing {};
    t.exists = ::stat(t.target.c_str(), &existing) == 0;
    t.mode = existing.st_mode & 07777;
    if (t.exists && S_ISDIR(existing.st_mode)) ThrowSystemError(EISDIR);
    if (t.exists && !S_ISREG(existing.st_mode)) {
        t.fd = ::open(t.target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (t.fd < 0) ThrowSystemError(errno);
        return;
    }
    // Renaming would replace a file its owner made read-only; asking to open it lets the system
    // refuse, with its own reason.
    if (t.exists && ::access(t.target.c_str(), W_OK) != 0) ThrowSystemError(errno);
    t.fd = CreateTemporary(t.target, t.temporary);
    if (t.fd < 0) ThrowSystemError(errno);
}

WholeFileWriter::~WholeFileWriter() {
    if (target_->fd >= 0) ::close(target_->fd);
    if (!target_->temporary.empty()) ::unlink(target_->temporary.c_str());
}

void WholeFileWriter::Write(std::string_view bytes) {
    if (target_->fd < 0) throw FileWriteError("the file is already closed");
    if (!WriteAll(target_->fd, bytes)) ThrowSystemError(errno);
}

void WholeFileWriter::Commit() {
    Target& t = *target_;
    if (t.fd < 0) throw FileWriteError("the file is already closed");
    const bool device = t.temporary.empty();
    bool done = device || ((!t.exists || ::fchmod(t.fd, t.mode) == 0) && ::fsync(t.fd) == 0);
    int error = errno;
    if (::close(t.fd) != 0 && done) {
        done = false;
        error = errno;
    }
    t.fd = -1;
    if (done && !device && ::rename(t.temporary.c_str(), t.target.c_str()) != 0) {
        done = false;
        error = errno;
    }
    if (!done) ThrowSystemError(error);
    t.temporary.clear();
}

#endif

void WriteWholeFile(const fs::path& path, std::string_view bytes) {
    WholeFileWriter file(path);
    file.Write(bytes);
    file.Commit();
}
