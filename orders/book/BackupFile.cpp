/*
 * Makes a backup in two steps: the constructor settles the final name and creates an empty
 * temporary file beside it, and publish() syncs that file and renames it into place. In between,
 * the caller fills the file through temporaryPath(). The destructor removes the temporary file
 * unless publish() got as far as the rename. System call failures reach the user through errno, so
 * the helpers leave it set for their caller.
 */
#include "orders/book/BackupFile.h"

#include "orders/book/BookError.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

QString WhereNameLeads(const QString& path) {
    QString name = QFileInfo(path).absoluteFilePath();
    // The bound ends a loop of links: the name is then still a link, and the constructor refuses
    // it as existing.
    for (int links = 0; links < 40 && QFileInfo(name).isSymLink(); ++links) name = QFileInfo(name).symLinkTarget();
    return name;
}

bool IsThere(const QString& path) {
    const QFileInfo file(path);
    // exists() follows links and is false for a dangling one, so the link itself is asked about
    // too.
    return file.exists() || file.isSymLink();
}

[[noreturn]] void RefuseExisting(const QString& target) {
    throw BookError(QStringLiteral("%1 already exists").arg(target), QStringLiteral("файл %1 уже есть").arg(target));
}

bool SyncToDisk(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Fails with EEXIST when `to` is there. Where the file system cannot say so in the rename itself,
// the check comes just before it.
bool RenameWithoutReplacing(const QString& from, const QString& to) {
    const QByteArray fromName = QFile::encodeName(from), toName = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, fromName.constData(), AT_FDCWD, toName.constData(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (IsThere(to)) {
        // Gives publish() the same errno that renameat2 sets for a taken name.
        errno = EEXIST;
        return false;
    }
    return std::rename(fromName.constData(), toName.constData()) == 0;
}

}  // namespace

BackupFile::BackupFile(const QString& target) : target_(target), final_(WhereNameLeads(target)) {
    if (IsThere(final_)) RefuseExisting(target_);
    const QFileInfo finalFile(final_);
    // The same folder keeps the rename within one file system: /a/b.sqlite is written as
    // /a/.b.sqlite.XXXXXX, with the X's filled in by mkostemp.
    QByteArray pattern =
        QFile::encodeName(finalFile.path() + QStringLiteral("/.") + finalFile.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);  // made 0600
    if (fd < 0) refuseWithErrno();
    ::close(fd);
    temporary_ = QFile::decodeName(pattern);
}

BackupFile::~BackupFile() {
    if (published_ || temporary_.isEmpty()) return;
    // Checking the copy opened it as a book; what SQLite left beside it goes with it.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) QFile::remove(temporary_ + QLatin1String(suffix));
}

void BackupFile::refuseWithErrno() const {
    const QString why = QString::fromLocal8Bit(std::strerror(errno));
    throw BookError(QStringLiteral("cannot write %1: %2").arg(target_, why),
                    QStringLiteral("не удалось записать %1: %2").arg(target_, why));
}

void BackupFile::publish() {
    // The contents must reach the disk before the name does, or a crash could leave the target's
    // name on an incomplete file.
    if (!SyncToDisk(temporary_)) refuseWithErrno();
    if (!RenameWithoutReplacing(temporary_, final_)) {
        if (errno == EEXIST) RefuseExisting(target_);
        refuseWithErrno();
    }
    published_ = true;
    // The new name is an entry in the folder, which needs its own sync; the backup counts as
    // published whatever this returns.
    SyncToDisk(QFileInfo(final_).path());
}
