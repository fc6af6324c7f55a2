/*
 * Takes a byte-order mark off the start of a stream on construction, and turns stream failures
 * into the error that file readers report.
 */
#include "tables/ByteInput.h"

#include "tables/TextFile.h"

#include <string_view>
#include <system_error>

void ThrowReadError(const std::ios_base::failure& failure) {
    // The system's reason when the stream kept it (an input/output error), a plain one otherwise.
    const std::error_code& code = failure.code();
    const bool systemReason = code.category() == std::generic_category() || code.category() == std::system_category();
    throw TextFileError("cannot be read: " + (systemReason ? code.message() : std::string("read error")));
}

ByteInput::ByteInput(std::streambuf& bytes) : bytes_(bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    try {
        for (const char expected : kByteOrderMark) {
            // Peeking before taking leaves the first mismatch in the stream: for EF BB 41, EF and
            // BB are held for Get to replay and 41 is still unread.
            const auto byte = bytes_.sgetc();
            if (byte == std::streambuf::traits_type::eof() ||
                std::streambuf::traits_type::to_char_type(byte) != expected)
                return;
            heldBytes_ += expected;
            bytes_.sbumpc();
        }
    } catch (const std::ios_base::failure& failure) {
        ThrowReadError(failure);
    }
    // The whole mark matched, so there is nothing to replay.
    heldBytes_.clear();
}
