#pragma once
// The supplier's list of panels to cut to size (plan/model/SupplierOrder.h) as korvena-report and korvena-plan
// write it: --supplier-list FILE, a CSV table or, by its extension, PDF pages.

#include "plan/model/SupplierOrder.h"

#include <string>
#include <string_view>
#include <vector>

inline constexpr char kSupplierListHelp[] =
    "write the panels to order cut to size, material by material, to FILE:\n"
    "CSV (.csv) or PDF pages (.pdf)";

// Whether the file named is the PDF pages, else the CSV table.
bool IsSupplierPdf(std::string_view path);

// A file name ending in .csv or .pdf. Throws UsageError.
std::string SupplierListPathFrom(std::string_view value);

// A row for each material's panels of one order and size: material, name, thickness, width, height, count,
// order, labels, and with `sheets` the plan's sheet. For a spreadsheet: a byte-order mark and ';'.
std::string SupplierListCsv(const std::vector<SupplierMaterial>& materials, bool spreadsheet, bool sheets);

// Writes the CSV table to `path`, whole or not at all; false, said on standard error, when it cannot.
bool WriteSupplierCsv(const std::string& path, const std::vector<SupplierMaterial>& materials, bool spreadsheet,
                      bool sheets);
