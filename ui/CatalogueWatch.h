#pragma once
// Keeps the main window's design on the materials catalogue as it is now: it reads the catalogue
// again when another file is chosen in the settings and when the file changes on disk (saved by an
// editor, replaced, created where the user's own is looked for), once the writing has settled.

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

class WindowDesign;

class CatalogueWatch : public QObject {
    Q_OBJECT

public:
    // Watches the files `design` reads its catalogue from; `design` outlives the watch.
    explicit CatalogueWatch(WindowDesign& design, QObject* parent = nullptr);

    // Reads the catalogue again now and watches the files it is read from.
    void reread();

signals:
    // The catalogue was read again; `designChanged` when the design lost materials it no longer has.
    void catalogueRead(bool designChanged);

private:
    void watch();
    // Each file's path, size and time of change, to tell a change of a file from one of its folder's
    // other files.
    QStringList stamps() const;

    WindowDesign& design_;
    QStringList stamps_;
    QFileSystemWatcher watcher_;
    QTimer settle_;
};
