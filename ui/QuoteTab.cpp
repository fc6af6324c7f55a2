/*
 * Shows the current order's quote as a table with totals, and supplies the same quote as a
 * printable page. Changes to the order, the agreed quote or the settings mark the tab stale;
 * Refresh() runs at once if it is visible, otherwise when it is shown or its pages are asked for.
 * Refresh() first tries the agreed quote and prices from the chosen list only if that does not
 * apply. The outcome is kept in content_, which pages() copies and completes with the heading,
 * customer and payments.
 */
#include "ui/QuoteTab.h"

#include "calc/CutList.h"
#include "calc/ProfileColour.h"
#include "platform/ConvertError.h"
#include "platform/Cp1251.h"
#include "platform/qt/ErrorBox.h"
#include "quote/Quote.h"
#include "quote/QuoteError.h"

#include <QDate>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString Text(std::string_view utf8) {
    // The length is passed because a string_view need not end in a zero byte.
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// Sets a cell's text; the cell's item is made once and then only its text changes, as following
// the inputs rewrites the same few cells over and over.
void SetCell(QTableWidget& table, int row, int column, const QString& text, Qt::Alignment alignment = Qt::AlignLeft) {
    if (QTableWidgetItem* item = table.item(row, column)) {
        // Setting a text makes the table signal a change and repaint, so equal text is skipped.
        if (item->text() != text) item->setText(text);
        return;
    }
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    table.setItem(row, column, item);
}

void SetText(QLabel& label, const QString& text) {
    if (label.text() != text) label.setText(text);
}

QString PercentLine(const char* label, std::int64_t percent, Kopecks sum) {
    return QStringLiteral("%1 %2 %: %3").arg(QString::fromUtf8(label), Text(PercentText(percent)), RoublesString(sum));
}

}  // namespace

QuoteTab::QuoteTab(QWidget* parent) : QWidget(parent) {
    const QuoteSettings settings = LoadQuoteSettings();
    PricesPath = new QLineEdit(settings.pricesPath);
    PricesPath->setPlaceholderText(QStringLiteral("свой прайс-лист или пример из поставки"));
    ChoosePrices = new QPushButton(QStringLiteral("Выбрать…"));
    MaterialsPath = new QLineEdit(settings.materialsPath);
    MaterialsPath->setPlaceholderText(QStringLiteral("свой каталог или пример из поставки"));
    MaterialsPath->setToolTip(QStringLiteral("Материалы конструктора, раскроя и сметы"));
    ChooseMaterials = new QPushButton(QStringLiteral("Выбрать…"));
    Workshop = new QLineEdit(settings.workshop);
    Contacts = new QLineEdit(settings.contacts);
    ValidDays = new QSpinBox;
    ValidDays->setRange(1, 365);
    // The range must be set first, as a spin box clamps its value: with Qt's default maximum of
    // 99, a saved 180 days would become 99.
    ValidDays->setValue(settings.validDays);

    auto* pricesRow = new QHBoxLayout;
    pricesRow->addWidget(new QLabel(QStringLiteral("Прайс-лист:")));
    pricesRow->addWidget(PricesPath, 1);
    pricesRow->addWidget(ChoosePrices);
    pricesRow->addWidget(new QLabel(QStringLiteral("Материалы:")));
    pricesRow->addWidget(MaterialsPath, 1);
    pricesRow->addWidget(ChooseMaterials);
    auto* headingRow = new QHBoxLayout;
    headingRow->addWidget(new QLabel(QStringLiteral("Мастерская:")));
    headingRow->addWidget(Workshop, 1);
    headingRow->addWidget(new QLabel(QStringLiteral("Контакты:")));
    headingRow->addWidget(Contacts, 2);
    headingRow->addWidget(new QLabel(QStringLiteral("Срок, дн.:")));
    headingRow->addWidget(ValidDays);

    Table = new QTableWidget(0, 5);
    Table->setHorizontalHeaderLabels({QStringLiteral("Наименование"), QStringLiteral("Количество"),
                                      QStringLiteral("Ед."), QStringLiteral("Цена, руб."),
                                      QStringLiteral("Сумма, руб.")});
    Table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    Table->verticalHeader()->hide();
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A table paints on its viewport, not on itself, so the filter has to sit there to see paint
    // events.
    Table->viewport()->installEventFilter(this);
    Totals = new QLabel;
    Totals->setAlignment(Qt::AlignRight);
    Total = new QLabel;
    Total->setAlignment(Qt::AlignRight);
    QFont bold = Total->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    Total->setFont(bold);
    Message = new QLabel;
    Message->setWordWrap(true);
    Message->setStyleSheet(QStringLiteral("color: #b01010"));
    Message->hide();
    ExampleNote = new QLabel(QStringLiteral("Цены из примера — укажите свой прайс-лист"));
    ExampleNote->setStyleSheet(QStringLiteral("color: #b01010; font-weight: bold"));
    ExampleNote->hide();
    AgreedNote = new QLabel;
    AgreedNote->setWordWrap(true);
    AgreedNote->setStyleSheet(QStringLiteral("font-weight: bold"));
    AgreedNote->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pricesRow);
    layout->addLayout(headingRow);
    layout->addWidget(AgreedNote);
    layout->addWidget(ExampleNote);
    layout->addWidget(Message);
    layout->addWidget(Table, 1);
    layout->addWidget(Totals);
    layout->addWidget(Total);

    // Connected after the fields are filled, so loading the saved settings does not trigger saving
    // them. Paths take effect when editing finishes, so a half-typed path is not looked up; the
    // workshop and contacts are saved at every keystroke.
    connect(PricesPath, &QLineEdit::editingFinished, this, &QuoteTab::SettingsChange);
    connect(ChoosePrices, &QPushButton::clicked, this, &QuoteTab::ChoosePricesClick);
    connect(MaterialsPath, &QLineEdit::editingFinished, this, &QuoteTab::SettingsChange);
    connect(ChooseMaterials, &QPushButton::clicked, this, &QuoteTab::ChooseMaterialsClick);
    for (QLineEdit* field : {Workshop, Contacts})
        connect(field, &QLineEdit::textChanged, this, &QuoteTab::SettingsChange);
    connect(ValidDays, &QSpinBox::valueChanged, this, &QuoteTab::SettingsChange);
}

