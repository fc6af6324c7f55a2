/*
 * Opens an order file or standard input and reads its orders one by one. OrderFileInput settles
 * the format, then the stream; GivenOrderFile builds an OrderFileReader on that stream and puts
 * the file name in front of the reader's errors. The reader works on a stream owned by input_,
 * which is declared before it and so is destroyed after it.
 */
#include "cli/common/OrderFileInput.h"

#include "cli/common/CommandLine.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#endif

namespace {

// A program started with its standard input closed would otherwise read nothing and take that for
// an empty file.
bool StandardInputIsOpen() {
#ifdef _WIN32
    const intptr_t handle = _get_osfhandle(0);
    return handle != -1 && handle != -2;
#else
    // Only EBADF means the descriptor is closed; any other failure counts as open.
    return ::fcntl(0, F_GETFD) != -1 || errno != EBADF;
#endif
}

}  // namespace

OrderFileInput::OrderFileInput(const std::string& fileName, std::optional<OrderFileFormat> format)
    : fileName_(fileName), fromStandardInput_(fileName == "-") {
    if (!format) format = FormatFromFileName(fromStandardInput_ ? "" : fileName);
    if (!format) throw OrderFileError("cannot tell the format of '" + fileName + "': give --input-format csv or jsonl");
    format_ = *format;

    if (fromStandardInput_) {
        if (!StandardInputIsOpen()) throw OrderFileError("standard input is closed; there is nothing to read");
        // This has to come before the first read from std::cin, since a later call need not take
        // effect.
        std::ios::sync_with_stdio(false);  // read standard input in blocks, not a byte at a time
        return;
    }
    std::error_code error;
    const std::filesystem::path path = PathFromUtf8(fileName);
    // The error code overload does not throw, so a missing file falls through to open() below,
    // which reports it.
    if (std::filesystem::is_directory(path, error)) throw OrderFileError("'" + fileName + "' is a folder, not a file");
    file_.open(path, std::ios::binary);
    if (!file_) throw OrderFileError("cannot open '" + fileName + "': " + std::strerror(errno));
}

std::istream& OrderFileInput::stream() {
    return fromStandardInput_ ? std::cin : file_;
}

OrderFileNotice OrderFileInput::noticePrinter() const {
    // The name is captured by copy, so the returned function can outlive this object.
    return [fileName = fileName_](std::int64_t line, const std::string& message) {
        std::fprintf(stderr, "%s:%lld: %s\n", fileName.c_str(), static_cast<long long>(line), message.c_str());
    };
}

GivenOrderFile::GivenOrderFile(const OrderFileOptions& options)
    : fileName_(options.file), input_(options.file, options.format) {
    try {
        // The reader is made here and not in the initializer list so that its errors can be caught
        // and given the file name; errors from input_ carry it already.
        reader_.emplace(input_.stream(), input_.format(), options.encoding, input_.noticePrinter());
    } catch (const OrderFileError& error) {
        throw OrderFileError(fileName_ + ": " + error.what());
    }
}

bool GivenOrderFile::Next(OrderRecord& record) {
    try {
        return reader_->Next(record);
    } catch (const OrderFileError& error) {
        throw OrderFileError(fileName_ + ": " + error.what());
    }
}

void GivenOrderFile::PrintFailure(const OrderRecord& record, const std::string& message) const {
    input_.noticePrinter()(record.line, message);
}
