// korvena-orders: the order book from the command line, for scripts and for the workshop's desks.

#include "calc/DesignError.h"
#include "cli/common/OrderOptions.h"
#include "cli/common/Program.h"
#include "cli/orders/BookCommand.h"
#include "cli/orders/BookOptions.h"
#include "cli/orders/BookRequest.h"
#include "drawing/QuoteSettings.h"
#include "orders/MaterialsCatalogue.h"
#include "quote/PriceListLocation.h"

#include <QCoreApplication>

namespace {

int RunOrdersCommand(const ProgramArguments& program) {
    BookRequest request;
    try {
        request = ParseBookCommand(program.utf8);
    } catch (const UsageError& error) {
        return Fail(error.what(), kExitUnusable);
    }
    if (request.action == BookAction::Help) return WriteHelp(HelpOf(BookOptions()));
    // Orders and price lists the window made name the materials it was given.
    if (request.materialsFile.empty()) request.materialsFile = SettingsMaterialsPath();
    try {
        request.orderFile.catalogue = ReadChosenMaterials(request.materialsFile, ProgramDir(program.argv[0])).catalogue;
    } catch (const DesignError& error) {
        return Fail(error.what(), kExitUnusable);
    }
    // Qt's SQL drivers are plugins, found through the application object.
    int argc = program.argc;
    QCoreApplication application(argc, program.argv);
    return RunBookCommand(request, ProgramDir(program.argv[0]));
}

}  // namespace

int main(int argc, char** argv) {
    return RunProgram("korvena-orders", argc, argv, RunOrdersCommand);
}
