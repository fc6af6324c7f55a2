/*
 * Lays a cutting plan out as a list of rows, each with a fixed height and a function that paints
 * it at a given top. The plan's title, its kinds of profile with their bars, the pieces not placed
 * and the failed orders become rows in that order. The same rows are then split into pages or
 * painted as one tall picture, so both show the same content. The painting functions hold copies
 * of what they draw, because they run after the rows are built and may outlast the plan.
 */
#include "drawing/CuttingDiagram.h"

#include "drawing/Canvas.h"
#include "drawing/DiagramRows.h"
#include "plan/model/DoorKinds.h"

#include <QFontMetricsF>

#include <algorithm>
#include <functional>
#include <set>

namespace {

constexpr double kWidth = kDiagramWidth;
constexpr double kMargin = kDiagramMargin;
constexpr double kTitleHeight = 44;
constexpr double kHeaderHeight = 42;
// The caption takes 2 to 14 and the bar 15 to 45, which leaves 5 units before the next row.
constexpr double kRowHeight = 50;
constexpr double kBarLeft = kMargin;
constexpr double kBarWidth = 680;  // the longest bar of a kind
constexpr double kBarHeight = 30;
constexpr double kNarrowestCut = 1.6;  // a saw cut or trim to scale would be too thin to see
const QColor kOutline(0x30, 0x30, 0x30);
const QColor kNoteColour(0xa0, 0x20, 0x20);
// Text measured here, without the device, may come out a little wider on paper.
constexpr double kTextSlack = 1.1;

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}
QString Mm(std::int64_t length) {
    return QString::number(length);
}

// One decimal with a comma: 150 of 6000 gives "2,5 %". A whole of zero gives "0,0 %" instead of a
// division by zero.
QString Percent(std::int64_t part, std::int64_t whole) {
    const double percent = whole > 0 ? 100.0 * double(part) / double(whole) : 0.0;
    return QString::number(percent, 'f', 1).replace('.', ',') + QStringLiteral(" %");
}

using Row = DiagramRow;

// A text written inside a part of the bar only when it fits there.
void TextIfFits(QPainter& painter, const QRectF& box, int size, const QString& text) {
    painter.setFont(PictureFont(size));
    // The 2 spare units keep the text off the part's outlines; a text that does not fit is left
    // out, not shortened.
    if (QFontMetricsF(painter.font()).horizontalAdvance(text) + 2 > box.width()) return;
    painter.drawText(box, Qt::AlignCenter, text);
}

// Every order whose pieces the plan cuts, once each, numbers within ids in their numbers' order.
QStringList PlannedOrders(const BarPlan& plan) {
    std::set<std::string> orders;
    for (const KindPlan& kind : plan.kinds)
        for (const PlanBar& bar : kind.bars)
            for (const PlanCut& cut : bar.cuts)
                if (!cut.order.empty()) orders.insert(cut.order);
    QStringList names;
    for (const std::string& order : orders) names << Utf8(order);
    // The set has removed repeats but sorts by characters, with "10" before "9"; this sort puts 9
    // first.
    std::sort(names.begin(), names.end(), NumbersInOrder);
    return names;
}

Row TitleRow(const BarPlan& plan) {
    const PlanSettings& settings = plan.settings;
    const QString line = QStringLiteral("Пропил %1 мм, торец %2 мм, деловой остаток от %3 мм")
                             .arg(settings.kerf)
                             .arg(settings.trim)
                             .arg(settings.minRemnant);
    return {kTitleHeight, [line](QPainter& painter, double top) {
                painter.setPen(Qt::black);
                DrawDiagramText(painter, QRectF(kMargin, top, kWidth - 2 * kMargin, 22), 16, true,
                                QStringLiteral("Korvena — раскрой профиля"));
                DrawDiagramText(painter, QRectF(kMargin, top + 22, kWidth - 2 * kMargin, 16), 11, false, line);
            }};
}

// Three new bars of 6000 mm and one remnant of 2500 mm read "Купить: 3 × 6000 мм; со склада: 1 ×
// 2500 мм". With no new bars the text says "ничего", and the stock part appears only when remnants
// are used.
QString BuyText(const KindPlan& kind) {
    QStringList parts;
    for (const auto& [length, count] : kind.barsUsed) parts << QStringLiteral("%1 × %2 мм").arg(count).arg(length);
    QString text = QStringLiteral("Купить: ") + (parts.isEmpty() ? QStringLiteral("ничего") : parts.join(", "));
    QStringList remnants;
    for (const auto& [length, count] : kind.remnantsUsed)
        remnants << QStringLiteral("%1 × %2 мм").arg(count).arg(length);
    if (!remnants.isEmpty()) text += QStringLiteral("; со склада: ") + remnants.join(", ");
    return text;
}

