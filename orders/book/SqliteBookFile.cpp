#include "orders/book/SqliteBookFile.h"

#include "orders/book/BookError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void Refuse(const QString& shown, const QString& english, const QString& russian) {
    throw BookUnavailableError(QStringLiteral("cannot open the order book %1: %2").arg(shown, english),
                               QStringLiteral("не удалось открыть книгу заказов %1: %2").arg(shown, russian));
}

[[noreturn]] void RefuseWithErrno(const QString& shown) {
    const QString why = QString::fromLocal8Bit(std::strerror(errno));
    Refuse(shown, why, why);
}

bool Writable(const QString& path) {
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

bool HoldsBytes(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && status.st_size > 0;
}

// The default book's folder is the user's alone, and so is a new book file. Through a dangling
// symbolic link the file is made where the link points.
void MakeBookFile(const QString& path, const QString& shown) {
    const QFileInfo file(path);
    if (!file.dir().exists()) {
        if (!QDir().mkpath(file.absolutePath()))
            Refuse(shown, QStringLiteral("cannot create the folder ") + file.absolutePath(),
                   QStringLiteral("не удалось создать папку ") + file.absolutePath());
        ::chmod(QFile::encodeName(file.absolutePath()).constData(), 0700);
    }
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) RefuseWithErrno(shown);
    ::close(fd);
}

// SQLite reads a book in WAL mode read-only only where its shared-memory file is, or can be made.
// In a folder that cannot hold one the book is read as immutable: sound, as no one can write it
// there either, as long as none of its changes still waits in a journal beside it.
void ReadAsImmutable(SqliteOpening& opening, const QString& path, const QString& shown) {
    const QString real = QFileInfo(path).canonicalFilePath(), folder = QFileInfo(real).path();
    if (Writable(folder) || QFileInfo::exists(real + QStringLiteral("-shm"))) return;
    for (const QString& journal : {real + QStringLiteral("-wal"), real + QStringLiteral("-journal")})
        if (HoldsBytes(journal))
            Refuse(shown,
                   QStringLiteral("its folder %1 cannot be written here, and its last changes are still in %2; "
                                  "open it once where that folder can be written")
                       .arg(folder, journal),
                   QStringLiteral("в папку %1 здесь нельзя записывать, а последние изменения книги ещё в файле %2; "
                                  "откройте её один раз там, где в эту папку можно записывать")
                       .arg(folder, journal));
    opening.databaseName = QStringLiteral("file:") +
                           QString::fromLatin1(QFile::encodeName(real).toPercentEncoding("/")) +
                           QStringLiteral("?immutable=1");
    opening.connectOptions += QStringLiteral(";QSQLITE_OPEN_URI");
}

}  // namespace

SqliteOpening PrepareSqliteBook(const QString& path, const QString& shown, BookAccess access, int busyTimeoutMs) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        if (errno != ENOENT) RefuseWithErrno(shown);
        if (access != BookAccess::Enter)
            Refuse(shown, QStringLiteral("there is no such book"), QStringLiteral("такой книги нет"));
        MakeBookFile(path, shown);
    } else if (!S_ISREG(status.st_mode)) {
        Refuse(shown, QStringLiteral("it is not a regular file"), QStringLiteral("это не обычный файл"));
    }
    // An absolute path is never read as a URI.
    SqliteOpening opening;
    opening.databaseName = QFileInfo(path).absoluteFilePath();
    opening.connectOptions = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs);
    const QString folder = QFileInfo(QFileInfo(path).canonicalFilePath()).path();
    const bool mayWrite = access == BookAccess::Enter || access == BookAccess::Change ||
                          (access == BookAccess::Read && Writable(path) && Writable(folder));
    if (mayWrite) return opening;
    opening.readOnly = true;
    opening.connectOptions += QStringLiteral(";QSQLITE_OPEN_READONLY");
    ReadAsImmutable(opening, path, shown);
    return opening;
}