void QuoteTab::setOrder(const IdentifiedOrder& order) {
    content_.sketch = order;
    // A hidden tab does no pricing: several orders in a row cost one Refresh() when it is next
    // shown.
    stale_ = true;
    if (isVisible()) Refresh();
}

void QuoteTab::setMaterials(MaterialCatalogue materials) {
    // Not marked stale, because the table does not use these materials: pricing reads its
    // catalogue through prices_, and pages() takes these from content_ at each call.
    content_.materials = std::move(materials);
}

std::optional<WorkshopPrices> QuoteTab::workshopPrices() {
    try {
        // The optional holds a copy, so it stays valid when prices_ reads another list. A list
        // that cannot be used yields no value here, while Refresh() shows the reason.
        return prices_.prices(PricesPath->text());
    } catch (const QuoteError&) {
        return std::nullopt;
    }
}

void QuoteTab::setBookOrder(const OrderIdentity& order) {
    // Nothing is redrawn here, though the agreed note names this order, so set it before
    // setAgreedQuote(), as PicturesCompanion::open does.
    bookOrder_ = order;
}

void QuoteTab::setAgreedQuote(const std::optional<Quote>& quote, const QDate& agreedOn, const TOrderInputs& inputs) {
    agreed_ = quote;
    agreedOn_ = agreedOn;
    agreedInputs_ = inputs;
    // Comparing with the order waits for Refresh(), so it does not matter whether the order or the
    // agreed quote arrives first.
    stale_ = true;
    if (isVisible()) Refresh();
}

std::vector<PagePainter> QuoteTab::pages() {
    // Printing may come before the tab was ever shown; this also settles showsAgreed_, which the
    // heading below depends on.
    if (stale_) Refresh();
    const QuoteSettings settings = FieldSettings();
    QuotePageContent content = content_;
    // The sketch's own id survives when there is no book order, but the customer is replaced
    // regardless, so it is then blank.
    if (!bookOrder_.id.empty()) content.sketch.identity.id = bookOrder_.id;
    content.sketch.identity.customer = bookOrder_.customer;
    content.payments = payments_;
    content.heading = {settings.workshop,
                       settings.contacts,
                       settings.validDays,
                       QDate::currentDate(),
                       1,
                       1,
                       showsAgreed_ ? AgreedLine() : QString()};
    // The painter owns its copy of the content, so it can run later without the tab, and further
    // edits do not alter it.
    return {[content](QPainter& painter, const QRectF& area) { PaintQuotePage(painter, area, content); }};
}

void QuoteTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    RunGuarded(this, [this] {
        // Coming back to a tab that is up to date prices nothing.
        if (stale_) Refresh();
    });
}

bool QuoteTab::eventFilter(QObject* watched, QEvent* event) {
    const bool result = QWidget::eventFilter(watched, event);
    if (watched == Table->viewport() && event->type() == QEvent::Paint) emit painted();
    return result;
}

