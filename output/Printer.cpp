/*
 * Remembers which printer the program uses and lets one job at a time hold it. A print first makes
 * a PrinterClaim and then calls open(), which looks up the default printer only while inUse_ is
 * empty but checks the queue's state at each call.
 */
#include "output/Printer.h"

#include "output/CupsScheduler.h"
#include "platform/qt/PlatformErrors.h"

namespace {

QString FindDefaultPrinter(CupsScheduler& cups) {
    if (!cups.connected()) throw EPrinter(cups.connectionError());
    const std::optional<QString> name = cups.defaultPrinter();
    if (!name) throw EPrinter("There is no default printer currently selected");
    return *name;
}

}  // namespace

Printer::Ready Printer::open(CupsScheduler& cups) {
    // When the lookup throws, inUse_ stays empty and the next print looks again.
    if (inUse_.isEmpty()) inUse_ = FindDefaultPrinter(cups);
    const QueueStatus status = cups.queue(inUse_);
    switch (status.state) {
    case QueueState::Ready: return {inUse_, status.pageLayout};
    case QueueState::Missing:
        inUse_.clear();  // so that the next print starts again from the default printer
        throw EPrinter("Printer selected is not valid");
    // The name is kept here, so the next print tries the same printer.
    case QueueState::Stopped: throw EInOutError(QString("The printer \"%1\" is stopped").arg(inUse_));
    case QueueState::RefusingJobs: throw EInOutError(QString("The printer \"%1\" does not accept jobs").arg(inUse_));
    case QueueState::Unreachable: break;
    }
    throw EInOutError(QString("The printing system cannot be reached for \"%1\"").arg(inUse_));
}

Printer& ThePrinter() {
    static Printer printer;
    return printer;
}

PrinterClaim::PrinterClaim(Printer& printer) : printer_(printer) {
    // Throwing from the constructor means the destructor does not run, so a refused claim leaves
    // the mark of the job already open in place.
    if (printer_.jobOpen()) throw EPrinter("Printing in progress");
    printer_.setJobOpen(true);
}

PrinterClaim::~PrinterClaim() {
    printer_.setJobOpen(false);
}
