// korvena-plan without Qt: the diagram formats are refused plainly.

#include "cli/common/Program.h"
#include "cli/common/SupplierOutput.h"
#include "cli/plan/DiagramOutput.h"

// The signatures here must match those in DiagramOutput.h, because callers are linked with these
// bodies unchanged. Nothing is written to the path.
bool WriteDiagramFile(int, char**, const std::string&, bool svg, const BarPlan&, const std::vector<FailedOrder>&, bool,
                      const SheetPlan*) {
    // The caller's flag knows two formats only, so anything but SVG is named as pdf.
    Complain(std::string("--format ") + (svg ? "svg" : "pdf") + " needs a build with Qt, which this one lacks");
    return false;
}

bool WriteLabelsFile(int, char**, const std::string&, const std::vector<PieceLabel>&, const LabelLayout&) {
    Complain("--labels needs a build with Qt, which this one lacks");
    return false;
}

bool WriteWorkOrdersFile(int, char**, const std::string&, const std::vector<WorkOrderDocument>&,
                         const MaterialCatalogue&) {
    Complain("--work-order needs a build with Qt, which this one lacks");
    return false;
}

// Declared apart from the diagram functions, but refused here in the same way: a message, then
// false.
bool WriteSupplierList(int, char**, const std::string&, const std::vector<SupplierMaterial>&, bool, bool) {
    Complain("--supplier-list needs a build with Qt, which this one lacks");
    return false;
}
