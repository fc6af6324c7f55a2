/*
 * Gathers the labels of one order, or of all readable orders of a file, into a single list and
 * then writes them as one picture file. An order that can't be read adds no labels, but its error
 * goes back to ForEachOrder and turns the final status into kExitSomeFailed. Drawing begins after
 * the whole file has been read, so an OrderFileError stops the run before WriteLabels.
 */
#include "cli/report/LabelOutput.h"

#include "cli/common/EachOrder.h"
#include "cli/common/ExitStatus.h"
#include "cli/common/GuiStart.h"
#include "cli/common/OrderFileInput.h"
#include "cli/common/Program.h"
#include "drawing/LabelPages.h"

#include <QFile>

namespace {

int WriteLabels(int argc, char** argv, const std::string& path, const std::vector<PieceLabel>& labels,
                const LabelLayout& layout) {
    return DrawPictureFile(argc, argv, [&] { WriteLabelFile(QFile::decodeName(path.c_str()), labels, layout); })
               ? kExitSuccess
               : kExitSomeFailed;
}

}  // namespace

int RunLabels(int argc, char** argv, const ReportRequest& request, const CalculatedOrder& order) {
    std::vector<PieceLabel> labels;
    bool allRead = true;
    if (request.orderFile.Given()) {
        try {
            GivenOrderFile orders(request.orderFile);
            allRead = ForEachOrder(orders, [&](const OrderRecord& record) -> std::optional<std::string> {
                if (!record.order) return record.error;
                for (PieceLabel& label : OrderLabels({*record.order, {record.id, {}}})) labels.push_back(label);
                return std::nullopt;
            });
        } catch (const OrderFileError& error) {
            return Fail(error.what(), kExitUnusable);
        }
    } else labels = OrderLabels({order, {}});
    // Also reached when no order of the file could be read: the status is then kExitUnusable, not
    // kExitSomeFailed, and no label file is written.
    if (labels.empty()) return Fail("no pieces to label", kExitUnusable);
    if (WriteLabels(argc, argv, request.labelsPath, labels, request.labelLayout) != kExitSuccess)
        return kExitSomeFailed;
    return allRead ? kExitSuccess : kExitSomeFailed;
}
