#include "drawing/QuotePage.h"

#include "drawing/Canvas.h"

#include <QFontMetricsF>

#include <array>
#include <cmath>

namespace {

constexpr double kMargin = 24;
constexpr double kRowHeight = 17;
constexpr double kTableTop = 150;
constexpr double kSketchLeft = 560;
constexpr double kPadding = 4;
constexpr double kLeftShare = 0.65;  // of the heading's width, for the workshop's name and contacts
// Text measured here, without the device, may come out a little wider on paper.
constexpr double kTextSlack = 1.1;
QFont WorkshopFont() {
    return PictureFont(18, true);
}
QFont ContactsFont() {
    return PictureFont(11);
}
// Opaque, as printing systems turn a page with transparency into an image; under the text.
const QColor kSampleColour(0xf2, 0xc6, 0xc6);

struct Column {
    const char* title;
    double width;
    Qt::Alignment alignment;
};

// clang-format off
constexpr std::array<Column, 5> kColumns = {{
    {"Наименование", 226, Qt::AlignLeft},
    {"Кол-во",        70, Qt::AlignRight},
    {"Ед.",           34, Qt::AlignLeft},
    {"Цена, руб.",    92, Qt::AlignRight},
    {"Сумма, руб.",   96, Qt::AlignRight},
}};
// clang-format on

double TableWidth() {
    double width = 0;
    for (const Column& column : kColumns) width += column.width;
    return width;
}

void DrawRow(QPainter& painter, double top, double height, const std::array<QString, 5>& cells) {
    double left = kMargin;
    const QFontMetricsF metrics(painter.font());
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        const QRectF cell(left + kPadding, top, kColumns[i].width - 2 * kPadding, height);
        painter.drawText(cell, kColumns[i].alignment | Qt::AlignVCenter,
                         metrics.elidedText(cells[i], Qt::ElideRight, cell.width()));
        left += kColumns[i].width;
    }
    painter.drawLine(QPointF(kMargin, top + height), QPointF(kMargin + TableWidth(), top + height));
}

// The table's rows as tall as ever where the quote's lines fit above the page's foot with the totals under
// them; closer, in smaller type, where they would not (many materials and hardware rows), so that none is cut off.
double RowHeight(const Quote& quote, double tableTop, double bottom) {
    const int totals = 1 + (quote.wastePercent > 0) + (quote.markupPercent > 0) + (quote.discountPercent > 0) +
                       (MinimumApplied(quote) ? 1 : 0);
    const double totalsHeight = 6 + totals * (kRowHeight + 2) + 4 + kRowHeight + 2;
    const double rows = double(quote.lines.size() + 1);
    return std::max(std::min(kRowHeight, (bottom - tableTop - totalsHeight) / rows), 6.0);
}

// A text wrapped at spaces to the width, as tall as its lines, `mostLines` at most.
QRectF WrappedBox(const QFont& font, QPointF topLeft, double width, const QString& text, int mostLines) {
    const QFontMetricsF metrics(font);
    // Measured narrower than it is drawn, as text may come out a little wider on paper.
    const double height = metrics.boundingRect(QRectF(0, 0, width / kTextSlack, 1e6), Qt::TextWordWrap, text).height();
    return QRectF(topLeft, QSizeF(width / kTextSlack, std::min(height, mostLines * metrics.lineSpacing())));
}

// Where the heading's texts go down the left of the page: the workshop's name and the contacts
// wrapped to as many lines as they take, then the title, the customer and the profile's colour.
struct HeadingLayout {
    QRectF workshop, contacts, title, customer, colour;
    double bottom = 0;
};

HeadingLayout LayOutHeading(const QRectF& canvas, const QuoteHeading& heading, const QString& customer,
                            const QString& colour) {
    const double wide = canvas.width() - 2 * kMargin;
    HeadingLayout layout;
    layout.workshop = WrappedBox(WorkshopFont(), QPointF(kMargin, kMargin), wide * kLeftShare, heading.workshop, 3);
    layout.contacts = WrappedBox(ContactsFont(), QPointF(kMargin, layout.workshop.bottom() + 4), wide * kLeftShare,
                                 heading.contacts, 3);
    layout.title = QRectF(kMargin, std::max(96.0, layout.contacts.bottom() + 10), wide, 22);
    layout.customer =
        QRectF(kMargin, layout.title.bottom(), wide, customer.isEmpty() && heading.agreed.isEmpty() ? 0 : 18);
    layout.colour = QRectF(kMargin, layout.customer.bottom(), wide, colour.isEmpty() ? 0 : 18);
    layout.bottom = layout.colour.bottom();
    return layout;
}

