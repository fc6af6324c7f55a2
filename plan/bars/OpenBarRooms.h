#pragma once
// The room left on each open bar of first fit, in the order the bars were opened, kept as a tree of maxima: the
// first bar a piece fits is found in time logarithmic in the number of bars, where a scan would take time in
// their number for every piece.

#include <cstdint>
#include <vector>

class OpenBarRooms {
public:
    // The first bar with at least `room` left, or -1 when none has.
    int FirstWithRoom(std::int64_t room) const;

    // Opens a bar after the others, with `room` left on it.
    void Open(std::int64_t room);

    // Takes `length` off the room of a bar.
    void Take(int bar, std::int64_t length);

private:
    void Grow();
    void Raise(std::size_t leaf);

    std::size_t leaves_ = 0;          // a power of two, at least the number of bars open
    std::size_t open_ = 0;            // bars open
    std::vector<std::int64_t> most_;  // node n's children are 2n and 2n + 1; the leaves start at leaves_
};
