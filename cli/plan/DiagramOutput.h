#pragma once
// korvena-plan's picture: the cutting diagram as an SVG or PDF file. Only this needs Qt; a build
// without Qt links NoDiagrams.cpp instead, which refuses the diagram formats.

#include "plan/model/BarPlan.h"
#include "plan/model/LabelLayout.h"
#include "plan/model/PieceLabels.h"
#include "plan/model/SheetPlan.h"
#include "plan/model/WorkOrder.h"

#include "calc/MaterialCatalogue.h"

#include <string>
#include <vector>

// Starts Qt's graphics (off screen when there is no display) and writes the diagram to `path`:
// SVG as one tall picture, PDF on A4 pages; the bars' diagram unless `bars` is false, then the sheets' when
// `sheets` is given. Returns false, with the reason on standard error, when the file cannot be written.
bool WriteDiagramFile(int argc, char** argv, const std::string& path, bool svg, const BarPlan& plan,
                      const std::vector<FailedOrder>& failed, bool bars = true, const SheetPlan* sheets = nullptr);

// Starts Qt's graphics as above and writes the plan's piece labels to `path` as a PDF file; false, with the reason on
// standard error, when it cannot be written.
bool WriteLabelsFile(int argc, char** argv, const std::string& path, const std::vector<PieceLabel>& labels,
                     const LabelLayout& layout);

// Starts Qt's graphics as above and writes the orders' work orders to `path` as a PDF file, their sketches' materials
// as `materials` describes them; false, with the reason on standard error, when it cannot be written.
bool WriteWorkOrdersFile(int argc, char** argv, const std::string& path, const std::vector<WorkOrderDocument>& orders,
                         const MaterialCatalogue& materials);
