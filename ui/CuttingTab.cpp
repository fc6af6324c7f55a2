/*
 * Shows a cutting plan and keeps it in step with the order, the fields, the materials and the
 * book's store. A change that makes the plan stale raises generation_; Replan sends a request
 * stamped with that number to the background planner, and PlanReady shows the result only if the
 * number is still current. While the tab is hidden changes are merely counted, and showEvent or
 * pages() catches up by comparing requested_ with generation_. ShowPlanning derives the state of
 * the buttons and labels from these counters, so it has to run after they change. Accepting hands
 * the plan shown to the book and ends in AcceptanceDone.
 */
#include "ui/CuttingTab.h"

#include "drawing/Canvas.h"
#include "drawing/PlanPages.h"
#include "platform/qt/ErrorBox.h"
#include "ui/BookDocument.h"
#include "ui/CuttingSettings.h"
#include "ui/DiagramView.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <exception>

namespace {

QSpinBox* LengthField(int minimum, int maximum, int step) {
    auto* field = new QSpinBox;
    field->setRange(minimum, maximum);
    field->setSingleStep(step);
    field->setSuffix(QStringLiteral(" мм"));
    return field;
}

// The stock field's least value stands for the usual lengths of each kind, one step below the
// least real length, so that the first step up gives a length a workshop buys.
constexpr int kUsualStock = int(kLeastStockLength) - 100;
// 990, so that the first step of 10 up gives the least real side, 1000.
constexpr int kUsualSheetSide = int(kLeastSheetSide) - 10;

// A field whose least value stands for the fill's usual setting.
QSpinBox* UsualOrField(int usual, int maximum, int step, const std::optional<std::int64_t>& value) {
    QSpinBox* field = LengthField(usual, maximum, step);
    field->setSpecialValueText(QStringLiteral("обычно"));
    // Both nullopt and a value at or below the mark select the least value. For a kerf the mark is
    // -1, so a stored 0 is shown as a real 0; a value above the maximum is clamped by the spin
    // box.
    field->setValue(value && *value > usual ? int(*value) : usual);
    return field;
}

// The field's value; nullopt at its least value, the usual setting.
std::optional<std::int64_t> ChosenValue(const QSpinBox* field) {
    if (field->value() == field->minimum()) return std::nullopt;
    return field->value();
}

// The initialisers follow the member order of SheetFields: length, width, kerf, trim.
CuttingTab::SheetFields SheetFieldsOf(const SheetSettings& settings) {
    return {UsualOrField(kUsualSheetSide, int(kGreatestSheetSide), 10, settings.length),
            UsualOrField(kUsualSheetSide, int(kGreatestSheetSide), 10, settings.width),
            UsualOrField(-1, 20, 1, settings.kerf), UsualOrField(-1, 100, 5, settings.trim)};
}

// A row of fields for each fill: its sheets never depend on which order the main window holds.
QGridLayout* SheetFieldsGrid(const std::array<CuttingTab::SheetFields, kFillCount>& sheets) {
    auto* grid = new QGridLayout;
    for (std::size_t fill = 0; fill < kFillCount; ++fill) {
        const int row = int(fill);
        const CuttingTab::SheetFields& fields = sheets[fill];
        grid->addWidget(new QLabel(QStringLiteral("Заполнение %1 мм:").arg(kFillChoices[fill])), row, 0);
        const std::pair<const char*, QSpinBox*> labelled[] = {
            {"Лист:", fields.Length}, {"×", fields.Width}, {"Пропил листа:", fields.Kerf}, {"Кромка:", fields.Trim}};
        int column = 1;
        for (const auto& [label, field] : labelled) {
            grid->addWidget(new QLabel(QString::fromUtf8(label)), row, column++);
            grid->addWidget(field, row, column++);
        }
    }
    // Column 0 holds the fill's label and columns 1 to 8 the four pairs of label and field; the
    // empty column 9 takes the spare width, so the fields stay together on the left.
    grid->setColumnStretch(9, 1);
    return grid;
}

}  // namespace

