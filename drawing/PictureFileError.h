#pragma once

#include <QString>

#include <stdexcept>

// A picture file that cannot be written; the message (UTF-8 in what()) names the file and why.
class PictureFileError : public std::runtime_error {
public:
    explicit PictureFileError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Throws PictureFileError for `path` with the device's error text.
[[noreturn]] inline void ThrowCannotWrite(const QString& path, const QString& reason) {
    throw PictureFileError(QStringLiteral("Cannot write file \"%1\". %2").arg(path, reason));
}
