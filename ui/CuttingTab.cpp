#include "ui/CuttingTab.h"

#include "drawing/Canvas.h"
#include "drawing/CuttingDiagram.h"
#include "ui/CuttingSettings.h"
#include "ui/DiagramView.h"
#include "ui/Planner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A plan for the window is made while the user waits: the search stops early.
constexpr double kPlanSeconds = 1.0;

QSpinBox* LengthField(int maximum, int step) {
    auto* field = new QSpinBox;
    field->setRange(0, maximum);
    field->setSingleStep(step);
    field->setSuffix(QStringLiteral(" мм"));
    return field;
}

}  // namespace

CuttingTab::CuttingTab(QWidget* parent) : QWidget(parent) {
    StockLength = LengthField(12000, 100);
    StockLength->setSpecialValueText(QStringLiteral("обычная (6000 и 5400)"));
    Kerf = LengthField(20, 1);
    Trim = LengthField(200, 5);
    const CuttingSettings settings = LoadCuttingSettings();
    StockLength->setValue(int(settings.stockLength));
    Kerf->setValue(int(settings.kerf));
    Trim->setValue(int(settings.trim));

    auto* fields = new QHBoxLayout;
    const std::pair<const char*, QSpinBox*> labelled[] = {
        {"Длина хлыста:", StockLength}, {"Пропил:", Kerf}, {"Торец:", Trim}};
    for (const auto& [label, field] : labelled) {
        fields->addWidget(new QLabel(QString::fromUtf8(label)));
        fields->addWidget(field);
        fields->addSpacing(12);
    }
    fields->addStretch();

    Diagram = new DiagramView;
    auto* scroll = new QScrollArea;
    scroll->setWidget(Diagram);
    scroll->setWidgetResizable(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(scroll, 1);

    for (QSpinBox* field : {StockLength, Kerf, Trim})
        connect(field, &QSpinBox::valueChanged, this, &CuttingTab::SettingsChange);
}

void CuttingTab::setOrder(const SketchOrder& order) {
    order_ = order;
    planned_ = false;
    if (isVisible()) Replan();
}

std::vector<PagePainter> CuttingTab::pages(QSizeF area) const {
    if (const auto& plan = Diagram->plan()) return CuttingDiagramPages(*plan, area);
    return {[](QPainter& painter, const QRectF& page) {
        painter.save();
        DrawMessage(painter, BeginCanvas(painter, page), QStringLiteral("Раскрой не построен"), QString());
        painter.restore();
    }};
}

void CuttingTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!planned_) Replan();
}

void CuttingTab::SettingsChange() {
    StoreCuttingSettings({StockLength->value(), Kerf->value(), Trim->value()});
    planned_ = false;
    if (isVisible()) Replan();
}

void CuttingTab::Replan() {
    if (!order_) return;
    planned_ = true;
    OrderPieces pieces = PiecesOfOrder(order_->orderId.toStdString(), order_->order);
    if (!pieces.error.empty()) {
        Diagram->setMessage(QString::fromStdString(pieces.error));
        return;
    }
    PlanInput input;
    input.settings.kerf = Kerf->value();
    input.settings.trim = Trim->value();
    if (StockLength->value() > 0) input.stockForAll = {StockLength->value()};
    input.pieces = std::move(pieces.pieces);
    input.schlegelLength = pieces.schlegelLength;
    input.sealLength = pieces.sealLength;
    input.timeLimitSeconds = kPlanSeconds;
    try {
        Diagram->setPlan(MakePlanInModule(input));
    } catch (const PlannerMissing& error) {
        Diagram->setMessage(QString::fromStdString(error.what()));
    }
}
