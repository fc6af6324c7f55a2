/*
 * Writes, reads and lists files for the tests; a failed write ends the run, while a failed open
 * for reading gives a marker text.
 */
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A write that takes fewer bytes than given counts as a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QString WriteFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes) {
    const QString path = folder.filePath(name);
    WriteFile(path, bytes);
    return path;
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}
