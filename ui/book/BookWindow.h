#pragma once
// The companion window «Книга заказов — Korvena»: the orders of the book, found by a search and a
// status filter; an order opened into the main window and the main window's order saved back; the
// statuses, the bin and the export of the selected orders. The order opened is kept as a document:
// marked when the main window changes it, saved over only once the user agreed, asked about before
// the user leaves it, and every saved version can be put back from its history. When the book
// cannot be opened the window says why and offers to try again, and the main window goes on
// calculating.

#include "orders/book/BookOrder.h"
#include "ui/BookDocument.h"
#include "ui/book/OpenedOrder.h"
#include "ui/book/OrdersExport.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class BookHost;
class NewOrderDialog;
class OrderHistoryDialog;
class PaymentDialog;
class QDateEdit;
class OrderBook;
class OrderListModel;
class QComboBox;
class QLabel;
class QLayout;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTableView;
class QTimer;

class PlanAcceptor;

class BookWindow : public QWidget, public BookDocument {
    Q_OBJECT

public:
    BookWindow(BookHost& host, QWidget& mainWindow);
    ~BookWindow() override;

    // Opens the book the database field names (or the default one); on failure the window shows why.
    void connectBook();
    // The book once open; null while it cannot be opened.
    OrderBook* book() const { return book_.get(); }
    OrderListModel* list() const { return model_; }
    // The order opened into the main window, as the book held it then.
    const std::optional<BookOrder>& opened() const { return opened_.order(); }

    void inputsChanged() override;
    bool leaveOrder() override;
    void storeRemnants(std::vector<BarRemnant>& bars, std::vector<SheetRemnant>& sheets) override;
    void acceptPlan(const BarPlan& bars, const std::optional<SheetPlan>& sheets, const std::vector<std::string>& orders,
                    std::function<void(const QString&)> done) override;
    WorkOrderHeading headingOf(const std::string& number) override;

    // Writes the selected orders, as an order file unless told otherwise. Throws FileWriteError or
    // BookError.
    void exportSelected(const QString& path, ExportForm form = ExportForm::OrderFile);
    // Shows an order in the main window and remembers it as the one open. Throws BookError.
    void openOrder(const QString& number);
    // Selects the rows of these orders among those the list shows.
    void selectOrders(const QStringList& numbers);

    QLineEdit* Database = nullptr;
    QPushButton* ConnectButton = nullptr;
    QLineEdit* Search = nullptr;
    QComboBox* StatusFilter = nullptr;
    QComboBox* MoneyFilter = nullptr;  // all, «не оплачены», «просрочены»
    QComboBox* DateKind = nullptr;     // which date the range filters by: none, entered, due, installed
    QDateEdit* DateFrom = nullptr;
    QDateEdit* DateTo = nullptr;
    QPushButton* BinButton = nullptr;  // checked: the list shows the bin
    QTableView* Orders = nullptr;
    QLabel* OpenedLabel = nullptr;
    QLabel* Problem = nullptr;
    QLabel* NewBookNotice = nullptr;  // shown when opening the book made it
    QPushButton* RetryButton = nullptr;
    QPushButton* NewButton = nullptr;
    QPushButton* OpenButton = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* SaveNewButton = nullptr;
    QPushButton* CustomerButton = nullptr;  // corrects the customer's fields of an order
    QPushButton* HistoryButton = nullptr;
    QPushButton* PayButton = nullptr;     // «Оплата…»
    QPushButton* StatusButton = nullptr;  // its menu holds the statuses
    QPushButton* DeleteButton = nullptr;
    QPushButton* RestoreButton = nullptr;
    QPushButton* EmptyBinButton = nullptr;
    QPushButton* ExportButton = nullptr;
    QPushButton* PlanButton = nullptr;
    QPushButton* DocumentsButton = nullptr;  // the workshop's papers of the selected orders
    NewOrderDialog* NewOrder = nullptr;      // while it is open
    NewOrderDialog* CustomerEdit = nullptr;  // while it is open
    OrderHistoryDialog* History = nullptr;   // while it is open
    PaymentDialog* PaymentEntry = nullptr;   // while it is open
    QTimer* OtherChangesCheck = nullptr;     // runs while the window is shown

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QLayout* MakeFilterRow();
    QLayout* MakeButtonRow();
    void BindEvents();
    void FilterChange();
    void ConnectClick();
    void NewClick();
    void OpenClick();
    void SaveClick();
    void SaveNewClick();
    void HistoryClick();
    void PayClick();
    void SortChange(int column);
    QLayout* MakeDateFilterRow();
    void TakeDateFilter(OrderFilter& filter) const;
    void RestoreVersion(const QString& number, const OrderVersion& version);
    bool LeaveOpened();
    bool SaveOver();
    void StatusChosen(OrderStatus status);
    void CustomerClick();
    void StoreCustomer(BookOrder& order);
    void TellPriceChange(const QString& number, const PriceChange& change);
    void DeleteClick();
    void RestoreClick();
    void EmptyBinClick();
    void ExportClick();
    void PlanClick();
    void DocumentsClick();
    void SelectKept(const QModelIndex& parent, int first, int last);
    void FitColumns(const QModelIndex& parent, int first);
    void RestoreColumns(const QByteArray& columns);
    void ColumnResized(int column);
    void RunOnBook(const std::function<void()>& action);
    void ShowProblem(const QString& russianMessage);
    void ShowOpened();
    void ShowChangedMark();
    void ShowPaymentsOfOpened();
    void EnableCommands();
    void OfferReload(const QString& russianMessage);
    void StoreNew(BookOrder& order);
    OrderBook& OpenBook();
    QStringList SelectedNumbers() const;
    QString ChosenNumber() const;
    QList<BookOrder> SelectedOrders() const;
    void SaveSettings();

    BookHost& host_;
    QWidget& mainWindow_;
    std::unique_ptr<OrderBook> book_;
    PlanAcceptor* acceptor_ = nullptr;
    OrderListModel* model_ = nullptr;
    OpenedOrder opened_;
    QStringList keptSelection_;   // the numbers selected before the list was reloaded
    bool columnsByHand_ = false;  // the user has sized a column: the list no longer fits them
    bool fittingColumns_ = false;
};
