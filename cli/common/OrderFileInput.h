#pragma once
// The order file a command was given, opened for OrderFileReader: a file named in UTF-8, or "-"
// for standard input.

#include "orders/OrderFile.h"

#include <fstream>
#include <istream>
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
};
