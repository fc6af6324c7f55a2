#pragma once
// Writing a file so that it is either whole or not there at all: the bytes go to a new file
// beside it, which replaces the old one only after every write and the close succeeded. A full
// disk, a killed process or a power cut leaves the old file as it was.

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>

// A file that could not be written; what() is the system's reason, without the file's name.
class FileWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The same written in parts, as they are made, so that a long file need not be held in memory
// first: the parts go to the new file beside the target, which replaces it at Commit(). Without
// Commit (an exception, a failed write) the new file is removed and the old one stays. Every
// member throws FileWriteError.
class WholeFileWriter {
public:
    explicit WholeFileWriter(const std::filesystem::path& path);
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    void Write(std::string_view bytes);
    void Commit();

private:
    struct Target;
    std::unique_ptr<Target> target_;
};

// Replaces `path` with `bytes`. An existing file keeps its permissions; one that may not be
// written is refused, as opening it would be. A path naming a device or a pipe (/dev/stdout) is
// written straight into, since it cannot be replaced. Throws FileWriteError.
void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);