CuttingTab::CuttingTab(QWidget* parent) : QWidget(parent) {
    StockLength = LengthField(kUsualStock, int(kGreatestStockLength), 100);
    StockLength->setSpecialValueText(QStringLiteral("обычная (6000 и 5400)"));
    Kerf = LengthField(0, 20, 1);
    Trim = LengthField(0, 200, 5);
    const CuttingSettings settings = LoadCuttingSettings();
    StockLength->setValue(settings.stockLength ? int(*settings.stockLength) : kUsualStock);
    Kerf->setValue(int(settings.kerf));
    Trim->setValue(int(settings.trim));
    for (std::size_t fill = 0; fill < kFillCount; ++fill) Sheets[fill] = SheetFieldsOf(settings.sheets[fill]);
    PlanSource = new QLabel;
    PlanningLabel = new QLabel(QStringLiteral("Идёт расчёт раскроя…"));
    PlanningLabel->hide();
    // The optimiser does not say how far it is: the bar only shows that it works.
    Progress = new QProgressBar;
    // A range from 0 to 0 makes Qt draw a busy indicator instead of a percentage.
    Progress->setRange(0, 0);
    Progress->setMaximumWidth(160);
    CancelButton = new QPushButton(QStringLiteral("Отмена"));
    CurrentOrderButton = new QPushButton(QStringLiteral("Показать текущий заказ"));
    UseStore = new QCheckBox(QStringLiteral("Брать остатки со склада"));
    AcceptButton = new QPushButton(QStringLiteral("Принять план"));
    AcceptResult = new QLabel;
    AcceptResult->setWordWrap(true);

    auto* fields = new QHBoxLayout;
    const std::pair<const char*, QSpinBox*> labelled[] = {
        {"Длина хлыста:", StockLength}, {"Пропил:", Kerf}, {"Торец:", Trim}};
    for (const auto& [label, field] : labelled) {
        fields->addWidget(new QLabel(QString::fromUtf8(label)));
        fields->addWidget(field);
        fields->addSpacing(12);
    }
    fields->addStretch();
    fields->addWidget(PlanningLabel);
    fields->addWidget(Progress);
    fields->addWidget(CancelButton);
    auto* source = new QHBoxLayout;
    source->addWidget(PlanSource);
    source->addWidget(CurrentOrderButton);
    source->addStretch();
    source->addWidget(UseStore);
    source->addWidget(AcceptButton);

    Diagram = new DiagramView;
    auto* scroll = new QScrollArea;
    scroll->setWidget(Diagram);
    scroll->setWidgetResizable(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(source);
    layout->addLayout(fields);
    layout->addLayout(SheetFieldsGrid(Sheets));
    layout->addWidget(AcceptResult);
    layout->addWidget(scroll, 1);

    // Connected after the fields got their stored values; earlier, filling them would run
    // SettingsChange and save a half-filled set over the stored one.
    for (QSpinBox* field : {StockLength, Kerf, Trim})
        connect(field, &QSpinBox::valueChanged, this, &CuttingTab::SettingsChange);
    for (const SheetFields& sheets : Sheets)
        for (QSpinBox* field : {sheets.Length, sheets.Width, sheets.Kerf, sheets.Trim})
            connect(field, &QSpinBox::valueChanged, this, &CuttingTab::SettingsChange);
    connect(&planner_, &BackgroundPlanner::planned, this, &CuttingTab::PlanReady);
    connect(CancelButton, &QPushButton::clicked, this, &CuttingTab::CurrentOrderClick);
    connect(CurrentOrderButton, &QPushButton::clicked, this, &CuttingTab::CurrentOrderClick);
    connect(UseStore, &QCheckBox::toggled, this, &CuttingTab::SettingsChange);
    connect(AcceptButton, &QPushButton::clicked, this, &CuttingTab::AcceptClick);
    ShowPlanning();
}

void CuttingTab::setOrder(const IdentifiedOrder& order) {
    order_ = order;
    // The plan shown does not depend on this order while others are planned together, so it stays
    // current and the generation is left alone.
    if (!together_.empty()) return;
    ++generation_;
    if (isVisible()) Replan();
}

// An empty list leads back to the main window's order, since an empty together_ is what selects
// it.
void CuttingTab::planTogether(const std::vector<IdentifiedOrder>& orders) {
    together_ = orders;
    ++generation_;
    if (isVisible()) Replan();
}

void CuttingTab::setBook(BookDocument* book) {
    if (book == book_) return;
    book_ = book;
    // Without the store the plan does not depend on the book, so only the buttons need to follow.
    // With the box ticked the remnants may differ, and the plan is stale.
    if (!UseStore->isChecked()) return ShowPlanning();
    ++generation_;
    if (isVisible()) Replan();
}

void CuttingTab::setMaterials(MaterialCatalogue materials) {
    // A catalogue with the same materials leaves the plan valid and saves a new calculation.
    if (materials.materials() == materials_.materials()) return;
    materials_ = std::move(materials);
    ++generation_;
    if (isVisible()) Replan();
}

// A plan of the selected orders being made runs to its end on its thread, but its result is never shown.
void CuttingTab::CurrentOrderClick() {
    RunGuarded(this, [this] {
        together_.clear();
        ++generation_;
        Replan();
    });
}

// Sets the widgets from the tab's state alone, so it can be called at any time and repeatedly. The
// progress bar and the cancel button depend on shown_ differing from generation_, not on the
// planner being busy.
void CuttingTab::ShowPlanning() {
    const bool planningTogether = !together_.empty() && shown_ != generation_;
    PlanSource->setText(together_.empty() ? QStringLiteral("Текущий заказ")
                                          : QStringLiteral("Выбранные заказы: %1").arg(together_.size()));
    PlanningLabel->setVisible(planner_.busy());
    Progress->setVisible(planningTogether);
    CancelButton->setVisible(planningTogether);
    CurrentOrderButton->setVisible(!together_.empty() && !planningTogether);
    UseStore->setEnabled(book_ != nullptr);
    // shown_ must equal generation_ because BookOrdersShown reads the orders held now, not those
    // of the diagram. With generation_ 5 and shown_ 4 the book would be told of orders the plan on
    // screen was not made for.
    AcceptButton->setEnabled(book_ && !accepting_ && shown_ == generation_ && !planner_.busy() && Diagram->plan() &&
                             !BookOrdersShown().empty());
}

// The book's orders of the plan shown: those planned together, or the main window's when it is one of the book's.
std::vector<std::string> CuttingTab::BookOrdersShown() const {
    std::vector<std::string> orders;
    // An empty id means that the main window's order is not one of the book's; the result is then
    // empty and the accept button stays disabled.
    if (together_.empty() && order_ && !order_->identity.id.empty()) orders.push_back(order_->identity.id);
    for (const IdentifiedOrder& order : together_) orders.push_back(order.identity.id);
    return orders;
}

// The plan shown is the one recorded; an order left out of it, or a piece, would be cut from nothing.
void CuttingTab::AcceptClick() {
    RunGuarded(this, [this] {
        const auto& plan = Diagram->plan();
        if (!book_ || !plan || accepting_) return;
        const auto& sheets = Diagram->sheets();
        // Three places can report something left out: whole orders that failed, bar pieces not
        // placed, and panels not placed on the sheets of a material. One of them is enough to
        // refuse.
        bool placed = Diagram->failed().empty() && plan->notPlaced.empty();
        if (sheets)
            for (const MaterialPlan& material : sheets->materials) placed = placed && material.notPlaced.empty();
        if (!placed) {
            AcceptResult->setText(QStringLiteral("Раскрой не принят: в нём не все заказы или детали."));
            return;
        }
        // Set before the call, so that a second click is turned away and an answer that comes at
        // once still finds the flag to clear.
        accepting_ = true;
        AcceptResult->setText(QStringLiteral("Раскрой принимается…"));
        ShowPlanning();
        // The answer may come after the tab is destroyed; the QPointer is null by then and the
        // answer is dropped.
        const QPointer<CuttingTab> tab(this);
        book_->acceptPlan(*plan, sheets, BookOrdersShown(), [tab](const QString& refusal) {
            if (tab) tab->AcceptanceDone(refusal);
        });
    });
}

// The store changed either way: the next plan is made from it as it is now.
void CuttingTab::AcceptanceDone(const QString& refusal) {
    RunGuarded(this, [this, &refusal] {
        accepting_ = false;
        AcceptResult->setText(refusal.isEmpty()
                                  ? QStringLiteral("Раскрой принят: заказы переведены в «В работе», склад остатков "
                                                   "обновлён.")
                                  : QStringLiteral("Раскрой не принят. %1").arg(refusal));
        if (UseStore->isChecked()) {
            // A plan made from the store's remnants is stale once the store has changed. A hidden
            // tab only counts the change and plans when it is shown again.
            ++generation_;
            if (isVisible()) Replan();
        }
        ShowPlanning();
        emit acceptanceEnded();
    });
}

// Works for a hidden tab too: it requests the plan if the current generation has none requested,
// then waits. finish() has to come before the diagram is read, because the result reaches the
// diagram through PlanReady.
std::vector<PagePainter> CuttingTab::pages(QSizeF area) {
    if (requested_ != generation_) Replan();
    planner_.finish();
    if (const auto& plan = Diagram->plan()) {
        const auto& sheets = Diagram->sheets();
        return PlanPages(&*plan, sheets ? &*sheets : nullptr, area, Diagram->failed());
    }
    return {[](QPainter& painter, const QRectF& page) {
        painter.save();
        DrawMessage(painter, BeginCanvas(painter, page), QStringLiteral("Раскрой не построен"), QString());
        painter.restore();
    }};
}

void CuttingTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    RunGuarded(this, [this] {
        // Showing the tab again without a change in between costs no new plan. The counters start
        // at 1 and 0, so the first showing does ask for one.
        if (requested_ != generation_) Replan();
    });
}

