#pragma once
// The file a backup is written into: a temporary file beside its target, readable by the user
// alone, that takes the target's name only once it is whole, and never over a file that is there.
// A backup that fails, or a program killed while it copies, leaves the target's name as it was.

#include <QString>

class BackupFile {
public:
    // Throws BookError when the target is there or no file can be made beside it. A dangling
    // symbolic link is kept: the backup is made where it points.
    explicit BackupFile(const QString& target);
    ~BackupFile();
    BackupFile(const BackupFile&) = delete;
    BackupFile& operator=(const BackupFile&) = delete;

    // An absolute path, so that SQLite never reads it as a URI.
    const QString& temporaryPath() const { return temporary_; }

    // Puts the file on the disk and gives it the target's name. Throws BookError.
    void publish();

private:
    [[noreturn]] void refuseWithErrno() const;

    QString target_;  // as the user named it
    QString final_;   // the name the file takes: the target, or where its dangling link points
    QString temporary_;
    bool published_ = false;
};