// How close the plan is to the best, in the unit that is proven, as the text plan says it.
QString QualityText(const KindPlan& kind) {
    QString text = QStringLiteral("отход %1").arg(Percent(kind.wasteLength, kind.cutStockLength));
    // Pieces left over end the text here, so no claim of optimality is made for a plan that does
    // not hold them all.
    if (kind.notPlaced > 0) return text + QStringLiteral(" · не размещено %1 шт.").arg(kind.notPlaced);
    if (kind.optimal)
        return text + (kind.optimalInBars ? QStringLiteral(" · оптимально") : QStringLiteral(" · оптимально по длине"));
    // The number of bars is proven but not their length, so the gap is told in millimetres: 18000
    // of new stock against a bound of 17500 gives 500. Otherwise the gap is told in bars.
    if (kind.optimalInBars)
        text += QStringLiteral(" · оптимально по числу хлыстов, до нижней границы по длине %1 мм")
                    .arg(kind.newStockLength - kind.lowerBoundLength);
    else text += QStringLiteral(" · до нижней границы %1 шт.").arg(kind.gapBars);
    // Both flags may be set; too many lengths is the reason told then.
    if (kind.tooManyLengths)
        text += QStringLiteral(" (слишком много разных длин для поиска: раскрой по убыванию длин)");
    else if (kind.timeLimitReached) text += QStringLiteral(" (поиск остановлен по времени)");
    return text;
}

Row KindHeaderRow(const KindPlan& kind) {
    const QString name = Utf8(KindTitle(kind.kind, kind.colour));
    const QString buy = BuyText(kind), quality = QualityText(kind);
    // The closing true is keepWithNext: DiagramPages then makes room for the first bar along with
    // the header.
    return {kHeaderHeight,
            [name, buy, quality](QPainter& painter, double top) {
                painter.setPen(QPen(kOutline, 0.8));
                painter.drawLine(QPointF(kMargin, top + 4), QPointF(kWidth - kMargin, top + 4));
                painter.setPen(Qt::black);
                DrawDiagramText(painter, QRectF(kMargin, top + 8, kWidth - 2 * kMargin, 18), 13, true, name);
                DrawDiagramText(painter, QRectF(kMargin, top + 24, kWidth - 2 * kMargin, 16), 11, false,
                                buy + "; " + quality);
            },
            true};
}

// One bar of a pattern: trim, then each piece followed by its kerf, then the leftover. The trim
// and the kerfs go on last, so that a cut too thin to see to scale still shows over its neighbours.
void DrawBar(QPainter& painter, const PlanBar& bar, const PlanSettings& settings, double scale, double top) {
    using namespace DiagramColours;
    // Parts are cut off at this edge, so a part widened to be seen cannot stick out of the bar.
    const double barEnd = kBarLeft + bar.stockLength * scale;
    // A part to scale, but at least narrowest wide. With 6000 mm over 680 units a 4 mm kerf is
    // about 0.45 units and is drawn 1.6 wide.
    const auto part = [&](double from, std::int64_t length, double narrowest = 0) {
        return QRectF(from, top, std::min(std::max(length * scale, narrowest), barEnd - from), kBarHeight);
    };
    std::vector<QRectF> kerfs;
    // x moves by true lengths only. The widening of thin cuts is never added to it, so the pieces
    // after them keep their places.
    double x = kBarLeft + settings.trim * scale;
    for (const PlanCut& cut : bar.cuts) {
        const QRectF piece = part(x, cut.length);
        painter.setPen(QPen(kOutline, 0.5));
        painter.setBrush(kPiece);
        painter.drawRect(piece);
        painter.setPen(Qt::black);
        // The upper half of the piece takes its length and the lower half its order; either may be
        // missing where the piece is narrow.
        TextIfFits(painter, piece.adjusted(0, 1, 0, -kBarHeight / 2), 10, Mm(cut.length));
        if (!cut.order.empty()) TextIfFits(painter, piece.adjusted(0, kBarHeight / 2, 0, -1), 8, Utf8(cut.order));
        x += cut.length * scale;
        // Kept for later, and only while x is inside the bar: past its end there is nothing left
        // to cut.
        if (settings.kerf > 0 && x < barEnd) kerfs.push_back(part(x, settings.kerf, kNarrowestCut));
        x += settings.kerf * scale;
    }
    if (bar.leftover > 0 && x < barEnd) {
        // The box fills what remains up to the bar's end, while its label gives the plan's own
        // leftover figure.
        const QRectF leftover(x, top, barEnd - x, kBarHeight);
        painter.setPen(QPen(kOutline, 0.5));
        painter.setBrush(bar.usable ? kUsable : kWaste);
        painter.drawRect(leftover);
        painter.setPen(Qt::black);
        TextIfFits(painter, leftover, 9,
                   (bar.usable ? QStringLiteral("остаток ") : QStringLiteral("отход ")) + Mm(bar.leftover));
    }
    // No outline here, as a pen would make these thin parts wider than their set width.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kKerf);
    for (const QRectF& kerf : kerfs) painter.drawRect(kerf);
    if (settings.trim > 0) {
        painter.setBrush(kTrim);
        painter.drawRect(part(kBarLeft, settings.trim, kNarrowestCut));
    }
}

