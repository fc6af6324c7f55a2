#include "output/PrintLabels.h"

#include "drawing/LabelPages.h"
#include "drawing/PictureFileError.h"
#include "output/PrintOnQueue.h"
#include "platform/qt/PlatformErrors.h"

#include <QBuffer>
#include <QPdfWriter>

namespace {

// The paper as the job asks the queue for it: without it a queue prints on its default paper, A4 or Letter, and a
// roll printer would feed a label's length of A4.
QString LabelMedia(const LabelLayout& layout) {
    if (layout.columns > 0) return kA4Media;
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
    // Drawn in full before anything is sent: a job is the whole set of labels or none of them.
    PrintPdfOnQueue(queue, LabelDocument(labels, layout), LabelMedia(layout));
}
