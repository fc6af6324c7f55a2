#include "output/PrintLabels.h"

#include "drawing/LabelPages.h"
#include "drawing/PictureFileError.h"
#include "output/CupsScheduler.h"
#include "platform/qt/PlatformErrors.h"

#include <QBuffer>
#include <QPdfWriter>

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
    return QStringLiteral("The printing system cannot be reached");
}

// The paper as the job asks the queue for it: without it a queue prints on its default paper, A4 or Letter, and a
// roll printer would feed a label's length of A4.
QString LabelMedia(const LabelLayout& layout) {
    if (layout.columns > 0) return QStringLiteral("iso_a4_210x297mm");
    return QStringLiteral("Custom.%1x%2mm").arg(layout.width).arg(layout.height);
}

QByteArray LabelDocument(const std::vector<PieceLabel>& labels, const LabelLayout& layout) {
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    QPdfWriter writer(&document);
    writer.setPageLayout(LabelPageLayout(layout));
    writer.setCreator(QStringLiteral("Korvena"));
    QPainter painter;
    if (!painter.begin(&writer)) throw EInOutError("The labels cannot be drawn");
    const QRectF area(0, 0, writer.width(), writer.height());
    const NextPage next = LabelPages(labels, layout);
    bool first = true;
    while (const std::optional<PagePainter> page = next()) {
        if (!first && !writer.newPage()) throw EInOutError("The labels cannot be drawn");
        (*page)(painter, area);
        first = false;
    }
    painter.end();
    return document.data();
}

}  // namespace

void PrintLabels(const QString& queue, const std::vector<PieceLabel>& labels, const LabelLayout& layout) {
    CupsScheduler cups;
    if (!cups.connected()) throw EInOutError(cups.connectionError());
    const QString refusal = QueueRefusal(queue, cups.queue(queue).state);
    if (!refusal.isEmpty()) throw EInOutError(refusal);
    // Drawn in full before anything is sent: a job is the whole set of labels or none of them.
    const QByteArray document = LabelDocument(labels, layout);
    if (!cups.submitPdf(queue, document, LabelMedia(layout)))
        throw EInOutError(QString("The printer \"%1\" did not take the job").arg(queue));
}