void QuoteTab::SettingsChange() {
    RunGuarded(this, [this] {
        // Must be read before saving, while the stored settings still hold the old path.
        const bool materialsChanged = LoadQuoteSettings().materialsPath != FieldSettings().materialsPath;
        SaveQuoteSettings(FieldSettings());
        // Emitted after saving, so that whoever reads the catalogue in response finds the new path
        // in the settings, and before Refresh(), so that the table is built last.
        if (materialsChanged) emit materialsChosen();
        stale_ = true;
        if (isVisible()) Refresh();
    });
}

void QuoteTab::ChoosePricesClick() {
    ChooseFile(*PricesPath, QStringLiteral("Прайс-лист"));
}

void QuoteTab::ChooseMaterialsClick() {
    ChooseFile(*MaterialsPath, QStringLiteral("Каталог материалов"));
}

void QuoteTab::ChooseFile(QLineEdit& field, const QString& title) {
    RunGuarded(this, [this, &field, &title] {
        // With "/work/prices.csv" in the field the dialog opens in "/work"; with an empty field it
        // is given no folder.
        const QString start = field.text().isEmpty() ? QString() : QFileInfo(field.text()).path();
        const QString chosen = QFileDialog::getOpenFileName(this, title, start, QStringLiteral("CSV (*.csv)"), nullptr,
                                                            QFileDialog::DontUseNativeDialog);
        if (chosen.isEmpty()) return;
        field.setText(chosen);
        // setText() does not emit editingFinished, so the change has to be applied explicitly.
        SettingsChange();
    });
}

void QuoteTab::Refresh() {
    // Cleared before the work, so a failed quote is not retried at every show; the next change of
    // order, agreed quote or settings marks it stale again.
    stale_ = false;
    content_.sample = false;
    // An agreed quote needs no price list, so it still shows when the chosen list cannot be read.
    if (ShowAgreed()) return;
    try {
        const WorkshopPrices& prices = prices_.prices(PricesPath->text());
        content_.sample = prices.example;
        ShowQuote(MakeQuote(prices, content_.sketch.order));
    } catch (const QuoteError& error) {
        ShowFailure(QString::fromStdString(error.russian()));
    }
    // Equality means the note is in the wrong state: hidden with example prices, or visible
    // without them. If reading the list failed, the flag is still false and the note goes away.
    if (ExampleNote->isHidden() == content_.sample) ExampleNote->setVisible(content_.sample);
}

// An accepted order's price is the one agreed, whatever list is chosen now, while its inputs are
// those it was accepted with; once they change it is priced anew, and the tab says so.
bool QuoteTab::ShowAgreed() {
    // Stays false on each early return, so the page heading claims an agreed quote only after the
    // comparison has passed.
    showsAgreed_ = false;
    if (!agreed_) {
        if (!AgreedNote->isHidden()) AgreedNote->hide();
        return false;
    }
    // The comparison has two stages: design and colour as typed, then the values read from the
    // remaining inputs. The design text must match exactly; colours are converted from CP1251 to
    // UTF-8 and compared by their keys.
    const TOrderParams& order = content_.sketch.order.params;
    const TOrderInputs& inputs = content_.sketch.order.inputs;
    // A design or a colour typed otherwise is priced anew, as its materials and rows may differ.
    bool same = agreedInputs_.DesignText == inputs.DesignText &&
                ColourKey(cp1251::ToUtf8(agreedInputs_.ColourText)) == ColourKey(cp1251::ToUtf8(inputs.ColourText));
    // A copy is adjusted, so the stored inputs remain those the order was accepted with.
    TOrderInputs acceptedInputs = agreedInputs_;
    if (same && !inputs.DesignText.empty()) {  // the same design has the same doors, middle frames and fill
        // The values drawn from the design are taken from the current order, so leftover texts in
        // these fields cannot make an unchanged design look changed. If the order has 3 doors, the
        // copy says "3" and the door comparison below passes.
        acceptedInputs.DoorsText = std::to_string(order.DoorsAmount);
        acceptedInputs.MiddleFramesText = std::to_string(order.MiddleFrames);
        acceptedInputs.FillWidth = order.FillWidth;
    }
    try {
        // The accepted inputs are read by the same rules as an order, so numbers are compared by
        // value rather than by spelling.
        const TOrderParams accepted = ReadOrder(acceptedInputs);
        same = same && accepted.ProfileText == order.ProfileText && accepted.UseShlegel == order.UseShlegel &&
               accepted.OpeningWidth == order.OpeningWidth && accepted.OpeningHeight == order.OpeningHeight &&
               accepted.DoorsAmount == order.DoorsAmount && accepted.MiddleFrames == order.MiddleFrames &&
               accepted.FillWidth == order.FillWidth;
    } catch (const EConvertError&) {
        // Accepted inputs that can no longer be read count as changed, so the order is priced anew
        // instead of the tab failing.
        same = false;
    }
    AgreedNote->setText(same ? AgreedLine() + QStringLiteral(": цены на день принятия заказа")
                             : QStringLiteral("Данные заказа %1 изменены после принятия: смета по текущему "
                                              "прайс-листу, согласовано было %2")
                                   .arg(QString::fromStdString(bookOrder_.id), RoublesString(agreed_->total)));
    AgreedNote->show();
    // The note stays visible with the agreed total while Refresh() goes on to price the order by
    // the current list.
    if (!same) return false;
    showsAgreed_ = true;
    ShowQuote(*agreed_);
    // Refresh() returns right after this and skips its own update of the note, so it is hidden
    // here.
    if (!ExampleNote->isHidden()) ExampleNote->hide();
    return true;
}

