/*
 * Checks UTF-8 byte by byte: a lead byte sets how many continuation bytes are due and the range of
 * the next, so a sequence may span calls.
 */
#include "tables/Utf8Check.h"

void Utf8Check::Add(unsigned char byte) {
    if (byte >= 0x80) sawMultiByte_ = true;
    if (!valid_) return;
    if (pending_ > 0) {
        if (byte < lowest_ || byte > highest_) valid_ = false;
        // Only the second byte can have a narrowed range: after E0, 9F fails but A0 passes, and
        // the third byte may again be 80 to BF.
        lowest_ = 0x80;
        highest_ = 0xBF;
        --pending_;
        return;
    }
    if (byte < 0x80) return;
    if (byte < 0xC2 || byte > 0xF4) {
        valid_ = false;
        return;
    }
    pending_ = byte < 0xE0 ? 1 : byte < 0xF0 ? 2 : 3;
    // The second byte of these leads is narrower: no overlong forms, no surrogates, nothing past U+10FFFF.
    if (byte == 0xE0) lowest_ = 0xA0;
    if (byte == 0xED) highest_ = 0x9F;
    if (byte == 0xF0) lowest_ = 0x90;
    if (byte == 0xF4) highest_ = 0x8F;
}

bool IsUtf8(std::string_view bytes) {
    for (const char byte : bytes)
        if (static_cast<unsigned char>(byte) >= 0x80) {
            Utf8Check check;
            check.Add(bytes);
            return check.Complete();
        }
    return true;
}
