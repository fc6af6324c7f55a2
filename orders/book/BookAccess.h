#pragma once
// What opening an order book may do to it.

enum class BookAccess {
    Enter,   // orders are to be entered: a book that is not there yet is made
    Change,  // orders of a book that is there are to be changed
    Read,    // a book that is there is only read: read-only where the user may not write it
};
