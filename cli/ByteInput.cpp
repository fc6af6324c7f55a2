/*
 * Consumes a UTF-8 byte-order mark at the start; after a partial match the bytes already taken
 * stay held, and Get returns them first.
 */
#include "cli/ByteInput.h"

#include <string_view>

ByteInput::ByteInput(std::streambuf& bytes) : bytes_(bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    for (const char expected : kByteOrderMark) {
        const auto byte = bytes_.sgetc();
        if (byte == std::streambuf::traits_type::eof() || std::streambuf::traits_type::to_char_type(byte) != expected)
            return;
        heldBytes_ += expected;
        bytes_.sbumpc();
    }
    heldBytes_.clear();
}
