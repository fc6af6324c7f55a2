#pragma once
// The cutting diagram of a plan: a line with the date and the orders planned (and on pages
// "Страница N из M"), per kind of profile a header with the bars to buy, the waste and
// how close the plan is to the best possible, then each run of bars cut alike for the same orders
// once, its bar drawn to scale with the pieces and their orders, kerfs, trim and leftover, and
// "× N" for the bars of the run.
// After the bars: the pieces no bar could hold, alike ones once with their count, and the orders
// that could not be planned.
// Drawn with QPainter: the window, SVG and PDF files and the printer share it.

#include "drawing/DiagramRows.h"
#include "drawing/PdfPages.h"
#include "plan/model/BarPlan.h"

#include <QColor>
#include <QSizeF>
#include <QStringList>

#include <vector>

// Pages for areas of the given shape (any unit): rows are never split across pages, and a kind's
// header stays with its first pattern.
std::vector<PagePainter> CuttingDiagramPages(const BarPlan& plan, QSizeF pageArea,
                                             const std::vector<FailedOrder>& failed = {});

// The same pages' rows without their document lines, for pages numbered with others (PlanPages.h).
std::vector<std::vector<DiagramRow>> CuttingDiagramRowPages(const BarPlan& plan, QSizeF pageArea,
                                                            const std::vector<FailedOrder>& failed = {});

// Every order whose pieces the plan cuts, once each, in their numbers' order.
QStringList CuttingDiagramOrders(const BarPlan& plan);

// The whole diagram on one page as tall as it needs: its height for the given width.
double CuttingDiagramHeight(const BarPlan& plan, double width, const std::vector<FailedOrder>& failed = {});
void PaintCuttingDiagram(QPainter& painter, const QRectF& area, const BarPlan& plan,
                         const std::vector<FailedOrder>& failed = {});

// The fills of the diagram's parts, so a reader of the drawing can count them.
namespace DiagramColours {
inline const QColor kPiece(0xcf, 0xdd, 0xee);
inline const QColor kTrim(0x70, 0x70, 0x70);
inline const QColor kKerf(0xc0, 0x30, 0x30);
inline const QColor kUsable(0xbf, 0xe3, 0xb4);  // a leftover kept as a remnant
inline const QColor kWaste(0xe6, 0xe0, 0xd8);   // a leftover too short to keep
}  // namespace DiagramColours
