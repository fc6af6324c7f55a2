#pragma once
// The "Раскрой" tab: the cutting plan of the current order, or of the orders selected in the book, with the stock
// length, kerf and trim it is made with, and below the bars the fill panels on their sheets, with the sheet size, kerf
// and trim of each fill. The plan is made only while the tab is shown, so following the inputs with the sketch in front
// costs nothing for it, and off the window's thread, so that the tab shows the plan when it is ready and never holds up
// typing in the main window. With the order book's window open, a plan may take the remnants of the book's store
// («Брать остатки со склада») and a plan of the book's orders may be recorded in the book («Принять план»), which
// runs off the window's thread too.

#include "calc/MaterialCatalogue.h"
#include "drawing/PdfPages.h"
#include "drawing/Sketch.h"
#include "ui/BackgroundPlanner.h"
#include "ui/CuttingSettings.h"

#include <QWidget>

#include <array>
#include <cstdint>

class BookDocument;
class DiagramView;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;

class CuttingTab : public QWidget {
    Q_OBJECT

public:
    explicit CuttingTab(QWidget* parent = nullptr);

    // The main window's order. While the tab holds the plan of the selected orders it is only kept, for when the
    // user asks for the current order's plan again.
    void setOrder(const IdentifiedOrder& order);
    // Plans these orders together until the user goes back to the current order.
    void planTogether(const std::vector<IdentifiedOrder>& orders);
    // The catalogue whose sheets, trims, kerfs and turn rules the panels' materials are cut by; the default
    // materials until one is set.
    void setMaterials(MaterialCatalogue materials);
    // The diagram's pages of the current order and settings for an area of that size, waiting for
    // their plan when it is not ready; one page with a message when there is no plan.
    std::vector<PagePainter> pages(QSizeF area);
    // A plan is being made; the diagram may still show an earlier one.
    bool planning() const { return planner_.busy(); }
    // The order book's window, whose store the plans may take and whose orders' plans may be accepted; null when
    // that window goes.
    void setBook(BookDocument* book);
    BookDocument* book() const { return book_; }

    QSpinBox* StockLength = nullptr;
    QSpinBox* Kerf = nullptr;
    QSpinBox* Trim = nullptr;
    // The sheet fields of one fill; the least value of each stands for the fill's usual one.
    struct SheetFields {
        QSpinBox* Length = nullptr;
        QSpinBox* Width = nullptr;
        QSpinBox* Kerf = nullptr;
        QSpinBox* Trim = nullptr;
    };
    std::array<SheetFields, kFillCount> Sheets;  // by fill, in the order of kFillChoices
    QLabel* PlanSource = nullptr;                // "Текущий заказ" or "Выбранные заказы: N"
    QLabel* PlanningLabel = nullptr;             // shown while planning
    QProgressBar* Progress = nullptr;            // shown while several orders are planned together
    QPushButton* CancelButton = nullptr;         // back to the main window's order
    QPushButton* CurrentOrderButton = nullptr;   // shown with the selected orders' plan: back to the current order
    DiagramView* Diagram = nullptr;
    QCheckBox* UseStore = nullptr;  // «Брать остатки со склада»: the book's store before new stock
    QPushButton* AcceptButton = nullptr;  // «Принять план» of the book's orders shown
    QLabel* AcceptResult = nullptr;       // what the last acceptance came to

signals:
    // The diagram shows the plan (or the message) of the current order and settings.
    void planShown();
    // An acceptance ended: AcceptResult says how.
    void acceptanceEnded();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SettingsChange();
    void PlanReady(const OrderPlan& plan);
    void Replan();
    void CurrentOrderClick();
    void ShowPlanning();
    void AcceptClick();
    void AcceptanceDone(const QString& refusal);
    std::vector<std::string> BookOrdersShown() const;
    CuttingSettings FieldSettings() const;

    std::optional<IdentifiedOrder> order_;
    std::vector<IdentifiedOrder> together_;  // orders planned together instead of order_
    MaterialCatalogue materials_;
    BackgroundPlanner planner_;
    std::uint64_t generation_ = 1;  // counts the changes of the order and the fields
    std::uint64_t requested_ = 0;   // the generation planned last
    std::uint64_t shown_ = 0;       // the generation the diagram shows
    BookDocument* book_ = nullptr;
    bool accepting_ = false;
};
