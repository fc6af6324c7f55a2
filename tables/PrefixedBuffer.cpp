#include "tables/PrefixedBuffer.h"

#include <algorithm>

PrefixedBuffer::int_type PrefixedBuffer::underflow() {
    // Waiting for a whole block would hold back the lines of a pipe that writes a few at a time.
    if (rest_.sgetc() == traits_type::eof()) return traits_type::eof();
    const std::streamsize ready = std::max<std::streamsize>(1, rest_.in_avail());
    const std::streamsize got = rest_.sgetn(buffer_, std::min<std::streamsize>(ready, sizeof buffer_));
    if (got <= 0) return traits_type::eof();
    setg(buffer_, buffer_, buffer_ + got);
    return traits_type::to_int_type(buffer_[0]);
}
