#include "cli/common/OrderFileInput.h"

#include "cli/common/CommandLine.h"
#include "cli/common/ErrorLine.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string_view>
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

// Standard input has no file name to tell its format by: a JSON Lines file starts with an object, after
// a byte-order mark if it has one, so anything else is taken for CSV, as korvena-orders export writes it.
// The bytes looked at are left in `start`, to be read again.
OrderFileFormat FormatOfStandardInput(std::string& start) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::streambuf& in = *std::cin.rdbuf();
    for (std::size_t markLength = 0;; ++markLength) {
        const auto byte = in.sbumpc();
        if (byte == std::streambuf::traits_type::eof()) return OrderFileFormat::Csv;
        start += std::streambuf::traits_type::to_char_type(byte);
        if (markLength < kByteOrderMark.size() && start.back() == kByteOrderMark[markLength]) continue;
        const bool whole = markLength == 0 || markLength == kByteOrderMark.size();
        return whole && start.back() == '{' ? OrderFileFormat::JsonLines : OrderFileFormat::Csv;
    }
}

}  // namespace

OrderFileInput::OrderFileInput(const std::string& fileName, std::optional<OrderFileFormat> format)
    : fileName_(fileName), fromStandardInput_(fileName == "-") {
    if (fromStandardInput_) {
        if (!StandardInputIsOpen()) throw OrderFileError("standard input is closed; there is nothing to read");
        std::ios::sync_with_stdio(false);  // read standard input in blocks, not a byte at a time
        if (format) {
            format_ = *format;
            return;
        }
        std::string start;
        format_ = FormatOfStandardInput(start);
        startOfInput_ = std::make_unique<PrefixedBuffer>(std::move(start), *std::cin.rdbuf());
        standardInput_ = std::make_unique<std::istream>(startOfInput_.get());
        return;
    }
    if (!format) format = FormatFromFileName(fileName);
    if (!format) throw OrderFileError("cannot tell the format of '" + fileName + "': give --input-format csv or jsonl");
    format_ = *format;

    std::error_code error;
    const std::filesystem::path path = PathFromUtf8(fileName);
    if (std::filesystem::is_directory(path, error)) throw OrderFileError("'" + fileName + "' is a folder, not a file");
    file_.open(path, std::ios::binary);
    if (!file_) throw OrderFileError("cannot open '" + fileName + "': " + std::strerror(errno));
}

std::istream& OrderFileInput::stream() {
    if (standardInput_) return *standardInput_;
    return fromStandardInput_ ? std::cin : file_;
}

OrderFileNotice OrderFileInput::noticePrinter() const {
    return [fileName = fileName_](std::int64_t line, const std::string& message) {
        PrintErrorLine(fileName + ":" + std::to_string(line) + ": " + message);
    };
}

GivenOrderFile::GivenOrderFile(const OrderFileOptions& options)
    : fileName_(options.file), input_(options.file, options.format) {
    try {
        reader_.emplace(input_.stream(), input_.format(), options.encoding, input_.noticePrinter(), options.catalogue);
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
