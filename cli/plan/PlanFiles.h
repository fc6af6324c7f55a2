#pragma once
// The CSV files korvena-plan reads: pieces to cut (kind,length,count[,label][,colour]) and remnants in the
// workshop (kind,length,count[,colour]), their rows read as cli/plan/CsvRows.h reads every CSV list. A piece
// of a colour is cut only from bars, new or remnants, of that colour. A bad line of a pieces file is left out,
// said on standard error as "FILE:N: why", and the rest read; a bad line of a remnants file refuses the file,
// each bad line named.

#include "cli/plan/PlanOutput.h"
#include "plan/bars/BarPlanner.h"

#include <stdexcept>
#include <string>
#include <vector>

// A file that cannot be used: one message for each of its bad rows, each naming the file and the line.
class PlanFileError : public std::runtime_error {
public:
    explicit PlanFileError(const std::string& message) : PlanFileError(std::vector<std::string>{message}) {}
    explicit PlanFileError(std::vector<std::string> messages)
        : std::runtime_error(messages.front()), messages_(std::move(messages)) {}

    const std::vector<std::string>& messages() const { return messages_; }

private:
    std::vector<std::string> messages_;
};

struct PiecesFile {
    std::vector<PlanPiece> pieces;
    std::vector<FailedOrder> refusedLines;  // "FILE:N: why; the line is left out", for each bad line
};

PiecesFile ReadPiecesFile(const std::string& path);
std::vector<BarRemnant> ReadRemnantsFile(const std::string& path);
