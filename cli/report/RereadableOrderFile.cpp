#include "cli/report/RereadableOrderFile.h"

#include "cli/common/ErrorLine.h"

#include <QDir>

#include <cstdio>
#include <filesystem>

namespace {

// Runs `read`, its OrderFileError naming the file, as GivenOrderFile's do.
template <typename Read>
auto Named(const std::string& fileName, Read read) {
    try {
        return read();
    } catch (const OrderFileError& error) {
        throw OrderFileError(fileName + ": " + error.what());
    }
}

void Silent(std::int64_t, const std::string&) {}

// Standard input that never ends would otherwise fill the temporary folder. 64 MiB is some two
// million orders, a PDF of gigabytes; a larger file can be named, and is then read in place.
constexpr std::int64_t kStandardInputCopyLimit = std::int64_t{64} << 20;

}  // namespace

RereadableOrderFile::RereadableOrderFile(const OrderFileOptions& options) : options_(options) {
    if (options_.file != "-") return;
    // The format is told by the first byte, as for standard input read once.
    OrderFileInput input(options_.file, options_.format);
    copyFormat_ = input.format();
    copy_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/korvena-orders-XXXXXX"));
    if (!copy_->open()) throw OrderFileError("-: cannot copy standard input: " + copy_->errorString().toStdString());
    char block[65536];
    std::istream& in = input.stream();
    while (in.read(block, sizeof block) || in.gcount() > 0) {
        if (copy_->size() + in.gcount() > kStandardInputCopyLimit)
            throw OrderFileError(
                "-: standard input is longer than 64 MiB, more than is kept for a quote PDF; "
                "name the file instead");
        if (copy_->write(block, in.gcount()) != in.gcount())
            throw OrderFileError("-: cannot copy standard input: " + copy_->errorString().toStdString());
    }
    if (in.bad() || !copy_->flush()) throw OrderFileError("-: standard input cannot be read to its end");
}

// The input's own failures name the file already; the reader's are named here.
void RereadableOrderFile::Open(OrderFileNotice notice) {
    reader_.reset();
    std::istream* stream = &copyStream_;
    OrderFileFormat format = copyFormat_;
    if (!copy_) {
        input_.reset();
        input_.emplace(options_.file, options_.format);
        stream = &input_->stream();
        format = input_->format();
    } else {
        copyStream_.close();
        copyStream_.clear();
        copyStream_.open(std::filesystem::path(copy_->fileName().toStdU16String()), std::ios::binary);
        if (!copyStream_) throw OrderFileError("-: the copy of standard input cannot be read again");
    }
    Named(options_.file, [&] { reader_.emplace(*stream, format, options_.encoding, std::move(notice)); });
}

std::int64_t RereadableOrderFile::Count() {
    Open(Silent);
    return Named(options_.file, [this] {
        std::int64_t count = 0;
        for (OrderRecord record; reader_->Next(record);) ++count;
        return count;
    });
}

void RereadableOrderFile::Restart() {
    Open([fileName = options_.file](std::int64_t line, const std::string& message) {
        PrintErrorLine(fileName + ":" + std::to_string(line) + ": " + message);
    });
}

bool RereadableOrderFile::Next(OrderRecord& record) {
    return Named(options_.file, [&] { return reader_->Next(record); });
}

void RereadableOrderFile::PrintFailure(const OrderRecord& record, const std::string& message) const {
    PrintErrorLine(options_.file + ":" + std::to_string(record.line) + ": " + message);
}
