#pragma once

#include <ios>
#include <streambuf>
#include <string>

// Turns a failed read (a file stream throws it) into the TextFileError every reader of a file
// reports.
[[noreturn]] void ThrowReadError(const std::ios_base::failure& failure);

// The bytes of a file, one at a time, with a byte-order mark at the start left out.
// Throws TextFileError when the file cannot be read.
class ByteInput {
public:
    static constexpr int kEnd = -1;

    explicit ByteInput(std::streambuf& bytes);

    int Get() {
        if (held_ < heldBytes_.size()) return static_cast<unsigned char>(heldBytes_[held_++]);
        try {
            const auto byte = bytes_.sbumpc();
            return byte == std::streambuf::traits_type::eof() ? kEnd : byte;
        } catch (const std::ios_base::failure& failure) {
            ThrowReadError(failure);
        }
    }

    int Peek() {
        if (held_ < heldBytes_.size()) return static_cast<unsigned char>(heldBytes_[held_]);
        try {
            const auto byte = bytes_.sgetc();
            return byte == std::streambuf::traits_type::eof() ? kEnd : byte;
        } catch (const std::ios_base::failure& failure) {
            ThrowReadError(failure);
        }
    }

private:
    std::streambuf& bytes_;
    std::string heldBytes_;  // bytes read while looking for the mark that turned out to be text
    std::size_t held_ = 0;
};
