#pragma once
// A connection to the CUPS scheduler, the printing system behind every printer here. It talks to
// the server the user's CUPS settings name (CUPS_SERVER, client.conf); every wait is bounded.

#include "output/CupsConnection.h"

#include <QString>

#include <memory>
#include <optional>

class CupsScheduler {
public:
    CupsScheduler();
    ~CupsScheduler();
    CupsScheduler(const CupsScheduler&) = delete;
    CupsScheduler& operator=(const CupsScheduler&) = delete;

    bool connected() const { return connection_ != nullptr; }
    // Why the connection failed, in Russian for the window's error box, with CUPS's error code.
    const QString& connectionError() const { return connectionError_; }

    // The user's default destination as CUPS chooses it; nullopt when there is none.
    std::optional<QString> defaultPrinter();
    // Every printer the scheduler offers, by name; none when it is out of reach.
    QStringList printers();

    QueueStatus queue(const QString& printer);

    // Hands a PDF document to the printer as one job with the printer's default settings and an
    // empty title, on `media` where it names a paper (IPP's name, "Custom.58x40mm"). False when the
    // scheduler did not take the job.
    bool submitPdf(const QString& printer, const QByteArray& pdf, const QString& media = {});

private:
    std::unique_ptr<CupsConnection> connection_;
    QString connectionError_;
};
