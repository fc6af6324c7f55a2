/*
 * Writes the plan's diagram, labels and work orders to files through Qt. Each function passes its
 * drawing work to a helper as a callable and returns the helper's result. The diagram has two
 * forms: SVG stacks bars and sheets in one picture whose size must be known beforehand, while PDF
 * leaves the division into pages to PlanPages.
 */
#include "cli/plan/DiagramOutput.h"

#include "cli/common/GuiStart.h"
#include "cli/common/WorkOrderFile.h"
#include "drawing/CuttingDiagram.h"
#include "drawing/LabelPages.h"
#include "drawing/PlanPages.h"
#include "drawing/SheetDiagram.h"
#include "drawing/SvgFile.h"

#include <QFile>
#include <QPageLayout>

#include <cmath>

bool WriteDiagramFile(int argc, char** argv, const std::string& path, bool svg, const BarPlan& plan,
                      const std::vector<FailedOrder>& failed, bool bars, const SheetPlan* sheets) {
    return DrawPictureFile(argc, argv, [&] {
        const QString file = QFile::decodeName(path.c_str());
        if (svg) {
            const int width = kSvgPageSize.width();
            // Heights are rounded up because the picture's size is in whole units: 812.3 for bars
            // and 400.5 for sheets become 813 and 401, a picture 1214 high. Rounding down could
            // cut off the last line.
            const double barsHeight = bars ? std::ceil(CuttingDiagramHeight(plan, width, failed)) : 0.0;
            const double sheetsHeight = sheets ? std::ceil(SheetDiagramHeight(*sheets, width)) : 0.0;
            const QSize size(width, int(barsHeight + sheetsHeight));
            WriteSvgFile(
                file,
                [&](QPainter& painter, const QRectF& area) {
                    if (bars)
                        PaintCuttingDiagram(painter, QRectF(area.topLeft(), QSizeF(area.width(), barsHeight)), plan,
                                            failed);
                    // The sheets start where the bars end; without bars barsHeight is 0, so they
                    // start at the top.
                    if (sheets)
                        PaintSheetDiagram(
                            painter, QRectF(area.left(), area.top() + barsHeight, area.width(), sheetsHeight), *sheets);
                },
                size);
        } else {
            const QSizeF page = PicturePageLayout().paintRect(QPageLayout::Point).size();
            // A null pointer tells PlanPages to leave out the bars, as it does for the sheets.
            WritePdfFile(file, PlanPages(bars ? &plan : nullptr, sheets, page, failed));
        }
    });
}

bool WriteLabelsFile(int argc, char** argv, const std::string& path, const std::vector<PieceLabel>& labels,
                     const LabelLayout& layout) {
    return DrawPictureFile(argc, argv, [&] { WriteLabelFile(QFile::decodeName(path.c_str()), labels, layout); });
}

bool WriteWorkOrdersFile(int argc, char** argv, const std::string& path, const std::vector<WorkOrderDocument>& orders,
                         const MaterialCatalogue& materials) {
    // Lives outside the callable, which holds it by reference, so each call hands out the
    // following order; an empty optional marks the end.
    std::size_t next = 0;
    return WriteWorkOrders(
        argc, argv, path, [&]() { return next < orders.size() ? std::optional(orders[next++]) : std::nullopt; },
        materials);
}
