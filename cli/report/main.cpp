// korvena-report: the window's report for one order, or for every order of a file, for scripts.

#include "calc/DesignError.h"
#include "calc/Order.h"
#include "calc/Report.h"
#include "cli/common/ErrorLine.h"
#include "cli/common/OutputOverInput.h"
#include "cli/common/Program.h"
#include "cli/common/WindowSettings.h"
#include "cli/report/AnswerOrderFile.h"
#include "cli/report/LabelOutput.h"
#include "cli/report/OrderSketches.h"
#include "cli/report/QuoteCommand.h"
#include "cli/report/QuotePages.h"
#include "cli/report/ReportCommand.h"
#include "cli/report/SupplierListOutput.h"
#include "cli/report/WorkOrderOutput.h"
#include "orders/MaterialsCatalogue.h"
#include "platform/ConvertError.h"
#include "platform/Cp1251.h"
#include "platform/ErrorMessage.h"
#include "quote/PriceListLocation.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The quote printed or written as pages, for the one order or for the orders of the file.
int RunQuoteOf(int argc, char** argv, const ReportRequest& request, const CalculatedOrder& order) {
    const std::filesystem::path programDir = ProgramDir(argv[0]);
    if (!request.quotePdfPath.empty()) return RunQuotePages(argc, argv, request, programDir, order);
    return RunQuote(request, programDir, order);
}

// The workshop's papers instead of the report: the work order, the labels, the supplier's list, or several.
bool Papers(const ReportRequest& request) {
    return !request.labelsPath.empty() || !request.workOrderPath.empty() || !request.supplierListPath.empty();
}

// Each paper asked for, the worst of their statuses.
int RunPapers(int argc, char** argv, const ReportRequest& request, const CalculatedOrder& order) {
    int status = kExitSuccess;
    if (!request.workOrderPath.empty()) status = std::max(status, RunWorkOrders(argc, argv, request, order));
    if (!request.labelsPath.empty() && status != kExitUnusable)
        status = std::max(status, RunLabels(argc, argv, request, order));
    if (!request.supplierListPath.empty() && status != kExitUnusable)
        status = std::max(status, RunSupplierList(argc, argv, request, order));
    return status;
}

int RunReport(const ProgramArguments& program) {
    const int argc = program.argc;
    char** const argv = program.argv;
    ReportRequest request;
    try {
        request = ParseReportCommand(program.utf8);
        const bool quoting = request.quote || !request.quotePdfPath.empty();
        // The workshop prices, and lists its hardware, by the list chosen in the window, unless --prices names
        // another.
        if ((quoting || !request.workOrderPath.empty()) && request.pricesFile.empty())
            request.pricesFile = WindowPriceListPath();
        std::vector<std::string> inputs;
        if (request.orderFile.Given()) inputs.push_back(request.orderFile.file);
        if (!request.pricesFile.empty()) inputs.push_back(request.pricesFile);
        RefuseOutputOverInput("--sketch", request.sketchPath, inputs);
        RefuseOutputOverInput("--quote-pdf", request.quotePdfPath, inputs);
        RefuseOutputOverInput("--labels", request.labelsPath, inputs);
        RefuseOutputOverInput("--work-order", request.workOrderPath, inputs);
        RefuseOutputOverInput("--supplier-list", request.supplierListPath, inputs);
    } catch (const UsageError& error) {
        return Fail(error.what(), kExitUnusable);
    }
    if (request.help) return WriteHelp(HelpOf(ReportOptions()));
    // Orders and price lists the window made name the materials it was given.
    if (request.materialsFile.empty()) request.materialsFile = WindowMaterialsPath();
    MaterialCatalogue catalogue;
    try {
        catalogue = ReadChosenMaterials(request.materialsFile, ProgramDir(argv[0])).catalogue;
    } catch (const DesignError& error) {
        return Fail(error.what(), kExitUnusable);
    }
    request.orderFile.catalogue = catalogue;
    const bool quoting = request.quote || !request.quotePdfPath.empty();
    if (request.orderFile.Given() && Papers(request)) return RunPapers(argc, argv, request, {});
    if (request.orderFile.Given() && quoting) return RunQuoteOf(argc, argv, request, {});
    if (request.orderFile.Given())
        return request.sketchPath.empty() ? AnswerOrderFile(request) : RunSketch(argc, argv, request, {});

    CalculatedOrder order;
    try {
        order = CalculateOrder(request.inputs, catalogue);
    } catch (const EConvertError& error) {
        PrintErrorLine(cp1251::ToUtf8(WithFullStop(error.what())));
        return kExitUnusable;
    } catch (const DesignError& error) {
        return Fail(error.what(), kExitUnusable);
    }

    if (quoting) return RunQuoteOf(argc, argv, request, order);
    if (!request.sketchPath.empty()) return RunSketch(argc, argv, request, order);
    if (Papers(request)) return RunPapers(argc, argv, request, order);
    const std::string report = BuildReport(order);
    if (!WriteToStandardOutput(request.windows1251 ? report : cp1251::ToUtf8(report)))
        return Fail("cannot write the report to standard output", kExitSomeFailed);
    return kExitSuccess;
}

}  // namespace

int main(int argc, char** argv) {
    return RunProgram("korvena-report", argc, argv, RunReport);
}
