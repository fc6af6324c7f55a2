#pragma once
// The order file given to --quote-pdf, read twice: once to count its orders, so that every page
// can say "Страница N из M" while the pages are written as they are made, and once to quote them.
// Standard input cannot be read again, so it is first copied to a temporary file (TMPDIR), up to
// 64 MiB.

#include "cli/common/OrderFileInput.h"
#include "cli/common/OrderOptions.h"
#include "orders/OrderFile.h"

#include <QTemporaryFile>

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

class RereadableOrderFile {
public:
    // Opens the file, or copies standard input. Throws OrderFileError naming the file.
    explicit RereadableOrderFile(const OrderFileOptions& options);

    // The orders (read or not) the file holds; tells nothing on standard error.
    std::int64_t Count();

    // From the first order again, as GivenOrderFile reads them, its notices on standard error.
    void Restart();
    bool Next(OrderRecord& record);
    void PrintFailure(const OrderRecord& record, const std::string& message) const;

private:
    void Open(OrderFileNotice notice);

    OrderFileOptions options_;
    std::unique_ptr<QTemporaryFile> copy_;  // of standard input
    OrderFileFormat copyFormat_ = OrderFileFormat::Csv;
    std::ifstream copyStream_;
    std::optional<OrderFileInput> input_;
    std::optional<OrderFileReader> reader_;
};