// The table and the sketch start below the heading, however many lines it took.
double TableTop(const HeadingLayout& layout) {
    return std::max(kTableTop, layout.bottom + 14);
}

// The colour the profile's lines are priced in, which the customer agrees to with the price.
void DrawColour(QPainter& painter, const HeadingLayout& layout, const QString& colour) {
    if (colour.isEmpty()) return;
    painter.setFont(PictureFont(12));
    painter.drawText(
        layout.colour, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetricsF(painter.font())
            .elidedText(QStringLiteral("Цвет профиля: %1").arg(colour), Qt::ElideRight, layout.colour.width()));
}

void DrawHeading(QPainter& painter, const QRectF& canvas, const QuoteHeading& heading, const OrderIdentity& identity,
                 const HeadingLayout& layout) {
    painter.setPen(Qt::black);
    painter.setFont(WorkshopFont());
    painter.drawText(layout.workshop, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, heading.workshop);
    painter.setFont(ContactsFont());
    painter.drawText(layout.contacts, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, heading.contacts);
    const double wide = canvas.width() - 2 * kMargin;
    const QString date = heading.date.toString(QStringLiteral("dd.MM.yyyy"));
    const QString until = heading.date.addDays(heading.validDays).toString(QStringLiteral("dd.MM.yyyy"));
    const QRectF right(kMargin + wide * kLeftShare, kMargin, wide * (1 - kLeftShare), 18);
    painter.drawText(right, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Дата: %1").arg(date));
    painter.drawText(right.translated(0, 18), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Смета действительна %1 дн., до %2").arg(heading.validDays).arg(until));
    if (heading.pages > 0)
        painter.drawText(right.translated(0, 36), Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("Страница %1 из %2").arg(heading.page).arg(heading.pages));

    painter.setFont(PictureFont(15, true));
    QString title = QStringLiteral("Смета на комплект раздвижных дверей");
    if (!identity.id.empty()) title += QStringLiteral(" — заказ %1").arg(QString::fromStdString(identity.id));
    painter.drawText(layout.title, Qt::AlignLeft | Qt::AlignVCenter, title);
    // The agreed quote's line shares the customer's, at its right end; a long name gives way to it.
    double agreedWidth = 0;
    if (!heading.agreed.isEmpty()) {
        painter.setFont(PictureFont(12, true));
        agreedWidth = QFontMetricsF(painter.font()).horizontalAdvance(heading.agreed) + 12;
        painter.drawText(layout.customer, Qt::AlignRight | Qt::AlignVCenter, heading.agreed);
    }
    if (const QString customer = QString::fromStdString(identity.customer); !customer.isEmpty()) {
        painter.setFont(PictureFont(12));
        const QRectF room = layout.customer.adjusted(0, 0, -agreedWidth, 0);
        painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(painter.font())
                             .elidedText(QStringLiteral("Заказчик: %1").arg(customer), Qt::ElideRight, room.width()));
    }
}

// A total under the table, its label and sum right-aligned to the table's edge.
double DrawTotal(QPainter& painter, double top, const QString& label, Kopecks sum) {
    const QRectF line(kMargin, top, TableWidth() - kPadding, kRowHeight + 2);
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, label + QStringLiteral(": ") + RoublesString(sum));
    // The next free top, which the caller has to carry on with, or the following total lands on
    // this one.
    return top + kRowHeight + 2;
}

// The room the payments take under the total: a line each and the balance.
double PaymentsHeight(const std::vector<PaymentReceived>& payments) {
    return payments.empty() ? 0 : 6 + double(payments.size()) * (kRowHeight + 2) + 2 + kRowHeight + 2;
}

// Each payment and what is left of the total, or what was paid over it.
void DrawPayments(QPainter& painter, double top, const std::vector<PaymentReceived>& payments, Kopecks total) {
    painter.setFont(PictureFont(11));
    Kopecks paid = 0;
    for (const PaymentReceived& payment : payments) {
        top = DrawTotal(
            painter, top,
            QStringLiteral("Оплачено %1, %2").arg(payment.date.toString(QStringLiteral("dd.MM.yyyy")), payment.way),
            payment.amount);
        paid += payment.amount;
    }
    painter.setFont(PictureFont(13, true));
    if (paid > total) DrawTotal(painter, top + 2, QStringLiteral("Переплата"), paid - total);
    else DrawTotal(painter, top + 2, QStringLiteral("Остаток к оплате"), total - paid);
}

