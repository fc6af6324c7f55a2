#pragma once
// The pages of a plan as a PDF file or a print: the bars' diagram, then the sheets', numbered
// together ("Страница N из M" over all of them), each page under the date and the plan's orders.

#include "drawing/PdfPages.h"
#include "plan/model/BarPlan.h"
#include "plan/model/SheetPlan.h"

#include <QSizeF>

#include <vector>

// Either plan may be absent; pages for areas of the given shape.
std::vector<PagePainter> PlanPages(const BarPlan* bars, const SheetPlan* sheets, QSizeF pageArea,
                                   const std::vector<FailedOrder>& failed = {});
