/*
 * Passes the bytes to WriteWholeFile and turns its FileWriteError into a PictureFileError that
 * names the path, so callers handle one type.
 */
#include "drawing/PictureFile.h"

#include "drawing/PictureFileError.h"
#include "platform/WholeFile.h"

#include <filesystem>
#include <string_view>

void WritePictureFile(const QString& path, const QByteArray& bytes) {
    try {
        WriteWholeFile(std::filesystem::path(path.toStdU16String()), std::string_view(bytes.data(), bytes.size()));
    } catch (const FileWriteError& error) {
        ThrowCannotWrite(path, QString::fromLocal8Bit(error.what()));
    }
}
