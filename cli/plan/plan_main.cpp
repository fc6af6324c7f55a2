// korvena-plan: how many stock bars to buy and how to cut them, for one order, an order file or a list of pieces.

#include "calc/DesignError.h"
#include "calc/Order.h"
#include "cli/common/CommandLine.h"
#include "cli/common/ErrorLine.h"
#include "cli/common/OutputOverInput.h"
#include "cli/common/Program.h"
#include "cli/common/SupplierOutput.h"
#include "cli/common/WindowSettings.h"
#include "cli/common/WorkOrderHardware.h"
#include "cli/plan/DiagramOutput.h"
#include "cli/plan/PlanBook.h"
#include "cli/plan/PlanCommand.h"
#include "cli/plan/PlanFiles.h"
#include "cli/plan/PlanKinds.h"
#include "cli/plan/PlanOrders.h"
#include "cli/plan/PlanOutput.h"
#include "cli/plan/SheetFiles.h"
#include "cli/plan/SheetInputs.h"
#include "cli/plan/SheetOutput.h"
#include "orders/MaterialsCatalogue.h"
#include "plan/bars/BarPlanner.h"
#include "plan/model/DoorFills.h"
#include "plan/model/OrdersToPlan.h"
#include "plan/model/SupplierOrder.h"
#include "plan/sheets/SheetPlanner.h"
#include "platform/ConvertError.h"
#include "platform/Cp1251.h"
#include "platform/ErrorMessage.h"
#include "platform/WholeFile.h"
#include "quote/PriceListLocation.h"
#include "quote/PriceListReader.h"
#include "quote/QuoteError.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// Writes the plan to the file, or to standard output when none is given; false, with the reason on
// standard error, when it cannot.
bool WritePlan(const std::string& bytes, const std::string& file) {
    if (file.empty()) {
        if (WriteToStandardOutput(bytes)) return true;
        Complain("cannot write the plan to standard output");
        return false;
    }
    try {
        WriteWholeFile(PathFromUtf8(file), bytes);
        return true;
    } catch (const FileWriteError& error) {
        Complain("cannot write the plan to " + file + ": " + error.what());
        return false;
    }
}

// Fills the pieces and the fill panels of the plan from the one order of the order options, as the window and
// --orders gather theirs (plan/model/OrdersToPlan.h): an order that cannot be cut is reported and gives none.
// False, with the reason on standard error, when the options do not make an order.
bool AddOrderPieces(const TOrderInputs& inputs, const MaterialCatalogue& catalogue, BarInput& input,
                    std::vector<SheetPanel>& panels, std::vector<FailedOrder>& failed,
                    std::vector<IdentifiedOrder>& added) {
    CalculatedOrder order;
    try {
        order = CalculateOrder(inputs, catalogue);
    } catch (const EConvertError& error) {
        PrintErrorLine(cp1251::ToUtf8(WithFullStop(error.what())));
        return false;
    } catch (const DesignError& error) {
        Complain(error.what());
        return false;
    }
    OrdersToPlan orders;
    if (const FailedOrder* failure = AddOrderToPlan(orders, "", order)) Complain(failure->message);
    else added.push_back({order, {}});
    input.pieces = std::move(orders.pieces);
    input.schlegelLength = orders.schlegelLength;
    input.sealLength = orders.sealLength;
    panels = std::move(orders.panels);
    failed.insert(failed.end(), orders.failed.begin(), orders.failed.end());
    return true;
}

// The store's remnants of what the input cuts, taken as a file's would be; false, with the reason on standard
// error, when the book cannot give them.
bool TakeStoreRemnants(PlanBook& book, bool fromPiecesFile, BarInput& input, SheetSources& sheets) {
    std::vector<BarRemnant> bars;
    if (!book.readRemnants(bars, sheets.remnants)) return false;
    input.remnants = RemnantsOfKindsCut(std::move(bars), input, fromPiecesFile);
    sheets.remnantsFromStore = true;
    return true;
}

