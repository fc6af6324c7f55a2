// korvena-orders: the order book from the command line, for scripts and for the workshop's desks.

#include "cli/common/CommandLine.h"
#include "cli/common/ErrorLine.h"
#include "cli/common/ExitStatus.h"
#include "cli/common/OrderOptions.h"
#include "cli/orders/BookCommand.h"
#include "cli/orders/BookRequest.h"
#include "quote/PriceListLocation.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>

namespace {

int Fail(const std::string& message, int status) {
    PrintErrorLine("korvena-orders: " + message);
    return status;
}

int RunOrdersCommand(int argc, char** argv) {
    UseStandardStreamsAsBytes();
    BookRequest request;
    try {
        request = ParseBookCommand(Utf8Arguments(argc, argv));
    } catch (const UsageError& error) {
        return Fail(error.what(), kExitUnusable);
    }
    if (request.action == BookAction::Help)
        return std::fwrite(kBookUsage.data(), 1, kBookUsage.size(), stdout) == kBookUsage.size() &&
                       std::fflush(stdout) == 0
                   ? kExitSuccess
                   : kExitUnusable;
    // Qt's SQL drivers are plugins, found through the application object.
    QCoreApplication application(argc, argv);
    return RunBookCommand(request, ProgramDir(argv[0]));
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return RunOrdersCommand(argc, argv);
    } catch (const std::exception& error) {
        return Fail(error.what(), kExitUnusable);
    } catch (...) {
        return Fail("unexpected failure", kExitUnusable);
    }
}
