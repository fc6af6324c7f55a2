#pragma once
// The cutting diagram of the fill sheets: per fill a header with the sheets to buy and how close the plan is to
// its bound, then each layout once, its sheet drawn to scale with the panels labelled with their size and order,
// the cuts numbered in the order they are made, usable remnants and waste told apart, and the number of sheets cut
// to it. Pages never split a sheet. Drawn with QPainter, like the bars' diagram (CuttingDiagram.h).

#include "drawing/DiagramRows.h"
#include "drawing/PdfPages.h"
#include "plan/model/SheetPlan.h"

#include <QSizeF>
#include <QStringList>

#include <vector>

// Pages for areas of the given shape, each under the date, the orders and its number.
std::vector<PagePainter> SheetDiagramPages(const SheetPlan& plan, QSizeF pageArea);

// The same pages' rows without their document lines, for pages numbered with others (PlanPages.h).
std::vector<std::vector<DiagramRow>> SheetDiagramRowPages(const SheetPlan& plan, QSizeF pageArea);

// Every order whose panels the sheets hold, once each, in their numbers' order.
QStringList SheetDiagramOrders(const SheetPlan& plan);

// The whole diagram on one page as tall as it needs: its height for the given width.
double SheetDiagramHeight(const SheetPlan& plan, double width);
void PaintSheetDiagram(QPainter& painter, const QRectF& area, const SheetPlan& plan);
