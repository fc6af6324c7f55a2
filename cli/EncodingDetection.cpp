/*
 * Decides whether input is UTF-8 by passing its remaining bytes through Utf8Check in 64 KiB
 * chunks. Input that can seek is put back afterwards. Input that cannot, such as a pipe, is
 * written to a temporary file during the same pass, and the caller reads on from the buffer over
 * that file.
 */
#include "cli/EncodingDetection.h"

#include "cli/OrderFile.h"
#include "cli/Utf8Check.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ios>
#include <string>

namespace {

constexpr std::size_t kChunk = 1 << 16;

// Reads a temporary file from its start; closing it deletes it.
class TemporaryFileBuffer : public std::streambuf {
public:
    explicit TemporaryFileBuffer(std::FILE* file) : file_(file) {}
    ~TemporaryFileBuffer() override { std::fclose(file_); }

protected:
    int_type underflow() override {
        const std::size_t got = std::fread(buffer_, 1, sizeof buffer_, file_);
        if (got == 0) return traits_type::eof();
        setg(buffer_, buffer_, buffer_ + got);
        return traits_type::to_int_type(buffer_[0]);
    }

private:
    std::FILE* file_;
    char buffer_[kChunk];
};

[[noreturn]] void CannotCopy() {
    throw OrderFileError(std::string("cannot copy standard input to a temporary file: ") + std::strerror(errno));
}

}  // namespace

bool RestIsUtf8(std::streambuf& bytes, std::unique_ptr<std::streambuf>& copy) {
    const auto start = bytes.pubseekoff(0, std::ios::cur, std::ios::in);
    const bool canSeek = start != std::streambuf::pos_type(std::streambuf::off_type(-1));
    std::FILE* file = nullptr;
    if (!canSeek && (file = std::tmpfile()) == nullptr) CannotCopy();
    // From here the buffer owns the file and closes it, also when a later write fails and
    // CannotCopy throws.
    if (file) copy = std::make_unique<TemporaryFileBuffer>(file);

    Utf8Check check;
    std::string chunk(kChunk, '\0');
    for (std::streamsize got; (got = bytes.sgetn(chunk.data(), std::streamsize(chunk.size()))) > 0;) {
        check.Add(std::string_view(chunk.data(), std::size_t(got)));
        if (file && std::fwrite(chunk.data(), 1, std::size_t(got), file) != std::size_t(got)) CannotCopy();
    }
    // C requires a flush or a reposition between writing and reading the same stream, and the copy
    // has to be read from byte 0.
    if (file && (std::fflush(file) != 0 || std::fseek(file, 0, SEEK_SET) != 0)) CannotCopy();
    if (canSeek) bytes.pubseekpos(start, std::ios::in);
    return check.Complete();
}
