#pragma once

#include <string_view>

// Checks bytes for well-formed UTF-8 as they arrive, so a file can be checked without holding it.
class Utf8Check {
public:
    void Add(std::string_view bytes) {
        for (const char byte : bytes)
            if (static_cast<unsigned char>(byte) >= 0x80 || pending_ > 0) Add(static_cast<unsigned char>(byte));
    }

    void Add(unsigned char byte);

    // Well-formed so far, and no sequence left open.
    bool Complete() const { return valid_ && pending_ == 0; }

    // Well-formed so far, a sequence perhaps still open.
    bool WellFormedSoFar() const { return valid_; }

    // Some multi-byte sequence has begun, well-formed or not.
    bool SawMultiByte() const { return sawMultiByte_; }

private:
    bool valid_ = true;
    bool sawMultiByte_ = false;
    int pending_ = 0;              // continuation bytes still due
    unsigned char lowest_ = 0x80;  // the range the next continuation byte must lie in
    unsigned char highest_ = 0xBF;
};

// Whether all of the bytes are well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
bool IsUtf8(std::string_view bytes);
