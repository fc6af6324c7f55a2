#include "output/ResultsFile.h"

#include "output/ResultsBytes.h"
#include "platform/qt/PlatformErrors.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace {

// The system's text with its trailing spaces, control characters and full stops cut.
QString Reason(QString text) {
    while (!text.isEmpty() &&
           (text.back().isSpace() || text.back().category() == QChar::Other_Control || text.back() == u'.'))
        text.chop(1);
    return text;
}

[[noreturn]] void ThrowCannotCreate(const QString& path, const QString& systemText) {
    throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(path, Reason(systemText)));
}

[[noreturn]] void ThrowWriteError() {
    throw EWriteError(QStringLiteral("Stream write error"));
}

// QSaveFile puts its finished copy in place by renaming, which would replace an existing file
// the user may not write (a read-only one); opening it for writing, without truncating, asks the
// system first and gives its reason for a refusal.
void RefuseUnwritableTarget(const QString& path) {
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return;
    }
    if (errno != ENOENT) ThrowCannotCreate(path, qt_error_string(errno));
#else
    Q_UNUSED(path);  // elsewhere the save's final rename is what refuses such a file
#endif
}

void WriteAll(QSaveFile& file, const std::string& bytes) {
    // A nearly full disk can take part of a write without reporting an error.
    if (file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
        file.cancelWriting();
        ThrowWriteError();
    }
}

}  // namespace

void SaveResultsFile(const QString& path, const QString& text) {
    const std::string bytes = ResultsFileBytes(text);
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    RefuseUnwritableTarget(fullPath);
    QSaveFile file(fullPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) ThrowCannotCreate(fullPath, file.errorString());
    WriteAll(file, bytes);
    if (!file.commit()) ThrowWriteError();
}
