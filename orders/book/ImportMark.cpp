#include "orders/book/ImportMark.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

QByteArray MarkPath(const QString& bookPath) {
    return QFile::encodeName(bookPath + QStringLiteral("-import"));
}

}  // namespace

// A mark that cannot be made (a read-only folder) marks nothing: the import goes on unmarked,
// and others wait for it as for any writer.
ImportMark::ImportMark(const QString& bookPath, const std::function<void()>& waiting)
    : fd_(::open(MarkPath(bookPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600)) {
    if (fd_ < 0) return;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
    // A writer that only looks whether an import runs holds the mark for a moment, and says nothing.
    if (waiting && ImportRunning(bookPath)) waiting();
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {}
}

ImportMark::~ImportMark() {
    if (fd_ >= 0) ::close(fd_);
}

// A shared lock is refused only while an import holds the mark; waiting programs taking it for
// a moment hinder one another in nothing.
bool ImportRunning(const QString& bookPath) {
    const int fd = ::open(MarkPath(bookPath).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    const bool running = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return running;
}
