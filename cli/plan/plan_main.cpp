// korvena-plan: how many stock bars to buy and how to cut them, for one order, an order file or a list of pieces.

#include "calc/OrderInputs.h"
#include "cli/common/CommandLine.h"
#include "cli/common/OutputOverInput.h"
#include "cli/plan/DiagramOutput.h"
#include "cli/plan/PlanCommand.h"
#include "cli/plan/PlanFiles.h"
#include "cli/plan/PlanKinds.h"
#include "cli/plan/PlanOrders.h"
#include "cli/plan/PlanOutput.h"
#include "plan/DoorKinds.h"
#include "plan/PlanBuilder.h"
#include "platform/ConvertError.h"
#include "platform/Cp1251.h"
#include "platform/ErrorMessage.h"
#include "platform/WholeFile.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

constexpr int kSomethingLeftOut = 1;
constexpr int kBadInput = 2;

int Fail(const std::string& message) {
    std::fprintf(stderr, "korvena-plan: %s\n", message.c_str());
    return kBadInput;
}

void Warn(const std::string& message) {
    std::fprintf(stderr, "korvena-plan: %s\n", message.c_str());
}

// The text plan in Windows-1251; "×" becomes "x" and any other character the code page lacks "?".
std::string ToWindows1251(std::string_view utf8) {
    std::string bytes;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto step = cp1251::DecodeUtf8(utf8.substr(at));
        if (!step) {
            bytes += '?';
            ++at;
            continue;
        }
        const auto byte = step->codePoint == U'×' ? std::optional<char>('x') : cp1251::FromUnicode(step->codePoint);
        bytes += byte.value_or('?');
        at += step->length;
    }
    return bytes;
}

bool WriteToStandardOutput(const std::string& bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0;
}

// Writes the plan to the file, or to standard output when none is given; false, with the reason on
// standard error, when it cannot.
bool WritePlan(const std::string& bytes, const std::string& file) {
    if (file.empty()) {
        if (WriteToStandardOutput(bytes)) return true;
        Fail("cannot write the plan to standard output");
        return false;
    }
    try {
        WriteWholeFile(PathFromUtf8(file), bytes);
        return true;
    } catch (const FileWriteError& error) {
        Fail("cannot write the plan to " + file + ": " + error.what());
        return false;
    }
}

// Fills the pieces of the plan from the one order of the order options.
bool AddOrderPieces(const TOrderInputs& inputs, PlanInput& input, std::vector<FailedOrder>& failed) {
    TOrderParams order;
    try {
        order = ReadOrder(inputs);
    } catch (const EConvertError& error) {
        std::fprintf(stderr, "%s\n", cp1251::ToUtf8(WithFullStop(error.what())).c_str());
        return false;
    }
    OrderPieces pieces = PiecesOfOrder("", order);
    if (!pieces.error.empty()) {
        Warn(pieces.error);
        failed.push_back({"", pieces.error, pieces.message});
    }
    input.pieces = std::move(pieces.pieces);
    input.schlegelLength = pieces.schlegelLength;
    input.sealLength = pieces.sealLength;
    return true;
}

int RunPlan(int argc, char** argv) {
    PlanRequest request;
    try {
        request = ParsePlanCommand(std::vector<std::string>(argv + 1, argv + argc));
        RefuseOutputOverInput("--output", request.outputFile,
                              {request.ordersFile, request.piecesFile, request.offcutsFile});
    } catch (const UsageError& error) {
        return Fail(error.what());
    }
    if (request.help) return WriteToStandardOutput(kPlanUsage) ? 0 : kBadInput;

    PlanInput input;
    input.settings = request.settings;
    input.stockForAll = request.stockForAll;
    input.timeLimitSeconds = request.timeLimitSeconds;
    std::vector<FailedOrder> failed;
    try {
        if (!request.piecesFile.empty()) {
            PiecesFile pieces = ReadPiecesFile(request.piecesFile);
            for (FailedOrder& line : pieces.refusedLines) {
                Warn(line.message);
                failed.push_back(std::move(line));
            }
            input.pieces = std::move(pieces.pieces);
        } else if (!request.ordersFile.empty()) {
            AddOrdersOfFile(request.ordersFile, request.inputFormat, request.inputEncoding, input, failed);
        } else if (!AddOrderPieces(request.order, input, failed)) {
            return kBadInput;
        }
        if (!request.offcutsFile.empty()) input.remnants = ReadOffcutsFile(request.offcutsFile);
    } catch (const PlanFileError& error) {
        for (const std::string& message : error.messages()) Fail(message);
        return kBadInput;
    }
    if (const auto refusal = UnknownKindRefusal(input, !request.piecesFile.empty(), request.offcutsFile))
        return Fail(*refusal);

    CuttingPlan plan;
    try {
        plan = MakeCuttingPlan(input);
    } catch (const PlanLimitError& error) {
        return Fail(error.what());
    }
    for (const NotPlacedPiece& piece : plan.notPlaced)
        Warn(piece.kind + " " + std::to_string(piece.length) + " mm" +
             (piece.order.empty() ? "" : " of " + piece.order) + " is longer than any bar and is not placed");
    const bool allPlaced = failed.empty() && plan.notPlaced.empty();
    if (request.format == PlanFormat::Svg || request.format == PlanFormat::Pdf) {
        if (!WriteDiagramFile(argc, argv, request.outputFile, request.format == PlanFormat::Svg, plan, failed))
            return kBadInput;
        return allPlaced ? 0 : kSomethingLeftOut;
    }
    std::string bytes = request.format == PlanFormat::Json ? PlanJson(plan, failed) : PlanText(plan, failed);
    if (request.format == PlanFormat::Text && request.windows1251) bytes = ToWindows1251(bytes);
    if (!WritePlan(bytes, request.outputFile)) return kBadInput;
    return failed.empty() && plan.notPlaced.empty() ? 0 : kSomethingLeftOut;
}

}  // namespace

int main(int argc, char** argv) {
    // Whatever the reading and writing above did not foresee still ends in one line and the
    // status of unusable input, never in an abort.
    try {
        return RunPlan(argc, argv);
    } catch (const std::exception& error) {
        return Fail(error.what());
    } catch (...) {
        return Fail("unexpected failure");
    }
}
