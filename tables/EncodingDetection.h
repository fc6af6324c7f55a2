#pragma once

#include "tables/ByteInput.h"
#include "tables/TextFile.h"

#include <cstddef>
#include <istream>
#include <memory>
#include <streambuf>

// How much of a stream that is not a file on disk (a pipe, a device) tells its encoding: it may never
// end, and its orders are to be answered while it still runs.
inline constexpr std::size_t kEncodingSample = std::size_t{1} << 20;

// Whether the rest of the bytes is to be read as UTF-8: well-formed UTF-8 but for a few lines,
// which then fail on their own. A file on disk is read through once and put back where it was;
// `replay` stays empty. Of any other stream only the first kEncodingSample bytes tell, held in
// memory: `replay` then gives them and the rest of the stream.
bool RestReadsAsUtf8(std::streambuf& bytes, std::unique_ptr<std::streambuf>& replay);

// The bytes of a file, a byte-order mark left out, and whether they are UTF-8 or Windows-1251: as
// given, or as RestReadsAsUtf8 tells. Every reader of a file in tables/ and orders/ starts here, so that they all
// take the same files in the same encoding.
class EncodedInput {
public:
    // Throws TextFileError when the bytes cannot be read.
    EncodedInput(std::istream& in, InputEncoding encoding);

    ByteInput& bytes() { return *bytes_; }
    bool utf8() const { return utf8_; }

private:
    std::unique_ptr<std::streambuf> replay_;  // the first part of a stream that is not a file, and the rest
    std::unique_ptr<ByteInput> bytes_;
    bool utf8_ = true;
};
