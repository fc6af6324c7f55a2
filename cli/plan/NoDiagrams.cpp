// korvena-plan without Qt: the diagram formats are refused plainly.

#include "cli/plan/DiagramOutput.h"

#include <cstdio>

bool WriteDiagramFile(int, char**, const std::string&, bool svg, const CuttingPlan&, const std::vector<FailedOrder>&) {
    std::fprintf(stderr, "korvena-plan: --format %s needs a build with Qt, which this one lacks\n",
                 svg ? "svg" : "pdf");
    return false;
}
