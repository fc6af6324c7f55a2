#pragma once

#include <streambuf>
#include <string>

// The bytes of an order file, one at a time, with a byte-order mark at the start left out.
class ByteInput {
public:
    static constexpr int kEnd = -1;

    explicit ByteInput(std::streambuf& bytes);

    int Get() {
        if (held_ < heldBytes_.size()) return static_cast<unsigned char>(heldBytes_[held_++]);
        const auto byte = bytes_.sbumpc();
        return byte == std::streambuf::traits_type::eof() ? kEnd : byte;
    }

    int Peek() {
        if (held_ < heldBytes_.size()) return static_cast<unsigned char>(heldBytes_[held_]);
        const auto byte = bytes_.sgetc();
        return byte == std::streambuf::traits_type::eof() ? kEnd : byte;
    }

private:
    std::streambuf& bytes_;
    std::string heldBytes_;  // bytes read while looking for the mark that turned out to be text
    std::size_t held_ = 0;
};