Row PatternRow(const PlanBar& bar, std::int64_t count, const PlanSettings& settings, double scale) {
    const QString caption =
        (bar.fromRemnant ? QStringLiteral("остаток со склада %1 мм") : QStringLiteral("хлыст %1 мм"))
            .arg(bar.stockLength);
    // The bar and settings are copied into the function, so the row does not depend on the plan
    // staying alive.
    return {kRowHeight, [bar, count, settings, scale, caption](QPainter& painter, double top) {
                painter.setPen(QColor(0x50, 0x50, 0x50));
                DrawDiagramText(painter, QRectF(kBarLeft, top + 2, kBarWidth, 12), 9, false, caption);
                DrawBar(painter, bar, settings, scale, top + 15);
                painter.setPen(Qt::black);
                DrawDiagramText(painter,
                                QRectF(kBarLeft + kBarWidth + 10, top + 15,
                                       kWidth - kBarLeft - kBarWidth - 10 - kMargin, kBarHeight),
                                14, true, QStringLiteral("× %1").arg(count));
            }};
}

void AddKindRows(std::vector<Row>& rows, const KindPlan& kind, const PlanSettings& settings) {
    rows.push_back(KindHeaderRow(kind));
    // Starting from 1 keeps the division below valid for a kind with no bars.
    std::int64_t longest = 1;
    for (const PlanBar& bar : kind.bars) longest = std::max(longest, bar.stockLength);
    // One scale for the whole kind: if the longest bar is 6000 mm it takes all 680 units and a
    // 3000 mm bar takes 340. Bars of different kinds are therefore not to be compared by eye.
    const double scale = kBarWidth / double(longest);
    for (const BarGroup& group : BarGroups(kind.bars))
        rows.push_back(PatternRow(*group.bar, group.count, settings, scale));
}

