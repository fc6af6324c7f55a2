#include "cli/report/OrdersCommand.h"

#include "calc/CutList.h"
#include "calc/DoorSet.h"
#include "cli/common/ExitStatus.h"
#include "cli/common/OrderFileInput.h"
#include "cli/report/OrderWarnings.h"
#include "cli/report/OrderWriter.h"

#include <cstdio>

namespace {

constexpr std::size_t kWriteAtOnce = 1 << 16;

int Refuse(const std::string& message) {
    std::fprintf(stderr, "korvena-report: %s\n", message.c_str());
    return kExitUnusable;
}

std::unique_ptr<OrderWriter> WriterFor(const ReportRequest& request) {
    switch (request.format) {
    case OutputFormat::Json: return MakeJsonWriter();
    case OutputFormat::Csv: return MakeCsvWriter(request.spreadsheet);
    case OutputFormat::Text: break;
    }
    return MakeTextWriter(request.windows1251);
}

// Standard output, written a block at a time.
class Output {
public:
    bool Failed() const { return failed_; }
    std::string& Buffer() { return buffer_; }

    void WriteIfFull() {
        if (buffer_.size() >= kWriteAtOnce) Write();
    }

    void Write() {
        if (!failed_ && std::fwrite(buffer_.data(), 1, buffer_.size(), stdout) != buffer_.size()) failed_ = true;
        buffer_.clear();
    }

    bool Finish() {
        Write();
        return !failed_ && std::fflush(stdout) == 0;
    }

private:
    std::string buffer_;
    bool failed_ = false;
};

// Reads every order and answers it, until the answers cannot be written; false when some order failed.
bool AnswerOrders(GivenOrderFile& orders, OrderWriter& writer, Output& output) {
    bool allAnswered = true;
    OrderRecord record;
    writer.WriteStart(output.Buffer());
    while (!output.Failed() && orders.Next(record)) {
        if (record.order) {
            const TCalcResults results = CalculateDoorSet(*record.order);
            const CutListFigures figures = FiguresOf(*record.order, results);
            writer.WriteOrder(output.Buffer(), {record, results, figures, WarningsFor(results, figures)});
        } else {
            allAnswered = false;
            writer.WriteFailure(output.Buffer(), record);
            orders.PrintFailure(record, record.error);
        }
        output.WriteIfFull();
    }
    return allAnswered;
}

}  // namespace

int RunOrders(const ReportRequest& request) {
    try {
        GivenOrderFile orders(request.orderFile);
        Output output;
        const bool allAnswered = AnswerOrders(orders, *WriterFor(request), output);
        if (!output.Finish()) {
            std::fprintf(stderr, "korvena-report: cannot write the answers to standard output\n");
            return kExitSomeFailed;
        }
        return allAnswered ? kExitSuccess : kExitSomeFailed;
    } catch (const OrderFileError& error) {
        return Refuse(error.what());
    }
}
