// Where there is no CUPS (a Windows build): a scheduler that never connects, so that Print
// shows why it cannot print instead of the program failing to build.
#include "output/CupsScheduler.h"

CupsScheduler::CupsScheduler()
    : connectionError_(QStringLiteral("Для печати нужен сервер печати CUPS, а в этой системе его нет")) {}

CupsScheduler::~CupsScheduler() = default;

std::optional<QString> CupsScheduler::defaultPrinter() {
    return std::nullopt;
}

QStringList CupsScheduler::printers() {
    return {};
}

QueueStatus CupsScheduler::queue(const QString&) {
    return {};
}

bool CupsScheduler::submitPdf(const QString&, const QByteArray&, const QString&) {
    return false;
}
