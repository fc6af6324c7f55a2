#pragma once

#include <streambuf>
#include <string>

// Gives bytes already read from a stream, then the rest of that stream: what lets a reader look at
// the start of standard input (its format, its encoding) and still read it from its first byte.
// The rest is passed on as it arrives, so a pipe's lines are read as soon as they are written.
class PrefixedBuffer : public std::streambuf {
public:
    PrefixedBuffer(std::string held, std::streambuf& rest) : held_(std::move(held)), rest_(rest) {
        setg(held_.data(), held_.data(), held_.data() + held_.size());
    }

protected:
    int_type underflow() override;

private:
    std::string held_;
    std::streambuf& rest_;
    char buffer_[1 << 16];
};
