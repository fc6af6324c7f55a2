#pragma once
// The CSV files korvena-plan reads for the sheets, read as its other lists are (cli/plan/CsvRows.h): panels to cut
// (material,width,height,count[,label][,rotate]) and remnant sheets in the workshop (material,length,width,count).
// A bad row, with a bad value or not to be read at all, is left out and said as "FILE:N: why", and the rest read;
// a file that cannot be read, lacks a column, has a row too long to read or more panels than a plan takes throws
// PlanFileError.

#include "cli/plan/PlanOutput.h"
#include "plan/model/SheetPlan.h"

#include <optional>
#include <string>
#include <vector>

struct PanelsFile {
    std::vector<SheetPanel> panels;             // mayRotate as the rotate column says; --rotate and glass come later
    std::vector<std::optional<bool>> rotation;  // per panel: the rotate column's yes or no, nothing where it is empty
    std::vector<std::string> materials;         // in the order they first appear
    std::vector<FailedOrder> refusedRows;
};

struct SheetRemnantsFile {
    std::vector<SheetRemnant> remnants;
    std::vector<FailedOrder> refusedRows;
};

PanelsFile ReadPanelsFile(const std::string& path);
SheetRemnantsFile ReadSheetRemnantsFile(const std::string& path);
