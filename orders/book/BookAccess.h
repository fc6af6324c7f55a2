#pragma once
// What opening an order book may do to it.

enum class BookAccess {
    Enter,    // orders are to be entered: a book that is not there yet is made
    Change,   // orders of a book that is there are to be changed
    Read,     // a book that is there is only read: read-only, at its own schema, where the user may not write it
    Inspect,  // a book that is there is read as it is and never changed, even where the user may write it
};
