#pragma once

#include <QByteArray>
#include <QString>

// Puts a finished picture's bytes in its file, whole or not at all: an existing file is replaced
// only once every byte is written. Throws PictureFileError.
void WritePictureFile(const QString& path, const QByteArray& bytes);
