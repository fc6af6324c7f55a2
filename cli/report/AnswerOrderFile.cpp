/*
 * Answers an order file in one pass: each order read is handed to a writer chosen by the requested
 * format, which appends text to a shared buffer that goes to standard output in blocks.
 * AnswerOrderFile owns the order source and the output, and AnswerOrders ties them to the writer.
 * The start of the answers must be written before the first order, and Finish must run after the
 * last one to send out the partly filled block.
 */
#include "cli/report/AnswerOrderFile.h"

#include "cli/common/EachOrder.h"
#include "cli/common/ExitStatus.h"
#include "cli/common/OrderFileInput.h"
#include "cli/common/Program.h"
#include "cli/report/BlockOutput.h"
#include "cli/report/OrderWriter.h"

namespace {

int Refuse(const std::string& message) {
    return Fail(message, kExitUnusable);
}

std::unique_ptr<OrderWriter> WriterFor(const ReportRequest& request, const GivenOrderFile& orders) {
    switch (request.format) {
    case OutputFormat::Json: return MakeJsonWriter();
    case OutputFormat::Csv: return MakeCsvWriter(request.spreadsheet, orders.MayGiveDesigns());
    case OutputFormat::Text: break;
    }
    return MakeTextWriter(request.windows1251);
}

// Reads every order and answers it, until the answers cannot be written; false when some order failed.
bool AnswerOrders(GivenOrderFile& orders, OrderWriter& writer, BlockOutput& output) {
    writer.WriteStart(output.Buffer());
    const auto answer = [&](const OrderRecord& record) -> std::optional<std::string> {
        if (record.order) {
            writer.WriteOrder(output.Buffer(), record);
            return std::nullopt;
        }
        writer.WriteFailure(output.Buffer(), record);
        return record.error;
    };
    // The buffer is sent only once it holds 65536 bytes, so a failed write may show several orders
    // late, or not until Finish.
    return ForEachOrder(orders, answer, [&] {
        output.WriteIfFull();
        return !output.Failed();
    });
}

}  // namespace

int AnswerOrderFile(const ReportRequest& request) {
    try {
        GivenOrderFile orders(request.orderFile);
        BlockOutput output;
        // The temporary writer lives until this whole statement ends, so the reference passed on
        // stays valid throughout the call.
        const bool allAnswered = AnswerOrders(orders, *WriterFor(request, orders), output);
        if (!output.Finish()) {
            Complain("cannot write the answers to standard output");
            return kExitSomeFailed;
        }
        return allAnswered ? kExitSuccess : kExitSomeFailed;
    } catch (const OrderFileError& error) {
        return Refuse(error.what());
    }
}