void DrawQuote(QPainter& painter, const Quote& quote, double tableTop, double bottom,
               const std::vector<PaymentReceived>& payments) {
    const double rowHeight = RowHeight(quote, tableTop, bottom - PaymentsHeight(payments));
    const int fontSize = std::max(4, int(std::floor(10 * rowHeight / kRowHeight)));
    painter.setPen(QPen(Qt::black, 0.5));
    painter.setFont(PictureFont(fontSize, true));
    DrawRow(painter, tableTop, rowHeight,
            {QString::fromUtf8(kColumns[0].title), QString::fromUtf8(kColumns[1].title),
             QString::fromUtf8(kColumns[2].title), QString::fromUtf8(kColumns[3].title),
             QString::fromUtf8(kColumns[4].title)});
    painter.setFont(PictureFont(fontSize));
    double top = tableTop + rowHeight;
    for (const QuoteLine& line : quote.lines) {
        const PriceUnit unit = InfoOf(line.code).unit;
        DrawRow(
            painter, top, rowHeight,
            {QString::fromStdString(line.name), QString::fromStdString(PricedQuantityText(line, quote.wastePercent)),
             QString::fromUtf8(UnitText(unit).data(), qsizetype(UnitText(unit).size())),
             QString::fromStdString(RoublesText(line.price)), QString::fromStdString(RoublesText(line.sum))});
        top += rowHeight;
    }

    top += 6;
    painter.setFont(PictureFont(11));
    if (quote.wastePercent > 0) {
        painter.drawText(QRectF(kMargin, top, TableWidth() - kPadding, kRowHeight + 2),
                         Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("В длине профиля учтён отход %1 %")
                             .arg(QString::fromStdString(PercentText(quote.wastePercent))));
        top += kRowHeight + 2;
    }
    top = DrawTotal(painter, top, QStringLiteral("Сумма по позициям"), quote.subtotal);
    if (quote.markupPercent > 0)
        top = DrawTotal(painter, top,
                        QStringLiteral("Наценка %1 %").arg(QString::fromStdString(PercentText(quote.markupPercent))),
                        quote.markup);
    if (quote.discountPercent > 0)
        top = DrawTotal(painter, top,
                        QStringLiteral("Скидка %1 %").arg(QString::fromStdString(PercentText(quote.discountPercent))),
                        quote.discount);
    if (MinimumApplied(quote))
        top = DrawTotal(painter, top, QStringLiteral("Минимальная стоимость комплекта"), quote.minimumSet);
    painter.setFont(PictureFont(15, true));
    top = DrawTotal(painter, top + 4, QStringLiteral("Итого"), quote.total);
    if (!payments.empty()) DrawPayments(painter, top + 6, payments, quote.total);
}

// A page priced from the example's prices goes to no customer by mistake: the word across it.
void DrawSampleMark(QPainter& painter, const QRectF& canvas) {
    painter.save();
    painter.translate(canvas.center());
    painter.rotate(-std::atan2(canvas.height(), canvas.width()) * 180 / M_PI);
    painter.setPen(kSampleColour);
    painter.setFont(PictureFont(150, true));
    const double length = std::hypot(canvas.width(), canvas.height());
    painter.drawText(QRectF(-length / 2, -100, length, 200), Qt::AlignCenter, QStringLiteral("ОБРАЗЕЦ"));
    painter.restore();
}

}  // namespace

QString RoublesString(Kopecks amount) {
    return QString::fromStdString(RoublesText(amount)) + QStringLiteral(" руб.");
}

void PaintQuotePage(QPainter& painter, const QRectF& area, const QuotePageContent& content) {
    painter.save();
    const QRectF canvas = BeginCanvas(painter, area);
    painter.fillRect(canvas, Qt::white);
    const QString colour = QString::fromStdString(content.sketch.order.design.colour).simplified();
    const HeadingLayout heading =
        LayOutHeading(canvas, content.heading, QString::fromStdString(content.sketch.identity.customer), colour);
    const double tableTop = TableTop(heading);
    const QRectF sketch(kSketchLeft, tableTop, canvas.width() - kSketchLeft - kMargin,
                        (canvas.width() - kSketchLeft - kMargin) * kCanvasHeight / kCanvasWidth);
    // The sketch is too small here for its title block to be read; the drawing takes its room.
    PaintSketch(painter, sketch, content.sketch, content.materials, SketchTitleBlock::Without);
    painter.setPen(QPen(Qt::black, 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(sketch);
    if (content.sample) DrawSampleMark(painter, canvas);
    DrawHeading(painter, canvas, content.heading, content.sketch.identity, heading);
    DrawColour(painter, heading, colour);
    if (content.quote) {
        DrawQuote(painter, *content.quote, tableTop, canvas.bottom() - kMargin / 2, content.payments);
    } else {
        const QRectF table(kMargin, tableTop, TableWidth(), 200);
        DrawMessage(painter, table, QStringLiteral("Смета не составлена"), content.whyNot);
    }
    painter.restore();
}
