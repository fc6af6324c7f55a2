// The printing backend module: the connection to the CUPS scheduler on the CUPS client library.
// The program loads it at its first print (see CupsConnection.h).

#include "output/CupsConnection.h"

#include <cups/cups.h>

#include <QPageSize>
#include <QSizeF>

#include <memory>

namespace {

// Milliseconds, for making the connection; the limit below is in seconds and bounds the waits on a
// connection already made.
constexpr int ConnectTimeoutMs = 10000;
constexpr double RequestTimeoutSeconds = 10.0;

struct DestDeleter {
    // CUPS frees destinations as an array, so a single one is freed as an array of one.
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using Dest = std::unique_ptr<cups_dest_t, DestDeleter>;

struct DestInfoDeleter {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
using DestInfo = std::unique_ptr<cups_dinfo_t, DestInfoDeleter>;

QByteArray Utf8(const QString& text) {
    return text.toUtf8();
}

QString DestOption(const cups_dest_t& dest, const char* name) {
    // An option the destination lacks comes back as null and becomes an empty string, which
    // StateOf reads as neither stopped nor refusing.
    return QString::fromUtf8(cupsGetOption(name, dest.num_options, dest.options));
}

QueueState StateOf(const cups_dest_t& dest) {
    // Stopped is tested first, so a queue that is both stopped and refusing jobs is reported as
    // Stopped.
    if (DestOption(dest, "printer-state").toInt() == IPP_PSTATE_STOPPED) return QueueState::Stopped;
    if (DestOption(dest, "printer-is-accepting-jobs") == "false") return QueueState::RefusingJobs;
    return QueueState::Ready;
}

// CUPS gives sizes and margins in hundredths of a millimetre.
QPageLayout LayoutOf(const cups_size_t& size) {
    // Dividing by 100.0 keeps the fraction: a width of 21590 becomes 215.9 mm.
    const QPageSize page(QSizeF(size.width / 100.0, size.length / 100.0), QPageSize::Millimeter);
    const QMarginsF margins(size.left / 100.0, size.top / 100.0, size.right / 100.0, size.bottom / 100.0);
    return QPageLayout(page, QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}

// Gives nullopt only when the destination's details cannot be had. A queue that names no default
// paper, or one CUPS cannot size, keeps A4 with zero margins.
std::optional<QPageLayout> DefaultPageLayout(http_t* http, cups_dest_t* dest) {
    DestInfo info(cupsCopyDestInfo(http, dest));
    if (!info) return std::nullopt;
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    cups_size_t size{};
    if (ipp_attribute_t* media = cupsFindDestDefault(http, dest, info.get(), CUPS_MEDIA)) {
        if (cupsGetDestMediaByName(http, dest, info.get(), ippGetString(media, 0, nullptr), 0, &size))
            layout = LayoutOf(size);
    }
    return layout;
}

bool SendDocument(http_t* http, const char* printer, int job, const QByteArray& pdf) {
    // The final 1 marks this as the job's last document, so the scheduler waits for no more.
    if (cupsStartDocument(http, printer, job, "", CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE) return false;
    const bool written = cupsWriteRequestData(http, pdf.constData(), size_t(pdf.size())) == HTTP_STATUS_CONTINUE;
    // Finished even after a failed write, since this reads the server's answer and ends the
    // request on the shared connection. Joining the two calls with && would skip it.
    const bool finished = cupsFinishDocument(http, printer) == IPP_STATUS_OK;
    return written && finished;
}

// Owns the connection it is given and closes it when destroyed; a copy would close the same one
// twice.
class LibCupsConnection : public CupsConnection {
public:
    explicit LibCupsConnection(http_t* http) : http_(http) {}
    ~LibCupsConnection() override { httpClose(http_); }
    LibCupsConnection(const LibCupsConnection&) = delete;
    LibCupsConnection& operator=(const LibCupsConnection&) = delete;

    std::optional<QString> defaultPrinter() override;
    QStringList printers() override;
    QueueStatus queue(const QString& printer) override;
    bool submitPdf(const QString& printer, const QByteArray& pdf, const QString& media) override;

private:
    http_t* http_;
};

std::optional<QString> LibCupsConnection::defaultPrinter() {
    // A null name asks CUPS for the default destination.
    Dest dest(cupsGetNamedDest(http_, nullptr, nullptr));
    if (!dest) return std::nullopt;
    return QString::fromUtf8(dest->name);
}

QStringList LibCupsConnection::printers() {
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(http_, &dests);
    QStringList names;
    // An instance is a saved set of options for the same queue, so "office" and "office/draft"
    // list "office" once.
    for (int index = 0; index < count; ++index)
        if (!dests[index].instance) names << QString::fromUtf8(dests[index].name);
    cupsFreeDests(count, dests);
    return names;
}

QueueStatus LibCupsConnection::queue(const QString& printer) {
    Dest dest(cupsGetNamedDest(http_, Utf8(printer).constData(), nullptr));
    if (!dest) {
        // The error is read before any other CUPS call can replace it. Only "not found" means the
        // queue is missing; any other failure counts as Unreachable.
        const bool missing = cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND;
        return {missing ? QueueState::Missing : QueueState::Unreachable, {}};
    }
    const std::optional<QPageLayout> layout = DefaultPageLayout(http_, dest.get());
    // An empty QueueStatus has the state Unreachable.
    if (!layout) return {};
    return {StateOf(*dest), *layout};
}

bool LibCupsConnection::submitPdf(const QString& printer, const QByteArray& pdf, const QString& media) {
    const QByteArray name = Utf8(printer);
    int optionCount = 0;
    cups_option_t* options = nullptr;
    // CUPS copies the name and value, so the temporary may go at once. With no media the list
    // stays null with a count of 0, and the queue's default paper applies.
    if (!media.isEmpty()) optionCount = cupsAddOption(CUPS_MEDIA, Utf8(media).constData(), optionCount, &options);
    const int job = cupsCreateJob(http_, name.constData(), "", optionCount, options);
    cupsFreeOptions(optionCount, options);
    // CUPS numbers jobs from 1; 0 means none was created, so there is nothing to cancel.
    if (job == 0) return false;
    if (SendDocument(http_, name.constData(), job, pdf)) return true;
    // The job already exists by now, so a failed document has to cancel it or it would stay in the
    // queue.
    cupsCancelJob2(http_, name.constData(), job, 0);
    return false;
}

}  // namespace

// C linkage keeps the name unmangled, as it is looked up by the text in kConnectCupsSymbol; the
// two must stay the same. The caller owns the returned object, and `error` must not be null, being
// written when the connection fails.
extern "C" Q_DECL_EXPORT CupsConnection* KorvenaConnectCups(QString* error) {
    http_t* http =
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, ConnectTimeoutMs, nullptr);
    if (!http) {
        // CUPS's own reason is the system's English error text, so the window names only its code.
        *error = QStringLiteral("Сервер печати «%1» недоступен: ошибка CUPS %2")
                     .arg(QString::fromUtf8(cupsServer()))
                     .arg(int(cupsLastError()));
        return nullptr;
    }
    // With no callback to extend it, a wait that reaches the limit fails the request.
    httpSetTimeout(http, RequestTimeoutSeconds, nullptr, nullptr);
    return new LibCupsConnection(http);
}