QString QuoteTab::AgreedLine() const {
    return QStringLiteral("Согласованная смета заказа %1 от %2")
        .arg(QString::fromStdString(bookOrder_.id), agreedOn_.toString(QStringLiteral("dd.MM.yyyy")));
}

void QuoteTab::ShowQuote(const Quote& quote) {
    content_.quote = quote;
    // A quote and a reason for having none exclude each other: ShowFailure() does the reverse, so
    // the page has one of them to draw.
    content_.whyNot.clear();
    if (!Message->isHidden()) Message->hide();
    // One repaint for the whole table rather than one per changed cell.
    Table->setUpdatesEnabled(false);
    // Rows that remain keep their cells for SetCell() to reuse: going from 5 lines to 3 drops the
    // last two rows and rewrites the first three.
    if (Table->rowCount() != int(quote.lines.size())) Table->setRowCount(int(quote.lines.size()));
    for (int row = 0; row < int(quote.lines.size()); ++row) {
        const QuoteLine& line = quote.lines[std::size_t(row)];
        const PriceUnit unit = InfoOf(line.code).unit;
        SetCell(*Table, row, 0, QString::fromStdString(line.name));
        SetCell(*Table, row, 1, Text(PricedQuantityText(line, quote.wastePercent)), Qt::AlignRight);
        SetCell(*Table, row, 2, Text(UnitText(unit)));
        SetCell(*Table, row, 3, Text(RoublesText(line.price)), Qt::AlignRight);
        SetCell(*Table, row, 4, Text(RoublesText(line.sum)), Qt::AlignRight);
    }
    Table->setUpdatesEnabled(true);
    // Adjustments that do not apply are left out: with no waste, markup or minimum but a discount,
    // there are two lines, the subtotal and the discount.
    QStringList totals;
    if (quote.wastePercent > 0)
        totals << QStringLiteral("В длине профиля учтён отход %1 %").arg(Text(PercentText(quote.wastePercent)));
    totals << QStringLiteral("Сумма по позициям: %1").arg(RoublesString(quote.subtotal));
    if (quote.markupPercent > 0) totals << PercentLine("Наценка", quote.markupPercent, quote.markup);
    if (quote.discountPercent > 0) totals << PercentLine("Скидка", quote.discountPercent, quote.discount);
    if (MinimumApplied(quote))
        totals << QStringLiteral("Минимальная стоимость комплекта: %1").arg(RoublesString(quote.minimumSet));
    SetText(*Totals, totals.join('\n'));
    SetText(*Total, QStringLiteral("Итого: %1").arg(RoublesString(quote.total)));
}

void QuoteTab::ShowFailure(const QString& why) {
    // Without this, a page printed after the failure would still carry the previous order's quote.
    content_.quote.reset();
    content_.whyNot = why;
    Message->setText(QStringLiteral("Смета не составлена: %1").arg(why));
    Message->show();
    // Removing the rows deletes their cells, so old sums cannot remain beside the message;
    // SetCell() makes new ones for the next quote.
    Table->setRowCount(0);
    Totals->clear();
    Total->clear();
}

QuoteSettings QuoteTab::FieldSettings() const {
    // Paths are trimmed, so a stray space around the materials path does not count as choosing
    // another catalogue; the workshop and contacts are kept as typed.
    return {PricesPath->text().trimmed(), Workshop->text(), Contacts->text(), ValidDays->value(),
            MaterialsPath->text().trimmed()};
}
