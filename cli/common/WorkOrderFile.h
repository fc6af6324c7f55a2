#pragma once
// Writing the work orders --work-order names, drawn with Qt (off screen when there is no display). Builds without Qt
// have none, as they have no sketches.

#include "calc/MaterialCatalogue.h"
#include "plan/model/WorkOrder.h"

#include <string>

// Writes the work orders `next` gives, their sketches' materials as `materials` describes them; false, with the
// reason on standard error, when the file cannot be written, an old one left as it was.
bool WriteWorkOrders(int argc, char** argv, const std::string& path, const NextWorkOrder& next,
                     const MaterialCatalogue& materials);
