#pragma once

#include <memory>
#include <streambuf>

// Whether the rest of the bytes is to be read as UTF-8: well-formed UTF-8 but for a few lines,
// which then fail on their own. The bytes are read through once. When `bytes` can seek,
// it is put back where it was and `copy` stays empty; otherwise the bytes are copied to a
// temporary file, which `copy` then reads from the start. Throws OrderFileError when no
// temporary file can be written.
bool RestReadsAsUtf8(std::streambuf& bytes, std::unique_ptr<std::streambuf>& copy);