// A note wrapped to the width of the diagram, as tall as its lines.
Row NoteRow(const QString& text, bool bold = false) {
    const QFont font = PictureFont(11, bold);
    // The height has to be known before there is a painter, because pages are split by it. The
    // 1000 is just room to measure in; the height used is that of the wrapped text.
    const QRectF wrapped = QFontMetricsF(font).boundingRect(QRectF(0, 0, (kWidth - 2 * kMargin) / kTextSlack, 1000),
                                                            Qt::TextWordWrap, text);
    // The width is the one measured with, so that the text wraps into the number of lines the
    // height allows for.
    const QRectF box(kMargin, 0, (kWidth - 2 * kMargin) / kTextSlack, wrapped.height() + 2);
    return {box.height() + 4, [text, font, box](QPainter& painter, double top) {
                painter.setPen(kNoteColour);
                painter.setFont(font);
                painter.drawText(box.translated(0, top), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
            }};
}

// Compares everything the note prints, so joining alike pieces loses nothing but the repeats. A
// field added to the note belongs here too.
bool Alike(const NotPlacedPiece& a, const NotPlacedPiece& b) {
    return a.kind == b.kind && a.colour == b.colour && a.length == b.length && a.order == b.order &&
           a.reason == b.reason;
}

void AddNotPlacedRows(std::vector<Row>& rows, const std::vector<NotPlacedPiece>& pieces) {
    // A list searched from the start, not a map, so the notes keep the order in which the pieces
    // first appear.
    std::vector<std::pair<NotPlacedPiece, int>> groups;
    for (const NotPlacedPiece& piece : pieces) {
        const auto same =
            std::find_if(groups.begin(), groups.end(), [&](const auto& group) { return Alike(group.first, piece); });
        if (same == groups.end()) groups.emplace_back(piece, 1);
        else ++same->second;
    }
    // The five texts go into one arg call, which fills the places in a single pass: a "%1" inside
    // an order id or a reason stays as it is. Two alike pieces start with "2 × "; a single one has
    // no count.
    for (const auto& [piece, count] : groups)
        rows.push_back(
            NoteRow(QStringLiteral("Не размещено: %1%2 %3 мм%4 — %5")
                        .arg(count > 1 ? QStringLiteral("%1 × ").arg(count) : QString(),
                             Utf8(KindTitle(piece.kind, piece.colour)), Mm(piece.length),
                             piece.order.empty() ? QString() : " (" + Utf8(piece.order) + ")", Utf8(piece.reason))));
}

void AddFailedRows(std::vector<Row>& rows, const std::vector<FailedOrder>& failed) {
    // Without this the heading would stand over an empty list.
    if (failed.empty()) return;
    rows.push_back(NoteRow(QStringLiteral("Не спланированы заказы:"), true));
    // An order without an id gets no prefix, and one without a Russian message shows its other
    // message.
    for (const FailedOrder& order : failed)
        rows.push_back(NoteRow((order.order.empty() ? QString() : Utf8(order.order) + ": ") +
                               Utf8(order.russianMessage.empty() ? order.message : order.russianMessage)));
}

// Everything but the document line.
std::vector<Row> DiagramRows(const BarPlan& plan, const std::vector<FailedOrder>& failed) {
    std::vector<Row> rows{TitleRow(plan)};
    for (const KindPlan& kind : plan.kinds) AddKindRows(rows, kind, plan.settings);
    AddNotPlacedRows(rows, plan.notPlaced);
    // Said only when there are neither bars nor unplaced pieces; failed orders may still follow
    // it.
    if (plan.kinds.empty() && plan.notPlaced.empty())
        rows.push_back(NoteRow(QStringLiteral("Нет деталей для раскроя.")));
    AddFailedRows(rows, failed);
    return rows;
}

std::vector<Row> WholeDiagramRows(const BarPlan& plan, const std::vector<FailedOrder>& failed) {
    // The page text is empty because the picture is one sheet, which leaves the orders the whole
    // line after the date.
    std::vector<Row> rows{DocumentRow(PlannedOrders(plan), {})};
    for (Row& row : DiagramRows(plan, failed)) rows.push_back(std::move(row));
    return rows;
}

}  // namespace

std::vector<std::vector<DiagramRow>> CuttingDiagramRowPages(const BarPlan& plan, QSizeF pageArea,
                                                            const std::vector<FailedOrder>& failed) {
    // RowsPageHeight has already taken off the document line, so whoever adds that line to these
    // pages does not overfill them.
    return DiagramPages(DiagramRows(plan, failed), RowsPageHeight(pageArea));
}

QStringList CuttingDiagramOrders(const BarPlan& plan) {
    return PlannedOrders(plan);
}

std::vector<PagePainter> CuttingDiagramPages(const BarPlan& plan, QSizeF pageArea,
                                             const std::vector<FailedOrder>& failed) {
    // The orders are those of the whole plan, so every page names the same ones, not just those
    // cut on it.
    return NumberedPages(CuttingDiagramRowPages(plan, pageArea, failed), PlannedOrders(plan));
}

// Built from the same rows as PaintCuttingDiagram, so a row added to WholeDiagramRows changes the
// height and the picture together.
double CuttingDiagramHeight(const BarPlan& plan, double width, const std::vector<FailedOrder>& failed) {
    return DiagramRowsHeight(WholeDiagramRows(plan, failed), width);
}

// The scale comes from the area's width alone. The area should be as tall as CuttingDiagramHeight
// gives for that width, as rows are not shrunk to fit a lower one.
void PaintCuttingDiagram(QPainter& painter, const QRectF& area, const BarPlan& plan,
                         const std::vector<FailedOrder>& failed) {
    PaintDiagramRows(painter, area, WholeDiagramRows(plan, failed));
}
