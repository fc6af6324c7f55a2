/*
 * Lists the printing system's queues and sends a finished PDF to one of them, over a CUPS
 * connection made afresh for each call. The queue's state is checked before the job is submitted,
 * so a refusal carries its own reason.
 */
#include "output/PrintOnQueue.h"

#include "output/CupsScheduler.h"
#include "platform/qt/PlatformErrors.h"

namespace {

// Why the queue cannot take a job now, or an empty text when it can.
QString QueueRefusal(const QString& queue, QueueState state) {
    switch (state) {
    case QueueState::Ready: return {};
    case QueueState::Stopped: return QString("The printer \"%1\" is stopped").arg(queue);
    case QueueState::RefusingJobs: return QString("The printer \"%1\" is not accepting jobs").arg(queue);
    case QueueState::Missing: return QString("There is no printer \"%1\"").arg(queue);
    case QueueState::Unreachable: break;
    }
    // Reached from Unreachable; with no default case, the compiler can warn when a new state is
    // left unhandled.
    return QStringLiteral("The printing system cannot be reached");
}

}  // namespace

QStringList PrinterQueues() {
    CupsScheduler cups;
    if (!cups.connected()) throw EInOutError(cups.connectionError());
    QStringList queues = cups.printers();
    // The default moves to the front only when it is listed: A, B, C with default C becomes C, A,
    // B.
    if (const std::optional<QString> preferred = cups.defaultPrinter(); preferred && queues.contains(*preferred)) {
        queues.removeAll(*preferred);
        queues.prepend(*preferred);
    }
    return queues;
}

void PrintPdfOnQueue(const QString& queue, const QByteArray& pdf, const QString& media) {
    CupsScheduler cups;
    if (!cups.connected()) throw EInOutError(cups.connectionError());
    const QString refusal = QueueRefusal(queue, cups.queue(queue).state);
    if (!refusal.isEmpty()) throw EInOutError(refusal);
    // The queue may change after the check above, so the submission's own result counts too.
    if (!cups.submitPdf(queue, pdf, media))
        throw EInOutError(QString("The printer \"%1\" did not take the job").arg(queue));
}
