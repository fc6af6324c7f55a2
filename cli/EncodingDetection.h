#pragma once

#include <memory>
#include <streambuf>

// Whether the rest of the bytes is well-formed UTF-8, read through once. When `bytes` can seek,
// it is put back where it was and `copy` stays empty; otherwise the bytes are copied to a
// temporary file, which `copy` then reads from the start. Throws OrderFileError when no
// temporary file can be written.
bool RestIsUtf8(std::streambuf& bytes, std::unique_ptr<std::streambuf>& copy);
