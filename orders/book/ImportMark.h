#pragma once
// The mark a long import on a SQLite book sets while it runs, so that another program that waits
// for the book knows what it waits for, and waits as long as the import lasts instead of giving
// up after the busy timeout. A lock on a file beside the book ("BOOK-import"): it goes with the
// process that holds it, however that process ends.

#include <QString>

#include <functional>

class ImportMark {
public:
    // Marks the book; `waiting` is told first when another program's import holds the mark.
    ImportMark(const QString& bookPath, const std::function<void()>& waiting);
    ~ImportMark();
    ImportMark(const ImportMark&) = delete;
    ImportMark& operator=(const ImportMark&) = delete;

private:
    int fd_ = -1;
};

// Whether another program's import holds the book's mark now.
bool ImportRunning(const QString& bookPath);
