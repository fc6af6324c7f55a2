#pragma once
// The "Раскрой" tab: the cutting plan of the current order with the stock length, kerf and trim
// it is made with, and below the bars the fill panels on their sheets, with the sheet size, kerf and trim. The plan is
// made only while the tab is shown, so following the inputs with the sketch in front costs nothing for it, and off the
// window's thread, so that the tab shows the plan when it is ready and never holds up typing in the main window.

#include "drawing/PdfPages.h"
#include "drawing/Sketch.h"
#include "ui/BackgroundPlanner.h"

#include <QWidget>

#include <cstdint>

class DiagramView;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;

class CuttingTab : public QWidget {
    Q_OBJECT

public:
    explicit CuttingTab(QWidget* parent = nullptr);

    // The main window's order; it ends a plan of several orders.
    void setOrder(const SketchOrder& order);
    // Plans these orders together until the main window's order changes or the plan is cancelled.
    void planTogether(const std::vector<SketchOrder>& orders);
    // The diagram's pages of the current order and settings for an area of that size, waiting for
    // their plan when it is not ready; one page with a message when there is no plan.
    std::vector<PagePainter> pages(QSizeF area);
    // A plan is being made; the diagram may still show an earlier one.
    bool planning() const { return planner_.busy(); }

    QSpinBox* StockLength = nullptr;
    QSpinBox* Kerf = nullptr;
    QSpinBox* Trim = nullptr;
    QSpinBox* SheetLength = nullptr;  // the least value of the four sheet fields: the fill's usual one
    QSpinBox* SheetWidth = nullptr;
    QSpinBox* SheetKerf = nullptr;
    QSpinBox* SheetTrim = nullptr;
    QLabel* PlanningLabel = nullptr;      // shown while planning
    QProgressBar* Progress = nullptr;     // shown while several orders are planned together
    QPushButton* CancelButton = nullptr;  // back to the main window's order
    DiagramView* Diagram = nullptr;

signals:
    // The diagram shows the plan (or the message) of the current order and settings.
    void planShown();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SettingsChange();
    void PlanReady(const OrderPlan& plan);
    void Replan();
    void CancelClick();
    void ShowPlanning();
    CuttingSettings FieldSettings() const;

    std::optional<SketchOrder> order_;
    std::vector<SketchOrder> together_;  // orders planned together instead of order_
    BackgroundPlanner planner_;
    std::uint64_t generation_ = 1;  // counts the changes of the order and the fields
    std::uint64_t requested_ = 0;   // the generation planned last
    std::uint64_t shown_ = 0;       // the generation the diagram shows
};
