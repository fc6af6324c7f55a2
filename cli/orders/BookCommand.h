#pragma once

#include "cli/orders/BookRequest.h"

// Does what the request asks of the book. Returns the exit status: 0 done, 1 some of it failed,
// 2 the book or the order file cannot be opened. Messages go to standard error.
int RunBookCommand(const BookRequest& request);