void CuttingTab::SettingsChange() {
    RunGuarded(this, [this] {
        // Saved at once, even when the tab is hidden. The tick of UseStore comes through here as
        // well but is not part of the saved settings.
        SaveCuttingSettings(FieldSettings());
        ++generation_;
        if (isVisible()) Replan();
    });
}

void CuttingTab::PlanReady(const OrderPlan& plan) {
    RunGuarded(this, [this, &plan] {
        // If request 7 is still running when a field changes, generation_ becomes 8 and the result
        // stamped 7 is dropped here; the diagram keeps what it had until 8 arrives.
        if (plan.generation != generation_) return ShowPlanning();  // the order or the fields changed since
        shown_ = generation_;
        if (plan.plan) Diagram->setPlan(*plan.plan, plan.sheets, plan.failed);
        else Diagram->setMessage(plan.message);
        ShowPlanning();
        emit planShown();
    });
}

void CuttingTab::Replan() {
    // Noted before the early return, so a tab without an order does not ask again until something
    // changes.
    requested_ = generation_;
    if (!order_ && together_.empty()) return ShowPlanning();
    OrderPlanRequest request{order_.value_or(IdentifiedOrder()), together_, FieldSettings(), generation_, materials_};
    if (book_ && UseStore->isChecked()) {
        try {
            // Read afresh for each request, so the plan starts from the store as it is at this
            // moment.
            book_->storeRemnants(request.barRemnants, request.sheetRemnants);
        } catch (const std::exception& error) {
            // A store that cannot be read does not stop the plan: the reason is shown and the
            // request still goes out.
            AcceptResult->setText(
                QStringLiteral("Склад остатков не прочитан: %1").arg(QString::fromUtf8(error.what())));
        }
    }
    planner_.request(request);
    ShowPlanning();
}

// Reverses what the constructor did with the stored settings: a stock field at 2900 gives nullopt,
// which is saved as 0 and shown as 2900 again on the next start. The bars' kerf and trim have no
// usual value, so their numbers are taken as they are, 0 included.
CuttingSettings CuttingTab::FieldSettings() const {
    CuttingSettings settings{ChosenValue(StockLength), Kerf->value(), Trim->value()};
    for (std::size_t fill = 0; fill < kFillCount; ++fill) {
        const SheetFields& fields = Sheets[fill];
        settings.sheets[fill] = {ChosenValue(fields.Length), ChosenValue(fields.Width), ChosenValue(fields.Kerf),
                                 ChosenValue(fields.Trim)};
    }
    return settings;
}
