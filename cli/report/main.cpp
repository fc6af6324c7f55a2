// korvena-report: the window's report for one order, or for every order of a file, for scripts.

#include "calc/DoorSet.h"
#include "calc/Report.h"
#include "cli/common/CommandLine.h"
#include "cli/common/ErrorLine.h"
#include "cli/common/ExitStatus.h"
#include "cli/common/OutputOverInput.h"
#include "cli/report/AnswerOrderFile.h"
#include "cli/report/OrderSketches.h"
#include "cli/report/QuoteCommand.h"
#include "cli/report/QuotePages.h"
#include "cli/report/ReportCommand.h"
#include "cli/report/WindowSettings.h"
#include "platform/ConvertError.h"
#include "platform/Cp1251.h"
#include "platform/ErrorMessage.h"
#include "quote/PriceListLocation.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

int Fail(const std::string& message, int status) {
    PrintErrorLine("korvena-report: " + message);
    return status;
}

bool WriteAll(const std::string& bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0;
}

// The quote printed or written as pages, for the one order or for the orders of the file.
int RunQuoteOf(int argc, char** argv, const ReportRequest& request, const TOrderParams& order) {
    const std::filesystem::path programDir = ProgramDir(argv[0]);
    if (!request.quotePdfPath.empty()) return RunQuotePages(argc, argv, request, programDir, order);
    return RunQuote(request, programDir, order);
}

int RunReport(int argc, char** argv) {
    UseStandardStreamsAsBytes();
    ReportRequest request;
    try {
        request = ParseReportCommand(Utf8Arguments(argc, argv));
        const bool quoting = request.quote || !request.quotePdfPath.empty();
        // The workshop prices by the list chosen in the window, unless --prices names another.
        if (quoting && request.pricesFile.empty()) request.pricesFile = WindowPriceListPath();
        std::vector<std::string> inputs;
        if (request.orderFile.Given()) inputs.push_back(request.orderFile.file);
        if (!request.pricesFile.empty()) inputs.push_back(request.pricesFile);
        RefuseOutputOverInput("--sketch", request.sketchPath, inputs);
        RefuseOutputOverInput("--quote-pdf", request.quotePdfPath, inputs);
    } catch (const UsageError& error) {
        return Fail(error.what(), kExitUnusable);
    }
    if (request.help) return WriteAll(kReportUsage) ? kExitSuccess : kExitUnusable;
    const bool quoting = request.quote || !request.quotePdfPath.empty();
    if (request.orderFile.Given() && quoting) return RunQuoteOf(argc, argv, request, {});
    if (request.orderFile.Given())
        return request.sketchPath.empty() ? AnswerOrderFile(request) : RunSketch(argc, argv, request, {});

    TOrderParams order;
    try {
        order = ReadOrder(request.inputs);
    } catch (const EConvertError& error) {
        PrintErrorLine(cp1251::ToUtf8(WithFullStop(error.what())));
        return kExitUnusable;
    }

    if (quoting) return RunQuoteOf(argc, argv, request, order);
    if (!request.sketchPath.empty()) return RunSketch(argc, argv, request, order);
    const TCalcResults results = CalculateDoorSet(order);

    const std::string report = BuildReport(order, results);
    if (!WriteAll(request.windows1251 ? report : cp1251::ToUtf8(report)))
        return Fail("cannot write the report to standard output", kExitSomeFailed);
    return kExitSuccess;
}

}  // namespace

int main(int argc, char** argv) {
    // Whatever the reading and writing did not foresee still ends in one line and the status of
    // unusable input, never in an abort.
    try {
        return RunReport(argc, argv);
    } catch (const std::exception& error) {
        return Fail(error.what(), kExitUnusable);
    } catch (...) {
        return Fail("unexpected failure", kExitUnusable);
    }
}
