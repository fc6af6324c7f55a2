/*
 * Picks the first usable start folder: the program's if writable, then the documents folder, then
 * home.
 */
#include "output/SaveStartFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// The system's own answer, which also knows read-only mounts and root's rights.
bool UserMayWriteIn(const QString& folder) {
#ifdef Q_OS_UNIX
    // Creating a file needs search permission on the folder as well as write permission.
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
#else
    return QFileInfo(folder).isWritable();
#endif
}

}  // namespace

QString SaveStartFolder(const QString& programFolder) {
    if (UserMayWriteIn(programFolder)) return programFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt may name a documents folder that does not exist.
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}
