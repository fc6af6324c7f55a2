#include "ui/CatalogueWatch.h"

#include "ui/WindowDesign.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

// An editor writes a file in several steps, or writes another and renames it over the first.
constexpr int kSettleMilliseconds = 200;

}  // namespace

CatalogueWatch::CatalogueWatch(WindowDesign& design, QObject* parent) : QObject(parent), design_(design) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMilliseconds);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, &settle_, qOverload<>(&QTimer::start));
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &settle_, qOverload<>(&QTimer::start));
    connect(&settle_, &QTimer::timeout, this, [this] {
        if (stamps() != stamps_) reread();
    });
    watch();
}

void CatalogueWatch::reread() {
    settle_.stop();
    const bool designChanged = design_.readCatalogue();
    watch();
    emit catalogueRead(designChanged);
}

// A file replaced by another is no longer watched, and one not there yet cannot be: their folders are
// watched as well, and the list is made afresh after each reading.
void CatalogueWatch::watch() {
    stamps_ = stamps();
    if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
    for (const QString& file : design_.catalogueFiles()) {
        const QFileInfo info(file);
        if (info.exists()) watcher_.addPath(info.absoluteFilePath());
        if (info.absoluteDir().exists()) watcher_.addPath(info.absolutePath());
    }
}

QStringList CatalogueWatch::stamps() const {
    QStringList stamps;
    for (const QString& file : design_.catalogueFiles()) {
        const QFileInfo info(file);
        stamps << file + '\n' + QString::number(info.exists() ? info.size() : -1) + '\n' +
                      info.lastModified().toString(Qt::ISODateWithMs);
    }
    return stamps;
}
