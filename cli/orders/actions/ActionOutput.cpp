/*
 * Sends messages to standard error under the program's name and output bytes to standard output.
 */
#include "cli/orders/actions/ActionOutput.h"

#include "cli/common/ErrorLine.h"

#include <cstdio>

void Complain(const std::string& message) {
    PrintErrorLine("korvena-orders: " + message);
}

// The flush matters: a full disk may show only when the buffer is emptied, after fwrite has
// accepted all the bytes.
bool WriteAll(const std::string& bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0;
}
