#pragma once
// One connection to the CUPS scheduler, as the printing backend module gives it. The module links
// the CUPS client library, which brings a score of libraries (TLS, Kerberos, service discovery)
// with it; the program loads it only at its first print (CupsScheduler.cpp).

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <optional>

enum class QueueState { Ready, Stopped, RefusingJobs, Missing, Unreachable };

struct QueueStatus {
    QueueState state = QueueState::Unreachable;
    QPageLayout pageLayout;  // the queue's default paper and its printable area
};

class CupsConnection {
public:
    virtual ~CupsConnection() = default;

    virtual std::optional<QString> defaultPrinter() = 0;
    // Every printer the scheduler offers, by name.
    virtual QStringList printers() = 0;
    virtual QueueStatus queue(const QString& printer) = 0;
    // `media` names the paper as IPP does ("Custom.58x40mm"); empty: the queue's default.
    virtual bool submitPdf(const QString& printer, const QByteArray& pdf, const QString& media) = 0;
};

// The module's entry: a new connection to the server the user's CUPS settings name, or null with
// `error` saying why it failed.
using ConnectCupsEntry = CupsConnection* (*)(QString* error);
inline constexpr char kConnectCupsSymbol[] = "KorvenaConnectCups";
