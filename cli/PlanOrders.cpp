/*
 * Adds the orders of one file to the input of a cutting plan. The reader yields records,
 * PiecesOfOrder turns each readable one into pieces, and these are appended while the schlegel and
 * seal lengths are summed, so several files can be added in turn. A record that fails at either
 * step is printed to standard error and listed in `failed`, and reading goes on; trouble with the
 * file itself is thrown as PlanFileError.
 */
#include "cli/PlanOrders.h"

#include "cli/PlanFiles.h"
#include "plan/Pieces.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

void Fail(const std::string& fileName, const OrderRecord& record, const std::string& message,
          std::vector<FailedOrder>& failed) {
    std::fprintf(stderr, "%s:%lld: %s\n", fileName.c_str(), static_cast<long long>(record.line), message.c_str());
    failed.push_back({record.id, message});
}

}  // namespace

void AddOrdersOfFile(const std::string& fileName, std::optional<OrderFileFormat> format, InputEncoding encoding,
                     PlanInput& input, std::vector<FailedOrder>& failed) {
    const bool fromStandardInput = fileName == "-";
    if (!format) format = FormatFromFileName(fromStandardInput ? "" : fileName);
    if (!format) throw PlanFileError("cannot tell the format of '" + fileName + "': give --input-format csv or jsonl");

    std::ifstream file;
    if (!fromStandardInput) {
        std::error_code error;
        // On some systems a folder opens like a file and fails only when read, so it is ruled out
        // first. The error_code overload keeps a failed check from throwing.
        if (std::filesystem::is_directory(fileName, error)) throw PlanFileError("'" + fileName + "' is a folder, not a file");
        file.open(fileName, std::ios::binary);
        if (!file) throw PlanFileError("cannot open '" + fileName + "': " + std::strerror(errno));
    }
    try {
        OrderFileReader reader(fromStandardInput ? std::cin : file, *format, encoding);
        OrderRecord record;
        while (reader.Next(record)) {
            if (!record.order) {
                Fail(fileName, record, record.error, failed);
                continue;
            }
            OrderPieces pieces = PiecesOfOrder(record.id, *record.order);
            // Tested before anything is added, so a failed order contributes neither pieces nor
            // lengths.
            if (!pieces.error.empty()) {
                Fail(fileName, record, pieces.error, failed);
                continue;
            }
            input.pieces.insert(input.pieces.end(), pieces.pieces.begin(), pieces.pieces.end());
            input.schlegelLength += pieces.schlegelLength;
            input.sealLength += pieces.sealLength;
        }
    } catch (const OrderFileError& error) {
        // Orders added before the error stay in `input`.
        throw PlanFileError(fileName + ": " + error.what());
    }
}
