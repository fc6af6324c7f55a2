#pragma once

#include "cli/orders/BookRequest.h"

#include <filesystem>

// Does what the request asks of the book. Returns the exit status: 0 done, 1 some of it failed,
// 2 the book, the order file or the price list --prices names cannot be opened. Messages go to
// standard error. The example price list is looked for beside the program in `programDir`.
int RunBookCommand(const BookRequest& request, const std::filesystem::path& programDir);
