#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// Standard output, written a block at a time as the answers fill it.
class BlockOutput {
public:
    static constexpr std::size_t kWriteAtOnce = 1 << 16;

    bool Failed() const { return failed_; }
    std::string& Buffer() { return buffer_; }

    void WriteIfFull() {
        if (buffer_.size() >= kWriteAtOnce) Write();
    }

    void Write() {
        if (!failed_ && std::fwrite(buffer_.data(), 1, buffer_.size(), stdout) != buffer_.size()) failed_ = true;
        buffer_.clear();
    }

    // Writes the rest; false when some of the answers could not be written.
    bool Finish() {
        Write();
        return !failed_ && std::fflush(stdout) == 0;
    }

private:
    std::string buffer_;
    bool failed_ = false;
};