// The price list --prices names, else the one chosen in the window, else the user's, else the example: an order
// accepted on its way agrees its quote by it. Without a default one it agrees none, said on standard error; a list
// named that cannot be read refuses the acceptance (false).
bool ReadAcceptancePrices(const std::string& named, const std::filesystem::path& programDir,
                          const MaterialCatalogue& catalogue, std::optional<WorkshopPrices>& prices) {
    std::string why;
    try {
        prices = ReadChosenWorkshopPrices(named.empty() ? WindowPriceListPath() : named, programDir, catalogue);
        return true;
    } catch (const QuoteError& error) {
        why = error.what();
    } catch (const DesignError& error) {
        why = error.what();
    }
    if (!named.empty()) {
        Complain(why + "; the plan is not accepted");
        return false;
    }
    Complain(why + "; orders accepted with the plan agree no quote");
    return true;
}

// Accepts the plan of every order planned, each named by its number in the book; the exit status.
int AcceptPlan(PlanBook& book, const std::vector<IdentifiedOrder>& planned, const BarPlan* plan,
               const SheetPlan* sheets, const WorkshopPrices* prices) {
    std::vector<std::string> orders;
    for (const IdentifiedOrder& order : planned) {
        if (order.identity.id.empty())
            return Fail("--accept needs each order's id to be its number in the book; an order of the file has none",
                        kExitSomeFailed);
        orders.push_back(order.identity.id);
    }
    return book.accept(plan, sheets, orders, prices);
}

// The work order of each planned order, its pieces' places those of the plan's labels; an order of the window's
// fields alone has no heading of the book.
// The hardware is the price list's. Throws QuoteError.
std::vector<WorkOrderDocument> PlanWorkOrders(const std::vector<IdentifiedOrder>& planned,
                                              const std::vector<WorkOrderHeading>& headings,
                                              const std::vector<PieceLabel>& labels, const WorkshopPrices* prices) {
    std::map<std::string, std::vector<PieceLabel>> byOrder = LabelsByOrder(labels);
    std::vector<WorkOrderDocument> documents;
    for (std::size_t index = 0; index < planned.size(); ++index) {
        const IdentifiedOrder& order = planned[index];
        WorkOrderDocument document{MakeWorkOrder(order, PlacedInPlan(order, byOrder[order.identity.id])), order};
        if (index < headings.size()) document.work.heading = headings[index];
        AddPriceListHardware(document.work, prices, order.order);
        documents.push_back(std::move(document));
    }
    return documents;
}

