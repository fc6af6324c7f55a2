/*
 * Reads an order file record by record, calculates each order and prints its answer to standard
 * output in the chosen format. Answers collect in a BlockOutput buffer that is written out as it
 * fills, so a long file needn't be held in memory. A record without an order gets a failure
 * answer, a message on standard error and a final status of kSomeFailed, and reading goes on.
 */
#include "cli/report/OrdersCommand.h"

#include "calc/CutList.h"
#include "calc/DoorSet.h"
#include "cli/common/OrderFileInput.h"
#include "cli/report/BlockOutput.h"
#include "cli/report/OrderWarnings.h"
#include "cli/report/OrderWriter.h"

#include <cstdio>

namespace {

constexpr int kSomeFailed = 1;
constexpr int kUnusable = 2;

int Refuse(const std::string& message) {
    std::fprintf(stderr, "korvena-report: %s\n", message.c_str());
    return kUnusable;
}

std::unique_ptr<OrderWriter> WriterFor(const ReportRequest& request) {
    switch (request.format) {
    case OutputFormat::Json: return MakeJsonWriter();
    case OutputFormat::Csv: return MakeCsvWriter(request.spreadsheet);
    case OutputFormat::Text: break;
    }
    // Text is handled after the switch, so the function returns a writer even for a value outside
    // the enumeration.
    return MakeTextWriter(request.windows1251);
}

// Reads every order and answers it, until the answers cannot be written; false when some order failed.
bool AnswerOrders(OrderFileReader& reader, OrderWriter& writer, BlockOutput& output, const std::string& fileName) {
    bool allAnswered = true;
    OrderRecord record;
    writer.WriteStart(output.Buffer());
    // The output is checked first: once writing has failed, no further record is read. The same
    // record object is filled again on each turn, so nothing may keep a reference into it.
    while (!output.Failed() && reader.Next(record)) {
        if (record.order) {
            const TCalcResults results = CalculateDoorSet(*record.order);
            const CutListFigures figures = FiguresOf(*record.order, results);
            writer.WriteOrder(output.Buffer(), {record, results, figures, WarningsFor(results, figures)});
        } else {
            allAnswered = false;
            writer.WriteFailure(output.Buffer(), record);
            std::fprintf(stderr, "%s:%lld: %s\n", fileName.c_str(), static_cast<long long>(record.line),
                         record.error.c_str());
        }
        output.WriteIfFull();
    }
    return allAnswered;
}

}  // namespace

int RunOrders(const ReportRequest& request) {
    const std::string& fileName = *request.ordersFile;
    // Optional, so that it can be built inside the first try block and still be alive in the
    // second, where the reader uses its stream.
    std::optional<OrderFileInput> input;
    try {
        input.emplace(fileName, request.inputFormat);
    } catch (const OrderFileError& error) {
        return Refuse(error.what());
    }

    try {
        OrderFileReader reader(input->stream(), input->format(), request.inputEncoding, input->noticePrinter());
        BlockOutput output;
        // The temporary writer lives until the end of this full expression, which covers the whole
        // call.
        const bool allAnswered = AnswerOrders(reader, *WriterFor(request), output, fileName);
        // Finish must come before the status is settled: an output failure gives kSomeFailed even
        // if all orders were answered.
        if (!output.Finish()) {
            std::fprintf(stderr, "korvena-report: cannot write the answers to standard output\n");
            return kSomeFailed;
        }
        return allAnswered ? 0 : kSomeFailed;
    } catch (const OrderFileError& error) {
        return Refuse(fileName + ": " + error.what());
    }
}
