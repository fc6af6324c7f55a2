#pragma once

#include "orders/ByteInput.h"
#include "orders/OrderFile.h"

#include <istream>
#include <memory>
#include <streambuf>

// Whether the rest of the bytes is to be read as UTF-8: well-formed UTF-8 but for a few lines,
// which then fail on their own. The bytes are read through once. When `bytes` can seek,
// it is put back where it was and `copy` stays empty; otherwise the bytes are copied to a
// temporary file, which `copy` then reads from the start. Throws OrderFileError when no
// temporary file can be written.
bool RestReadsAsUtf8(std::streambuf& bytes, std::unique_ptr<std::streambuf>& copy);

// The bytes of a file, a byte-order mark left out, and whether they are UTF-8 or Windows-1251: as
// given, or as RestReadsAsUtf8 tells. Every reader of a file in orders/ starts here, so that they all
// take the same files in the same encoding.
class EncodedInput {
public:
    // Throws OrderFileError when the bytes cannot be read.
    EncodedInput(std::istream& in, InputEncoding encoding);

    ByteInput& bytes() { return *bytes_; }
    bool utf8() const { return utf8_; }

private:
    std::unique_ptr<std::streambuf> copy_;  // a stream that cannot seek, copied to read it twice
    std::unique_ptr<ByteInput> bytes_;
    bool utf8_ = true;
};
