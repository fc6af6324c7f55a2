#pragma once
// The "Раскрой" tab: the cutting plan of the current order with the stock length, kerf and trim
// it is made with. The plan is made only while the tab is shown, so following the inputs with
// the sketch in front costs nothing for it.

#include "drawing/PdfPages.h"
#include "drawing/Sketch.h"

#include <QWidget>

class DiagramView;
class QSpinBox;

class CuttingTab : public QWidget {
    Q_OBJECT

public:
    explicit CuttingTab(QWidget* parent = nullptr);

    void setOrder(const SketchOrder& order);
    // The diagram's pages for an area of that size; one page with a message when there is no plan.
    std::vector<PagePainter> pages(QSizeF area) const;

    QSpinBox* StockLength = nullptr;
    QSpinBox* Kerf = nullptr;
    QSpinBox* Trim = nullptr;
    DiagramView* Diagram = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SettingsChange();
    void Replan();

    std::optional<SketchOrder> order_;
    bool planned_ = false;  // the diagram shows the plan of order_ with the fields' settings
};
