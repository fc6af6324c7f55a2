#pragma once
// A SQLite book's file as SQLite is to open it. The path is checked, and made when the book may be
// new, before SQLite sees it: SQLite itself would make any missing file with the umask's rights,
// and would read a name beginning with "file:" as a URI.

#include "orders/book/BookAccess.h"

#include <QString>

struct SqliteOpening {
    QString databaseName;    // an absolute path, or a file: URI for a book read as immutable
    QString connectOptions;  // Qt's QSQLITE_ options
    bool readOnly = false;
};

// Throws BookUnavailableError naming the book as `shown`: no book there when `access` may not
// make one, a path that is no regular file, a book that cannot be read where it lies.
SqliteOpening PrepareSqliteBook(const QString& path, const QString& shown, BookAccess access, int busyTimeoutMs);
