/*
 * Gathers the one order, or the readable orders of a file, into a single supplier's list and
 * writes it. An unreadable file or an empty list ends the run before anything is written.
 */
#include "cli/report/SupplierListOutput.h"

#include "cli/common/EachOrder.h"
#include "cli/common/ExitStatus.h"
#include "cli/common/OrderFileInput.h"
#include "cli/common/Program.h"
#include "cli/common/SupplierOutput.h"

int RunSupplierList(int argc, char** argv, const ReportRequest& request, const CalculatedOrder& order) {
    std::vector<IdentifiedOrder> orders;
    bool allRead = true;
    if (request.orderFile.Given()) {
        try {
            GivenOrderFile file(request.orderFile);
            // A returned text marks the order as failed; nullopt means it was added.
            allRead = ForEachOrder(file, [&](const OrderRecord& record) -> std::optional<std::string> {
                if (!record.order) return record.error;
                orders.push_back({*record.order, {record.id, {}}});
                return std::nullopt;
            });
        } catch (const OrderFileError& error) {
            return Fail(error.what(), kExitUnusable);
        }
    } else orders.push_back({order, {}});
    const std::vector<SupplierMaterial> materials = SupplierOrder(orders);
    if (materials.empty()) return Fail("no panels to order", kExitUnusable);
    if (!WriteSupplierList(argc, argv, request.supplierListPath, materials, request.spreadsheet, false))
        return kExitSomeFailed;
    // The list is written even when some orders failed, so this status is what shows that it is
    // incomplete.
    return allRead ? kExitSuccess : kExitSomeFailed;
}
