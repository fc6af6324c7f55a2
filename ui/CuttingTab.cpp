#include "ui/CuttingTab.h"

#include "drawing/Canvas.h"
#include "drawing/PlanPages.h"
#include "platform/qt/ErrorBox.h"
#include "ui/CuttingSettings.h"
#include "ui/DiagramView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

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
constexpr int kUsualSheetSide = int(kLeastSheetSide) - 10;

// A field whose least value stands for the fill's usual setting.
QSpinBox* UsualOrField(int usual, int maximum, int step, std::int64_t value) {
    QSpinBox* field = LengthField(usual, maximum, step);
    field->setSpecialValueText(QStringLiteral("обычно"));
    field->setValue(value > usual ? int(value) : usual);
    return field;
}

// The field's value, or `usual` at its least value.
std::int64_t ValueOr(const QSpinBox* field, std::int64_t usual) {
    return field->value() == field->minimum() ? usual : field->value();
}

}  // namespace

CuttingTab::CuttingTab(QWidget* parent) : QWidget(parent) {
    StockLength = LengthField(kUsualStock, int(kGreatestStockLength), 100);
    StockLength->setSpecialValueText(QStringLiteral("обычная (6000 и 5400)"));
    Kerf = LengthField(0, 20, 1);
    Trim = LengthField(0, 200, 5);
    const CuttingSettings settings = LoadCuttingSettings();
    StockLength->setValue(settings.stockLength > 0 ? int(settings.stockLength) : kUsualStock);
    Kerf->setValue(int(settings.kerf));
    Trim->setValue(int(settings.trim));
    SheetLength = UsualOrField(kUsualSheetSide, int(kGreatestSheetSide), 10, settings.sheetLength);
    SheetWidth = UsualOrField(kUsualSheetSide, int(kGreatestSheetSide), 10, settings.sheetWidth);
    SheetKerf = UsualOrField(-1, 20, 1, settings.sheetKerf);
    SheetTrim = UsualOrField(-1, 100, 5, settings.sheetTrim);
    PlanningLabel = new QLabel(QStringLiteral("Идёт расчёт раскроя…"));
    PlanningLabel->hide();
    // The optimiser does not say how far it is: the bar only shows that it works.
    Progress = new QProgressBar;
    Progress->setRange(0, 0);
    Progress->setMaximumWidth(160);
    CancelButton = new QPushButton(QStringLiteral("Отмена"));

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
    auto* sheetFields = new QHBoxLayout;
    const std::pair<const char*, QSpinBox*> sheetLabelled[] = {
        {"Лист:", SheetLength}, {"×", SheetWidth}, {"Пропил листа:", SheetKerf}, {"Кромка:", SheetTrim}};
    for (const auto& [label, field] : sheetLabelled) {
        sheetFields->addWidget(new QLabel(QString::fromUtf8(label)));
        sheetFields->addWidget(field);
        sheetFields->addSpacing(12);
    }
    sheetFields->addStretch();
    fields->addWidget(Progress);
    fields->addWidget(CancelButton);

    Diagram = new DiagramView;
    auto* scroll = new QScrollArea;
    scroll->setWidget(Diagram);
    scroll->setWidgetResizable(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(sheetFields);
    layout->addWidget(scroll, 1);

    for (QSpinBox* field : {StockLength, Kerf, Trim, SheetLength, SheetWidth, SheetKerf, SheetTrim})
        connect(field, &QSpinBox::valueChanged, this, &CuttingTab::SettingsChange);
    connect(&planner_, &BackgroundPlanner::planned, this, &CuttingTab::PlanReady);
    connect(CancelButton, &QPushButton::clicked, this, &CuttingTab::CancelClick);
    ShowPlanning();
}

void CuttingTab::setOrder(const SketchOrder& order) {
    order_ = order;
    together_.clear();
    ++generation_;
    if (isVisible()) Replan();
}

void CuttingTab::planTogether(const std::vector<SketchOrder>& orders) {
    together_ = orders;
    ++generation_;
    if (isVisible()) Replan();
}

// The plan being made runs to its end on its thread, but its result is never shown.
void CuttingTab::CancelClick() {
    RunGuarded(this, [this] {
        together_.clear();
        ++generation_;
        Replan();
    });
}

void CuttingTab::ShowPlanning() {
    const bool planningTogether = !together_.empty() && shown_ != generation_;
    PlanningLabel->setVisible(planner_.busy());
    Progress->setVisible(planningTogether);
    CancelButton->setVisible(planningTogether);
}

std::vector<PagePainter> CuttingTab::pages(QSizeF area) {
    if (requested_ != generation_) Replan();
    planner_.finish();
    if (const auto& plan = Diagram->plan()) {
        const auto& sheets = Diagram->sheets();
        return PlanPages(&*plan, sheets ? &*sheets : nullptr, area);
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
        if (requested_ != generation_) Replan();
    });
}

void CuttingTab::SettingsChange() {
    RunGuarded(this, [this] {
        StoreCuttingSettings(FieldSettings());
        ++generation_;
        if (isVisible()) Replan();
    });
}

void CuttingTab::PlanReady(const OrderPlan& plan) {
    RunGuarded(this, [this, &plan] {
        if (plan.generation != generation_) return ShowPlanning();  // the order or the fields changed since
        shown_ = generation_;
        ShowPlanning();
        if (plan.plan) Diagram->setPlan(*plan.plan, plan.sheets);
        else Diagram->setMessage(plan.message);
        emit planShown();
    });
}

void CuttingTab::Replan() {
    requested_ = generation_;
    if (!order_ && together_.empty()) return ShowPlanning();
    planner_.request({order_.value_or(SketchOrder()), together_, FieldSettings(), generation_});
    ShowPlanning();
}

CuttingSettings CuttingTab::FieldSettings() const {
    const int stock = StockLength->value();
    return {stock == kUsualStock ? 0 : stock, Kerf->value(),          Trim->value(),         ValueOr(SheetLength, 0),
            ValueOr(SheetWidth, 0),           ValueOr(SheetKerf, -1), ValueOr(SheetTrim, -1)};
}
