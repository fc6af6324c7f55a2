#include "drawing/LabelPages.h"

#include "drawing/Canvas.h"
#include "drawing/QrCode.h"

#include <QFontMetricsF>
#include <QPageSize>

#include <algorithm>

namespace {

constexpr double kA4Width = 210, kA4Height = 297;
// What the label's margin and gaps are drawn in: tenths of a millimetre, so fonts have whole pixel sizes.
constexpr double kUnitsPerMm = 10;

// The largest whole font size up to `most` in which the text fits the width; never below a third of it, where
// the text is elided instead.
QFont FittingFont(const QString& text, double width, int most, bool bold) {
    for (int size = most; size > most / 3; --size) {
        const QFont font = PictureFont(size, bold);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width) return font;
    }
    return PictureFont(std::max(most / 3, 1), bold);
}

// A line of text in the box's top `height`, as large as fits; returns where the next line starts.
double DrawLine(QPainter& painter, const QRectF& box, double top, double height, const QString& text, bool bold) {
    if (text.isEmpty() || top + height > box.bottom() + 0.01) return top;
    const QFont font = FittingFont(text, box.width(), int(height * 0.8), bold);
    painter.setFont(font);
    const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideMiddle, box.width());
    painter.drawText(QRectF(box.left(), top, box.width(), height), Qt::AlignLeft | Qt::AlignVCenter, shown);
    return top + height;
}

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

void DrawLabelInUnits(QPainter& painter, const QRectF& label, const PieceLabel& piece) {
    // At least 3 mm, which a printer that cannot print to the paper's edge leaves blank.
    const double margin = std::max(std::min(label.width(), label.height()) * 0.06, 3 * kUnitsPerMm);
    const QRectF inside = label.adjusted(margin, margin, -margin, -margin);
    const double qrSide = std::min(inside.height(), inside.width() * 0.42);
    const QRectF qr(inside.right() - qrSide, inside.top(), qrSide, qrSide);
    DrawQr(painter, qr, EncodeQr(PieceCode(piece)));
    const QRectF text(inside.left(), inside.top(), inside.width() - qrSide - margin * 0.5, inside.height());
    painter.setPen(Qt::black);
    // Seven lines share the height; the order and the size are the ones read from afar.
    const double line = text.height() / 7.2;
    double top = text.top();
    const QString heading = piece.order.empty() ? QStringLiteral("Деталь %1").arg(piece.piece)
                                                : QStringLiteral("Заказ ") + Text(piece.order);
    top = DrawLine(painter, text, top, line * 1.4, heading, true);
    top = DrawLine(painter, text, top, line, Text(piece.position), false);
    top = DrawLine(painter, text, top, line, Text(piece.material), false);
    top = DrawLine(painter, text, top, line * 1.3, Text(piece.size), true);
    // The plan's place may be long ("Средняя рамка двери, цвет ..., брус 12, деталь 3"): it breaks at its commas.
    const QStringList parts = Text(piece.source).split(QStringLiteral(", "), Qt::SkipEmptyParts);
    if (parts.size() > 1) {
        top =
            DrawLine(painter, text, top, line * 0.9, parts.mid(0, parts.size() - 2).join(QStringLiteral(", ")), false);
        top = DrawLine(painter, text, top, line * 0.9, parts.mid(parts.size() - 2).join(QStringLiteral(", ")), false);
    } else top = DrawLine(painter, text, top, line * 0.9, Text(piece.source), false);
    const QRectF below(qr.left(), qr.bottom(), qr.width(), inside.bottom() - qr.bottom());
    if (below.height() >= line * 0.6)
        DrawLine(painter, below, below.top(), std::min(below.height(), line), Text(PieceCode(piece)), false);
    else DrawLine(painter, text, top, line * 0.9, QStringLiteral("деталь ") + Text(PieceCode(piece)), false);
}

// The page's labels from `first`, in the device's units of `area`, which spans the page.
PagePainter LabelPage(const std::vector<PieceLabel>& labels, std::size_t first, const LabelLayout& layout) {
    return [&labels, first, layout](QPainter& painter, const QRectF& area) {
        const bool roll = layout.columns <= 0;
        const double pageWidth = roll ? layout.width : kA4Width, pageHeight = roll ? layout.height : kA4Height;
        painter.save();
        painter.translate(area.topLeft());
        painter.scale(area.width() / (pageWidth * kUnitsPerMm), area.height() / (pageHeight * kUnitsPerMm));
        const int columns = roll ? 1 : layout.columns, rows = roll ? 1 : layout.rows;
        // A sheet's grid stands in the middle of the page, as label sheets are cut.
        const double left = (pageWidth - columns * layout.width) / 2, top = (pageHeight - rows * layout.height) / 2;
        for (int index = 0; index < columns * rows && first + std::size_t(index) < labels.size(); ++index) {
            const QRectF box((left + (index % columns) * layout.width) * kUnitsPerMm,
                             (top + (index / columns) * layout.height) * kUnitsPerMm, layout.width * kUnitsPerMm,
                             layout.height * kUnitsPerMm);
            DrawLabelInUnits(painter, box, labels[first + std::size_t(index)]);
        }
        painter.restore();
    };
}

std::size_t LabelsPerPage(const LabelLayout& layout) {
    return layout.columns <= 0 ? 1 : std::size_t(layout.columns * layout.rows);
}

}  // namespace

QPageLayout LabelPageLayout(const LabelLayout& layout) {
    if (layout.columns > 0)
        return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter);
    const QSizeF size(layout.width, layout.height);
    return QPageLayout(QPageSize(size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch), QPageLayout::Portrait,
                       QMarginsF(), QPageLayout::Millimeter);
}

void DrawPieceLabel(QPainter& painter, const QRectF& box, const PieceLabel& label) {
    DrawLabelInUnits(painter, box, label);
}

NextPage LabelPages(const std::vector<PieceLabel>& labels, const LabelLayout& layout) {
    return [&labels, layout, first = std::size_t(0)]() mutable -> std::optional<PagePainter> {
        if (first >= labels.size()) return std::nullopt;
        PagePainter page = LabelPage(labels, first, layout);
        first += LabelsPerPage(layout);
        return page;
    };
}

void WriteLabelFile(const QString& path, const std::vector<PieceLabel>& labels, const LabelLayout& layout) {
    WritePdfFile(path, LabelPages(labels, layout), LabelPageLayout(layout));
}