int RunPlan(const ProgramArguments& program) {
    PlanRequest request;
    try {
        request = ParsePlanCommand(program.utf8);
        const std::vector<std::string> inputs{request.orderFile.file,      request.piecesFile,
                                              request.remnantsFile,        request.sheets.panelsFile,
                                              request.sheets.remnantsFile, request.pricesFile};
        RefuseOutputOverInput("--output", request.outputFile, inputs);
        RefuseOutputOverInput("--labels", request.labelsPath, inputs);
        RefuseOutputOverInput("--work-order", request.workOrderPath, inputs);
        RefuseOutputOverInput("--supplier-list", request.supplierListPath, inputs);
    } catch (const UsageError& error) {
        return Fail(error.what(), kExitUnusable);
    }
    if (request.help) return WriteHelp(HelpOf(PlanOptions()));
    // Orders the window made name the materials it was given, and the panels are cut on their sheets.
    if (request.materialsFile.empty()) request.materialsFile = WindowMaterialsPath();
    std::optional<PlanBook> book;
    if (request.remnantsFromBook || request.accept)
        book.emplace(program.argc, program.argv, request.database, request.accept);
    try {
        request.orderFile.catalogue = ReadChosenMaterials(request.materialsFile, ProgramDir(program.argv[0])).catalogue;
    } catch (const DesignError& error) {
        return Fail(error.what(), kExitUnusable);
    }
    std::optional<WorkshopPrices> prices;  // whose hardware the work orders list
    if (!request.workOrderPath.empty())
        prices = WorkOrderPrices(request.pricesFile.empty() ? WindowPriceListPath() : request.pricesFile,
                                 ProgramDir(program.argv[0]), request.orderFile.catalogue);

    BarInput input;
    input.settings = request.settings;
    input.stockForAll = request.stockForAll;
    input.timeLimitSeconds = request.timeLimitSeconds;
    std::vector<FailedOrder> failed;
    std::vector<IdentifiedOrder> planned;    // whose pieces the labels name
    std::vector<WorkOrderHeading> headings;  // of their work orders, in their order
    const SheetRequest& sheetRequest = request.sheets;
    SheetSources sheetSources;
    sheetSources.catalogue = request.orderFile.catalogue;
    sheetSources.materials = OrderFills(sheetSources.catalogue);
    try {
        if (!sheetRequest.panelsFile.empty()) {
            PanelsFile panels = ReadPanelsFile(sheetRequest.panelsFile);
            failed.insert(failed.end(), panels.refusedRows.begin(), panels.refusedRows.end());
            sheetSources.panels = std::move(panels.panels);
            sheetSources.rotation = std::move(panels.rotation);
            sheetSources.materials = std::move(panels.materials);
        } else if (!request.piecesFile.empty()) {
            PiecesFile pieces = ReadPiecesFile(request.piecesFile);
            failed.insert(failed.end(), pieces.refusedLines.begin(), pieces.refusedLines.end());
            input.pieces = std::move(pieces.pieces);
        } else if (request.orderFile.Given()) {
            AddOrdersOfFile(request.orderFile, input, sheetSources.panels, failed, &planned, &headings);
        } else if (!AddOrderPieces(request.order, request.orderFile.catalogue, input, sheetSources.panels, failed,
                                   planned)) {
            return kExitUnusable;
        }
        if (!request.remnantsFile.empty()) input.remnants = ReadRemnantsFile(request.remnantsFile);
        if (!sheetRequest.remnantsFile.empty()) {
            SheetRemnantsFile remnants = ReadSheetRemnantsFile(sheetRequest.remnantsFile);
            failed.insert(failed.end(), remnants.refusedRows.begin(), remnants.refusedRows.end());
            sheetSources.remnants = std::move(remnants.remnants);
            sheetSources.remnantsFile = sheetRequest.remnantsFile;
        }
    } catch (const PlanFileError& error) {
        for (const std::string& message : error.messages()) Complain(message);
        return kExitUnusable;
    }
    if (request.remnantsFromBook && !TakeStoreRemnants(*book, !request.piecesFile.empty(), input, sheetSources))
        return kExitUnusable;
    if (sheetRequest.bars)
        if (const auto refusal = UnknownKindRefusal(input, !request.piecesFile.empty(), request.remnantsFile))
            return Fail(*refusal, kExitUnusable);
    SheetInput sheetInput;
    if (sheetRequest.sheets)
        if (const auto refusal = MakeSheetInput(sheetRequest, sheetSources, request.timeLimitSeconds, sheetInput))
            return Fail(*refusal, kExitUnusable);
    sheetInput.searchToTheTimeLimit = request.timeLimitGiven;

    BarPlan plan;
    SheetPlan sheetPlan;
    try {
        if (sheetRequest.bars) plan = MakeBarPlan(input);
        if (sheetRequest.sheets) sheetPlan = MakeSheetPlan(sheetInput);
    } catch (const PlanLimitError& error) {
        return Fail(error.what(), kExitUnusable);
    }
    for (const NotPlacedPiece& piece : plan.notPlaced) Complain(piece.message);
    bool allPanelsPlaced = true;
    for (const MaterialPlan& material : sheetPlan.materials)
        for (const NotPlacedPanel& panel : material.notPlaced) {
            const std::string name = panel.order.empty() ? panel.label : panel.order;
            const std::string why = !panel.fitsTurned ? "is larger than any " + material.name + " sheet"
                                    : material.turns
                                        ? "fits a " + material.name + " sheet only turned"
                                        : "fits a " + material.name + " sheet only turned across the grain";
            Complain("a panel of " + std::to_string(panel.width) + " x " + std::to_string(panel.height) + " mm" +
                     (name.empty() ? "" : " of " + name) + " " + why + " and is not placed");
            allPanelsPlaced = false;
        }
    const bool allPlaced = failed.empty() && plan.notPlaced.empty() && allPanelsPlaced;
    // Work orders without the price list's hardware are written, and said to be short of it.
    const bool papersWhole = request.workOrderPath.empty() || prices;
    // A plan that leaves something out is not the one the workshop cuts; an accepted one is what the outputs show.
    if (request.accept) {
        if (!allPlaced) return Fail("the plan leaves orders or pieces out; it is not accepted", kExitSomeFailed);
        std::optional<WorkshopPrices> agreed;
        if (!ReadAcceptancePrices(request.pricesFile, ProgramDir(program.argv[0]), request.orderFile.catalogue, agreed))
            return kExitUnusable;
        if (const int status = AcceptPlan(*book, planned, sheetRequest.bars ? &plan : nullptr,
                                          sheetRequest.sheets ? &sheetPlan : nullptr, agreed ? &*agreed : nullptr);
            status != kExitSuccess)
            return status;
    }
    if (book) book->close();
    // The labels, work orders and the supplier's sheets are of this very plan: another run may place the pieces
    // otherwise.
    if (!request.labelsPath.empty() || !request.workOrderPath.empty() || !request.supplierListPath.empty()) {
        const std::vector<PieceLabel> labels =
            PlanLabels(planned, sheetRequest.bars ? &plan : nullptr, sheetRequest.sheets ? &sheetPlan : nullptr);
        if (!request.labelsPath.empty() &&
            !WriteLabelsFile(program.argc, program.argv, request.labelsPath, labels, request.labelLayout))
            return kExitUnusable;
        if (!request.workOrderPath.empty()) {
            std::vector<WorkOrderDocument> documents;
            try {
                documents = PlanWorkOrders(planned, headings, labels, prices ? &*prices : nullptr);
            } catch (const QuoteError& error) {
                return Fail(error.what(), kExitUnusable);
            }
            if (!WriteWorkOrdersFile(program.argc, program.argv, request.workOrderPath, documents,
                                     request.orderFile.catalogue))
                return kExitUnusable;
        }
        if (!request.supplierListPath.empty() &&
            !WriteSupplierList(program.argc, program.argv, request.supplierListPath, SupplierOrder(planned, &labels),
                               request.spreadsheet, true))
            return kExitUnusable;
    }
    if (request.format == PlanFormat::Svg || request.format == PlanFormat::Pdf) {
        if (!WriteDiagramFile(program.argc, program.argv, request.outputFile, request.format == PlanFormat::Svg, plan,
                              failed, sheetRequest.bars, sheetRequest.sheets ? &sheetPlan : nullptr))
            return kExitUnusable;
        return allPlaced && papersWhole ? kExitSuccess : kExitSomeFailed;
    }
    std::string bytes;
    if (request.format == PlanFormat::Json) {
        bytes = PlanJson(plan, failed, sheetRequest.sheets ? &sheetPlan : nullptr);
    } else {
        if (sheetRequest.bars) bytes = PlanText(plan, failed) + (sheetRequest.sheets ? "\r\n" : "");
        if (sheetRequest.sheets) bytes += SheetPlanText(sheetPlan, sheetRequest.bars ? nullptr : &failed);
    }
    if (request.format == PlanFormat::Text && request.windows1251) bytes = cp1251::FromUtf8Lossy(bytes);
    if (!WritePlan(bytes, request.outputFile)) return kExitUnusable;
    return allPlaced && papersWhole ? kExitSuccess : kExitSomeFailed;
}

}  // namespace

int main(int argc, char** argv) {
    return RunProgram("korvena-plan", argc, argv, RunPlan);
}
