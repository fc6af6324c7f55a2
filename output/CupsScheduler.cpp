#include "output/CupsScheduler.h"

#include "platform/qt/ProgramModule.h"

#include <mutex>

namespace {

// Loaded once; a module that cannot be loaded is asked for again at the next print. The documents of the book
// print from a worker thread while the window may print its own.
ConnectCupsEntry LoadBackend(QString& error) {
    static std::mutex loading;
    const std::lock_guard lock(loading);
    static ConnectCupsEntry connect = nullptr;
    if (!connect)
        connect = reinterpret_cast<ConnectCupsEntry>(ResolveInProgramModule("korvena-cups", kConnectCupsSymbol, error));
    return connect;
}

}  // namespace

CupsScheduler::CupsScheduler() {
    QString error;
    if (const ConnectCupsEntry connect = LoadBackend(error)) {
        connection_.reset(connect(&connectionError_));
    } else {
        connectionError_ = QStringLiteral("Модуль печати не загружается: ") + error;
    }
}

CupsScheduler::~CupsScheduler() = default;

std::optional<QString> CupsScheduler::defaultPrinter() {
    if (!connection_) return std::nullopt;
    return connection_->defaultPrinter();
}

QStringList CupsScheduler::printers() {
    if (!connection_) return {};
    return connection_->printers();
}

QueueStatus CupsScheduler::queue(const QString& printer) {
    if (!connection_) return {};
    return connection_->queue(printer);
}

bool CupsScheduler::submitPdf(const QString& printer, const QByteArray& pdf, const QString& media) {
    return connection_ && connection_->submitPdf(printer, pdf, media);
}
