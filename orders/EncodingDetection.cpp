#include "orders/EncodingDetection.h"

#include "orders/OrderFile.h"
#include "orders/Utf8Check.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ios>
#include <string>
#include <string_view>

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

// How the lines of a file read as UTF-8, counted as its bytes go by.
class Utf8Lines {
public:
    void Add(std::string_view bytes) {
        while (!bytes.empty()) {
            const std::size_t end = bytes.find('\n');
            line_.Add(bytes.substr(0, end));
            lineStarted_ = true;
            if (end == std::string_view::npos) return;
            EndLine();
            bytes.remove_prefix(end + 1);
        }
    }

    // A stray byte or two must not turn a UTF-8 file into Windows-1251, garbling every line of it,
    // so the file is read as UTF-8 when only a few lines are malformed: at most one line in ten
    // (in a file of under 20 lines, one), and no more than there are lines whose multi-byte
    // characters are all well-formed. Windows-1251 Cyrillic is hardly ever well-formed UTF-8, so a
    // file in it has few of those; and plain ASCII with a stray byte reads the same either way.
    bool ReadsAsUtf8() {
        if (lineStarted_) EndLine();
        if (malformed_ == 0) return true;
        return malformed_ <= std::max<std::int64_t>(1, lines_ / 10) && malformed_ <= wellFormed_;
    }

private:
    void EndLine() {
        ++lines_;
        if (!line_.Complete()) ++malformed_;
        else if (line_.SawMultiByte()) ++wellFormed_;
        line_ = Utf8Check();
        lineStarted_ = false;
    }

    Utf8Check line_;
    bool lineStarted_ = false;
    std::int64_t lines_ = 0;
    std::int64_t malformed_ = 0;
    std::int64_t wellFormed_ = 0;  // lines with multi-byte characters, all well-formed
};

[[noreturn]] void CannotCopy() {
    throw OrderFileError(std::string("cannot copy standard input to a temporary file: ") + std::strerror(errno));
}

}  // namespace

bool RestReadsAsUtf8(std::streambuf& bytes, std::unique_ptr<std::streambuf>& copy) {
    const auto start = bytes.pubseekoff(0, std::ios::cur, std::ios::in);
    const bool canSeek = start != std::streambuf::pos_type(std::streambuf::off_type(-1));
    std::FILE* file = nullptr;
    if (!canSeek && (file = std::tmpfile()) == nullptr) CannotCopy();
    if (file) copy = std::make_unique<TemporaryFileBuffer>(file);

    Utf8Lines lines;
    std::string chunk(kChunk, '\0');
    for (std::streamsize got; (got = bytes.sgetn(chunk.data(), std::streamsize(chunk.size()))) > 0;) {
        lines.Add(std::string_view(chunk.data(), std::size_t(got)));
        if (file && std::fwrite(chunk.data(), 1, std::size_t(got), file) != std::size_t(got)) CannotCopy();
    }
    if (file && (std::fflush(file) != 0 || std::fseek(file, 0, SEEK_SET) != 0)) CannotCopy();
    if (canSeek) bytes.pubseekpos(start, std::ios::in);
    return lines.ReadsAsUtf8();
}

EncodedInput::EncodedInput(std::istream& in, InputEncoding encoding) {
    std::streambuf* bytes = in.rdbuf();
    if (bytes == nullptr) throw OrderFileError("nothing to read");
    utf8_ = encoding != InputEncoding::Windows1251;
    if (encoding == InputEncoding::Detect) {
        try {
            utf8_ = RestReadsAsUtf8(*bytes, copy_);
        } catch (const std::ios_base::failure& failure) {
            ThrowReadError(failure);
        }
        if (copy_) bytes = copy_.get();
    }
    bytes_ = std::make_unique<ByteInput>(*bytes);
}
