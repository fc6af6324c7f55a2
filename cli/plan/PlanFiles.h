#pragma once
// The CSV files korvena-plan reads: pieces to cut (kind,length,count[,label]) and remnants in the workshop
// (kind,length,count). UTF-8, a leading byte-order mark skipped, a header row naming the columns in any
// order, CR LF or LF line ends, empty lines skipped.

#include "cli/plan/PlanOutput.h"
#include "plan/PlanBuilder.h"

#include <stdexcept>
#include <string>
#include <vector>

// A file that cannot be used at all; the message names the file and the line.
class PlanFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PiecesFile {
    std::vector<PlanPiece> pieces;
    std::vector<FailedOrder> refusedLines;  // "FILE:N: why", for lines left out (a piece of zero or negative length)
};

PiecesFile ReadPiecesFile(const std::string& path);
std::vector<RemnantStock> ReadOffcutsFile(const std::string& path);
