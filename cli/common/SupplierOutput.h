#pragma once
// Writing the supplier's list that --supplier-list names: the CSV table, or the PDF pages drawn with Qt (off screen
// when there is no display). Builds without Qt have neither, as they have no piece labels.

#include "plan/model/SupplierOrder.h"

#include <string>
#include <vector>

// False, with the reason on standard error, when the file cannot be written; an old file stays as it was.
bool WriteSupplierList(int argc, char** argv, const std::string& path, const std::vector<SupplierMaterial>& materials,
                       bool spreadsheet, bool sheets);
