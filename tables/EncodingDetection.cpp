#include "tables/EncodingDetection.h"

#include "tables/PrefixedBuffer.h"
#include "tables/TextFile.h"
#include "tables/Utf8Check.h"

#include <algorithm>
#include <cstdint>
#include <ios>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t kChunk = 1 << 16;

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
    // `cut`: the bytes end inside a line, which may stop in the middle of a character without being
    // malformed.
    bool ReadsAsUtf8(bool cut) {
        if (lineStarted_) EndLine(cut);
        if (malformed_ == 0) return true;
        return malformed_ <= std::max<std::int64_t>(1, lines_ / 10) && malformed_ <= wellFormed_;
    }

private:
    void EndLine(bool cut = false) {
        ++lines_;
        if (cut ? !line_.WellFormedSoFar() : !line_.Complete()) ++malformed_;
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

// Whether `bytes` seeks and knows where it ends, with something left before that end, as a file on
// disk does; a pipe, a terminal or a device such as /dev/zero, which never ends, does not.
bool KnowsItsEnd(std::streambuf& bytes) {
    const auto kCannot = std::streambuf::pos_type(std::streambuf::off_type(-1));
    const auto start = bytes.pubseekoff(0, std::ios::cur, std::ios::in);
    if (start == kCannot) return false;
    const auto end = bytes.pubseekoff(0, std::ios::end, std::ios::in);
    bytes.pubseekpos(start, std::ios::in);
    return end != kCannot && end > start;
}

// A file on disk is read through and put back where it was, so that every line of it has its say.
bool FileReadsAsUtf8(std::streambuf& bytes) {
    const auto start = bytes.pubseekoff(0, std::ios::cur, std::ios::in);
    Utf8Lines lines;
    std::string chunk(kChunk, '\0');
    for (std::streamsize got; (got = bytes.sgetn(chunk.data(), std::streamsize(chunk.size()))) > 0;)
        lines.Add(std::string_view(chunk.data(), std::size_t(got)));
    bytes.pubseekpos(start, std::ios::in);
    return lines.ReadsAsUtf8(false);
}

}  // namespace

bool RestReadsAsUtf8(std::streambuf& bytes, std::unique_ptr<std::streambuf>& replay) {
    if (KnowsItsEnd(bytes)) return FileReadsAsUtf8(bytes);
    std::string firstPart(kEncodingSample, '\0');
    const std::streamsize got = bytes.sgetn(firstPart.data(), std::streamsize(firstPart.size()));
    firstPart.resize(std::size_t(std::max<std::streamsize>(got, 0)));
    const bool cut = firstPart.size() == kEncodingSample;
    Utf8Lines lines;
    lines.Add(firstPart);
    replay = std::make_unique<PrefixedBuffer>(std::move(firstPart), bytes);
    return lines.ReadsAsUtf8(cut);
}

EncodedInput::EncodedInput(std::istream& in, InputEncoding encoding) {
    std::streambuf* bytes = in.rdbuf();
    if (bytes == nullptr) throw TextFileError("nothing to read");
    utf8_ = encoding != InputEncoding::Windows1251;
    if (encoding == InputEncoding::Detect) {
        try {
            utf8_ = RestReadsAsUtf8(*bytes, replay_);
        } catch (const std::ios_base::failure& failure) {
            ThrowReadError(failure);
        }
        if (replay_) bytes = replay_.get();
    }
    bytes_ = std::make_unique<ByteInput>(*bytes);
}
