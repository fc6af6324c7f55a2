#pragma once
// The order file a command was given, opened for OrderFileReader: a file named in UTF-8, or "-"
// for standard input.

#include "cli/common/OrderOptions.h"
#include "orders/OrderFile.h"
#include "tables/PrefixedBuffer.h"

#include <cstdint>
#include <fstream>
#include <istream>
#include <memory>
#include <optional>
#include <string>

class OrderFileInput {
public:
    // `format` as the command line gave it, or taken from the file's extension. Throws
    // OrderFileError when the format cannot be told or the file cannot be opened.
    OrderFileInput(const std::string& fileName, std::optional<OrderFileFormat> format);

    OrderFileFormat format() const { return format_; }
    std::istream& stream();

    // Notices of the reader on standard error, as FILE:LINE: message like the orders that fail.
    OrderFileNotice noticePrinter() const;

private:
    std::string fileName_;
    bool fromStandardInput_;
    OrderFileFormat format_;
    std::ifstream file_;
    std::unique_ptr<PrefixedBuffer> startOfInput_;  // standard input's first bytes, looked at for its format
    std::unique_ptr<std::istream> standardInput_;   // reads them again, then the rest
};

// The orders of the file a command was given, read one at a time. Every failure to open or read it
// is an OrderFileError whose message is the line the command prints, the file named in it.
class GivenOrderFile {
public:
    // Opens the file and reads a CSV file's header row.
    explicit GivenOrderFile(const OrderFileOptions& options);

    // The next order, or why it could not be read; false at the end of the file.
    bool Next(OrderRecord& record);

    // Whether its orders may have colours and designs (see OrderFileReader::MayGiveDesigns).
    bool MayGiveDesigns() const { return reader_->MayGiveDesigns(); }

    // Tells of an order that failed, on standard error, as FILE:LINE: message.
    void PrintFailure(const OrderRecord& record, const std::string& message) const;

private:
    std::string fileName_;
    OrderFileInput input_;
    std::optional<OrderFileReader> reader_;
};
