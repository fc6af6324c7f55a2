/*
 * Shows the order book as a filtered, sorted list and moves orders between it and the main window
 * through host_. connectBook() opens the book and puts a list model over it; the filters go to
 * that model, and the commands report the book's refusals through RunOnBook(). opened_ keeps track
 * of the book's order that the main window holds: New, Open and restoring a version ask
 * LeaveOpened() first, and ShowOpened() has to follow a change of opened_, so that the quote page,
 * the label and the buttons agree with it. The model reads book_ and has to be deleted before it.
 */
#include "ui/book/BookWindow.h"

#include "calc/OrderChoices.h"
#include "orders/book/BookError.h"
#include "orders/book/BookLocation.h"
#include "orders/book/OrderBook.h"
#include "orders/book/OrderListModel.h"
#include "orders/book/PlanAcceptance.h"
#include "orders/book/RemnantStore.h"
#include "platform/qt/ErrorBox.h"
#include "quote/Money.h"
#include "ui/BookHost.h"
#include "ui/book/BookOrderHeading.h"
#include "ui/book/BookWindowSettings.h"
#include "ui/book/NewOrderDialog.h"
#include "ui/book/OrderHistoryDialog.h"
#include "ui/book/OrdersExport.h"
#include "ui/book/PaymentDialog.h"
#include "ui/book/PlanAcceptor.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// How often the window looks whether another program changed a SQLite book.
constexpr int kOtherChangesCheckMs = 1000;

// The button has no parent yet; the window becomes its owner once the row holding it is added to
// the window's layout.
QPushButton* Button(const char* caption) {
    return new QPushButton(QString::fromUtf8(caption));
}

}  // namespace

BookWindow::BookWindow(BookHost& host, QWidget& mainWindow)
    : QWidget(nullptr, Qt::Window), host_(host), mainWindow_(mainWindow) {
    setWindowTitle(QStringLiteral("Книга заказов — Korvena"));
    resize(960, 560);

    Orders = new QTableView;
    // SelectedNumbers() relies on this: selectedRows() returns only rows selected across their
    // whole width.
    Orders->setSelectionBehavior(QAbstractItemView::SelectRows);
    Orders->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Orders->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Orders->verticalHeader()->hide();
    Orders->horizontalHeader()->setStretchLastSection(true);
    OpenedLabel = new QLabel;
    Problem = new QLabel;
    Problem->setWordWrap(true);
    Problem->setStyleSheet(QStringLiteral("color: #b00020"));
    RetryButton = Button("Повторить");
    NewBookNotice = new QLabel;
    NewBookNotice->setWordWrap(true);
    NewBookNotice->hide();
    auto* problemRow = new QHBoxLayout;
    problemRow->addWidget(Problem, 1);
    problemRow->addWidget(RetryButton);

    // Beside the order opened rather than in the row of buttons, which is as wide as the window may be.
    DocumentsButton = Button("Печать документов…");
    auto* openedRow = new QHBoxLayout;
    openedRow->addWidget(OpenedLabel, 1);
    openedRow->addWidget(DocumentsButton);

    auto* layout = new QVBoxLayout(this);
    // These calls also create the widgets of their rows, so they have to come before Database is
    // filled in and before BindEvents() connects anything.
    layout->addLayout(MakeFilterRow());
    layout->addLayout(MakeDateFilterRow());
    layout->addWidget(Orders, 1);
    layout->addLayout(openedRow);
    layout->addWidget(NewBookNotice);
    layout->addLayout(problemRow);
    layout->addLayout(MakeButtonRow());

    const BookWindowSettings settings = LoadBookWindowSettings();
    if (!settings.geometry.isEmpty()) restoreGeometry(settings.geometry);
    Database->setText(settings.database);
    OtherChangesCheck = new QTimer(this);
    OtherChangesCheck->setInterval(kOtherChangesCheckMs);
    BindEvents();
    // Lets eventFilter() hold back the main window's closing while the opened order has unsaved
    // changes.
    mainWindow_.installEventFilter(this);
    host_.attach(this);
    // Sets the label and the buttons, and tells the main window that no order of the book is
    // opened, before the book itself is tried.
    ShowOpened();
    connect(Orders->horizontalHeader(), &QHeaderView::sectionResized, this, &BookWindow::ColumnResized);
    connectBook();
    // The saved widths belong to the columns a model gives the header, so they wait until
    // connectBook() has made one.
    if (model_ && !settings.columns.isEmpty()) RestoreColumns(settings.columns);
}

BookWindow::~BookWindow() {
    // The host lets go of the window first, before the list and the book are taken down.
    host_.attach(nullptr);
    // The list reads the book: it goes first.
    Orders->setModel(nullptr);
    // Deleted by hand, since the window's child objects would otherwise go only after its members,
    // and book_ is one of those.
    delete model_;
}

QLayout* BookWindow::MakeFilterRow() {
    Search = new QLineEdit;
    Search->setPlaceholderText(QStringLiteral("Номер, заказчик или телефон"));
    Search->setClearButtonEnabled(true);
    StatusFilter = new QComboBox;
    StatusFilter->addItem(QStringLiteral("Все статусы"));
    StatusFilter->addItems(StatusNames());
    BinButton = Button("Корзина");
    BinButton->setCheckable(true);
    Database = new QLineEdit;
    Database->setPlaceholderText(QStringLiteral("Книга на этом компьютере"));
    Database->setToolTip(
        QStringLiteral("Строка подключения PostgreSQL или имя службы. Пароль здесь не "
                       "хранится: его хранит файл ~/.pgpass."));
    ConnectButton = Button("Подключить");

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Поиск:")));
    row->addWidget(Search, 2);
    row->addWidget(StatusFilter);
    row->addWidget(BinButton);
    row->addSpacing(16);
    row->addWidget(new QLabel(QStringLiteral("База:")));
    row->addWidget(Database, 1);
    row->addWidget(ConnectButton);
    return row;
}

QLayout* BookWindow::MakeDateFilterRow() {
    MoneyFilter = new QComboBox;
    // FilterChange() reads these entries by their place: 1 is the unpaid orders, 2 the overdue
    // ones. Moving an entry means changing the numbers there.
    MoneyFilter->addItems({QStringLiteral("Все заказы"), QStringLiteral("Не оплачены"), QStringLiteral("Просрочены")});
    DateKind = new QComboBox;
    // TakeDateFilter() reads these by place too, from 1 for the order's date to 3 for the
    // installation; 0 leaves the dates out of the filter.
    DateKind->addItems({QStringLiteral("Любые даты"), QStringLiteral("Дата заказа"), QStringLiteral("Срок"),
                        QStringLiteral("Монтаж")});
    // The first day of the current month: on the 17th, -17 + 1 goes back 16 days.
    DateFrom = new QDateEdit(QDate::currentDate().addDays(-QDate::currentDate().day() + 1));
    DateTo = new QDateEdit(QDate::currentDate());
    for (QDateEdit* edit : {DateFrom, DateTo}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        // Matches the first entry of DateKind; choosing a kind of date enables both fields.
        edit->setEnabled(false);
    }
    auto* row = new QHBoxLayout;
    row->addWidget(MoneyFilter);
    row->addSpacing(16);
    row->addWidget(DateKind);
    row->addWidget(new QLabel(QStringLiteral("с")));
    row->addWidget(DateFrom);
    row->addWidget(new QLabel(QStringLiteral("по")));
    row->addWidget(DateTo);
    row->addStretch();
    // Beside the filters of money: the row of buttons has no room left.
    PayButton = Button("Оплата…");
    row->addWidget(PayButton);
    return row;
}

QLayout* BookWindow::MakeButtonRow() {
    NewButton = Button("Новый заказ");
    OpenButton = Button("Открыть");
    SaveButton = Button("Сохранить");
    SaveNewButton = Button("Сохранить как новый…");
    CustomerButton = Button("Заказчик…");
    HistoryButton = Button("История…");
    StatusButton = Button("Статус");
    auto* statuses = new QMenu(StatusButton);
    // Counts on the statuses being numbered from 0 without gaps. The lambda takes `status` by
    // value, because the loop is long over when an entry is chosen.
    for (int status = 0; status < kOrderStatusCount; ++status)
        connect(statuses->addAction(StatusName(OrderStatus(status))), &QAction::triggered, this,
                [this, status] { StatusChosen(OrderStatus(status)); });
    StatusButton->setMenu(statuses);
    DeleteButton = Button("Удалить");
    RestoreButton = Button("Восстановить");
    EmptyBinButton = Button("Очистить корзину");
    ExportButton = Button("Экспорт…");
    PlanButton = Button("Раскрой выбранных");

    auto* row = new QHBoxLayout;
    for (QPushButton* button : {NewButton, OpenButton, SaveButton, SaveNewButton, CustomerButton, HistoryButton,
                                StatusButton, DeleteButton, RestoreButton, EmptyBinButton})
        row->addWidget(button);
    row->addStretch();
    row->addWidget(PlanButton);
    row->addWidget(ExportButton);
    return row;
}

void BookWindow::BindEvents() {
    connect(Search, &QLineEdit::textChanged, this, &BookWindow::FilterChange);
    connect(StatusFilter, &QComboBox::currentIndexChanged, this, &BookWindow::FilterChange);
    connect(BinButton, &QPushButton::toggled, this, &BookWindow::FilterChange);
    connect(MoneyFilter, &QComboBox::currentIndexChanged, this, &BookWindow::FilterChange);
    connect(DateKind, &QComboBox::currentIndexChanged, this, [this](int kind) {
        // The dates take part in the filter only with a kind chosen, so they are greyed out at
        // index 0.
        DateFrom->setEnabled(kind > 0);
        DateTo->setEnabled(kind > 0);
        FilterChange();
    });
    connect(DateFrom, &QDateEdit::dateChanged, this, &BookWindow::FilterChange);
    connect(DateTo, &QDateEdit::dateChanged, this, &BookWindow::FilterChange);
    connect(PayButton, &QPushButton::clicked, this, &BookWindow::PayClick);
    connect(Orders->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, &BookWindow::SortChange);
    connect(ConnectButton, &QPushButton::clicked, this, &BookWindow::ConnectClick);
    connect(Database, &QLineEdit::returnPressed, this, &BookWindow::ConnectClick);
    connect(RetryButton, &QPushButton::clicked, this, &BookWindow::ConnectClick);
    connect(Orders, &QTableView::doubleClicked, this, &BookWindow::OpenClick);
    connect(NewButton, &QPushButton::clicked, this, &BookWindow::NewClick);
    connect(OpenButton, &QPushButton::clicked, this, &BookWindow::OpenClick);
    connect(HistoryButton, &QPushButton::clicked, this, &BookWindow::HistoryClick);
    connect(SaveButton, &QPushButton::clicked, this, &BookWindow::SaveClick);
    connect(SaveNewButton, &QPushButton::clicked, this, &BookWindow::SaveNewClick);
    connect(CustomerButton, &QPushButton::clicked, this, &BookWindow::CustomerClick);
    connect(DeleteButton, &QPushButton::clicked, this, &BookWindow::DeleteClick);
    connect(RestoreButton, &QPushButton::clicked, this, &BookWindow::RestoreClick);
    connect(EmptyBinButton, &QPushButton::clicked, this, &BookWindow::EmptyBinClick);
    connect(ExportButton, &QPushButton::clicked, this, &BookWindow::ExportClick);
    connect(PlanButton, &QPushButton::clicked, this, &BookWindow::PlanClick);
    connect(DocumentsButton, &QPushButton::clicked, this, &BookWindow::DocumentsClick);
    connect(OtherChangesCheck, &QTimer::timeout, this, [this] {
        // A failed connectBook() leaves book_ empty while the timer goes on ticking.
        if (book_) book_->checkForOtherChanges();
    });
}

// Closes the present book and opens the one named in Database, with a new list over it. On a
// BookError it does not throw: it leaves both model_ and book_ empty and the reason in Problem.
// OpenBook() and the checks of model_ elsewhere depend on that.
void BookWindow::connectBook() {
    // The columns as the user left them, kept over the new list; none before the first list.
    const QByteArray columns = model_ && columnsByHand_ ? Orders->horizontalHeader()->saveState() : QByteArray();
    // Taken down from the outside in: the view lets go of the model, the model is deleted, and
    // only then is the book it reads closed.
    Orders->setModel(nullptr);
    delete model_;
    model_ = nullptr;
    book_.reset();
    NewBookNotice->hide();
    try {
        const QString database = Database->text().trimmed();
        book_ = std::make_unique<OrderBook>(database.isEmpty() ? ChosenBookLocation() : BookLocationFrom(database));
    } catch (const BookError& error) {
        ShowProblem(error.russian());
        EnableCommands();
        return;
    }
    Problem->hide();
    RetryButton->hide();
    NewBookNotice->setText(QStringLiteral("Создана новая книга заказов %1.").arg(book_->location().shownConnection));
    NewBookNotice->setVisible(book_->created());
    // Connecting again to the same book keeps the order opened. With another book the link is
    // dropped, since its number means nothing there; the main window's inputs are not touched
    // here.
    if (opened_.isOpen() && book_->location().shownConnection != opened_.book()) {
        opened_.leave();
        ShowOpened();
    }
    model_ = new OrderListModel(book_.get(), this);
    model_->setMaterials(host_.materials());
    connect(model_, &OrderListModel::failed, this, &BookWindow::ShowProblem);
    // The numbers have to be noted before the reset takes the rows away; SelectKept() selects them
    // again as the new rows come in.
    connect(model_, &OrderListModel::modelAboutToBeReset, this, [this] { keptSelection_ = SelectedNumbers(); });
    connect(model_, &OrderListModel::rowsInserted, this, &BookWindow::SelectKept);
    // The view sizes its columns while it takes the model; the flag keeps ColumnResized() from
    // recording that as the user's doing.
    fittingColumns_ = true;
    Orders->setModel(model_);
    fittingColumns_ = false;
    // Newest first, as the list comes, until a header is clicked.
    Orders->horizontalHeader()->setSortIndicator(OrderListModel::Date, Qt::DescendingOrder);
    // Turning sorting on sorts at once by the header's indicator, so the indicator has to be set
    // before this.
    Orders->setSortingEnabled(true);
    // After the view's own handler, so that the view knows the rows it sizes the columns by.
    connect(model_, &OrderListModel::rowsInserted, this, &BookWindow::FitColumns);
    if (!columns.isEmpty()) RestoreColumns(columns);
    // setModel() gave the view a new selection model, so this connection is made again for each
    // new list, and only after setModel().
    connect(Orders->selectionModel(), &QItemSelectionModel::selectionChanged, this, &BookWindow::EnableCommands);
    // The new model starts without the filters, so it is given what the fields show now.
    FilterChange();
}

void BookWindow::FilterChange() {
    if (model_) {
        OrderFilter filter;
        filter.search = Search->text().trimmed();
        // Index 0 is «Все статусы», so the statuses begin at 1: index 1 stands for OrderStatus(0).
        if (StatusFilter->currentIndex() > 0) filter.statuses = {OrderStatus(StatusFilter->currentIndex() - 1)};
        filter.inBin = BinButton->isChecked();
        filter.unpaid = MoneyFilter->currentIndex() == 1;
        if (MoneyFilter->currentIndex() == 2) filter.overdueOn = QDate::currentDate();
        TakeDateFilter(filter);
        // The sort is chosen on the header and not in the filter fields; without this line, typing
        // in the search would lose it.
        filter.sort = model_->filter().sort;
        model_->setFilter(filter);
    }
    EnableCommands();
}

// Each kind of date fills a pair of limits of its own, and the other pairs stay as OrderFilter
// constructs them, so a list is limited by one kind of date at a time.
void BookWindow::TakeDateFilter(OrderFilter& filter) const {
    const QDate from = DateFrom->date(), to = DateTo->date();
    switch (DateKind->currentIndex()) {
    case 1: filter.from = from, filter.to = to; break;
    case 2: filter.dueFrom = from, filter.dueTo = to; break;
    case 3: filter.installFrom = from, filter.installTo = to; break;
    default: break;
    }
}

// A column that sorts nothing gives the header back its sort.
void BookWindow::SortChange(int column) {
    // Setting the indicator below raises the same signal again, now for the column the model is
    // sorted by, and that second call ends here.
    if (!model_ || OrderListModel::sortable(column)) return;
    Orders->horizontalHeader()->setSortIndicator(model_->sortColumn(), model_->sortOrder());
}

// The selected order's payments, or the opened one's: a new one or a cancelled one.
void BookWindow::PayClick() {
    RunOnBook([this] {
        // One payment dialog at a time: another click brings the open one forward.
        if (PaymentEntry) return PaymentEntry->raise();
        const QString number = ChosenNumber();
        if (number.isEmpty()) return;
        PaymentDialogBook book;
        // The dialog stays open after this method returns, so the callbacks keep the number by
        // value and ask OpenBook() at each call instead of holding a reference to a book that may
        // be replaced meanwhile.
        book.order = [this, number] { return OpenBook().order(number); };
        book.payments = [this, number] { return OpenBook().payments(number); };
        book.pay = [this, number](Payment& payment) {
            OpenBook().pay(number, payment);
            ShowPaymentsOfOpened();
        };
        book.cancel = [this](qint64 id) {
            OpenBook().cancelPayment(id);
            // Sent again even when the order paid is not the opened one: the method reads the
            // opened order's payments by itself.
            ShowPaymentsOfOpened();
        };
        PaymentEntry = new PaymentDialog(this, std::move(book));
        PaymentEntry->setAttribute(Qt::WA_DeleteOnClose);
        // The dialog deletes itself on closing. Without this reset the check above would use a
        // pointer to a deleted dialog, and no new one could be opened.
        connect(PaymentEntry, &QObject::destroyed, this, [this] { PaymentEntry = nullptr; });
        PaymentEntry->open();
    });
}

void BookWindow::ConnectClick() {
    RunGuarded(this, [this] {
        connectBook();
        // Also reached when the book could not be opened, because connectBook() shows that problem
        // instead of throwing, so the connection the user typed is remembered then as well.
        SaveSettings();
    });
}

void BookWindow::NewClick() {
    RunOnBook([this] {
        // The default inputs replace what the main window shows only after the opened order was
        // saved, given up or found unchanged.
        if (LeaveOpened()) host_.showInputs(DefaultOrderInputs());
    });
}

void BookWindow::OpenClick() {
    RunOnBook([this] {
        const QStringList numbers = SelectedNumbers();
        // With several rows selected the first is opened. The selection is checked before
        // LeaveOpened(), so that nobody is asked about changes when there is nothing to open.
        if (!numbers.isEmpty() && LeaveOpened()) openOrder(numbers.first());
    });
}

void BookWindow::openOrder(const QString& number) {
    OrderBook& book = OpenBook();
    // Read before the main window is touched: if the book refuses, the exception leaves the inputs
    // and opened_ as they were.
    const BookOrder order = book.order(number);
    host_.showInputs(order.inputs);
    // Has to come after showInputs(): currentInputs() is then the order as the main window gives
    // it back, and opened_ is handed both that and the order as the book holds it.
    opened_.open(order, host_.currentInputs(), book.location().shownConnection);
    ShowOpened();
}

namespace {

enum class SaveChoice { Over, AsNew, Cancel };

// Changed figures go over the opened order only when the user says so.
SaveChoice AskSaveOverOrAsNew(QWidget* parent, const BookOrder& order) {
    QMessageBox box(QMessageBox::Question, parent->windowTitle(),
                    QStringLiteral("Заказ в главном окне изменён. Сохранить его поверх заказа %1 — %2 "
                                   "или как новый заказ?")
                        .arg(order.number, order.customer),
                    QMessageBox::NoButton, parent);
    QPushButton* over = box.addButton(QStringLiteral("Сохранить поверх %1").arg(order.number), QMessageBox::AcceptRole);
    QPushButton* asNew = box.addButton(QStringLiteral("Сохранить как новый…"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.exec();
    if (box.clickedButton() == over) return SaveChoice::Over;
    // Whatever is neither of the two save buttons counts as Cancel, closing the box included, so
    // nothing is stored without a clear answer.
    return box.clickedButton() == asNew ? SaveChoice::AsNew : SaveChoice::Cancel;
}

enum class LeaveChoice { Save, Discard, Cancel };

// The title is passed in because the parent may be the main window, whose own title would not
// speak of the book.
LeaveChoice AskToSaveChanges(QWidget* parent, const QString& title, const BookOrder& order) {
    QMessageBox box(QMessageBox::Question, title,
                    QStringLiteral("Заказ %1 — %2 изменён в главном окне. Сохранить изменения в книге?")
                        .arg(order.number, order.customer),
                    QMessageBox::NoButton, parent);
    QPushButton* save = box.addButton(QStringLiteral("Сохранить"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("Не сохранять"), QMessageBox::DestructiveRole);
    box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.exec();
    if (box.clickedButton() == save) return LeaveChoice::Save;
    return box.clickedButton() == discard ? LeaveChoice::Discard : LeaveChoice::Cancel;
}

}  // namespace

// Over the order opened when there is one, once the user agreed to it; a new order otherwise.
void BookWindow::SaveClick() {
    if (!opened_.isOpen()) return SaveNewClick();
    RunOnBook([this] {
        if (opened_.asksBeforeSaving(host_.currentInputs())) {
            const SaveChoice choice = AskSaveOverOrAsNew(this, *opened_.order());
            if (choice == SaveChoice::Cancel) return;
            // SaveNewClick() only opens its dialog and returns, so the opened order stays
            // unchanged in the book while the user fills in the new one.
            if (choice == SaveChoice::AsNew) return SaveNewClick();
            opened_.agreeToOverwrite();
        }
        SaveOver();
    });
}

// False when the book refused the save; the main window keeps what was typed unless the user
// takes the book's version instead.
bool BookWindow::SaveOver() {
    OrderBook& book = OpenBook();
    // Read once, so that the inputs saved and the inputs priced are the same.
    const TOrderInputs current = host_.currentInputs();
    std::optional<PriceChange> change;
    try {
        // The quote is worked out for the inputs opened_ says it will store, which need not be the
        // main window's as they stand.
        change = opened_.save(book, current, host_.quoteOf(opened_.inputsToSave(current)));
    } catch (const OrderChangedError& error) {
        // Handled here and not left to RunOnBook(), because the user can answer this refusal by
        // loading the order again. The save counts as failed whatever the answer, so LeaveOpened()
        // goes no further.
        OfferReload(error.russian());
        return false;
    }
    ShowOpened();
    if (change) TellPriceChange(opened_.order()->number, *change);
    return true;
}

// Asks about the opened order's unsaved changes; true once the main window's order is no book's
// order any more. Throws BookError when the book cannot take the changes.
bool BookWindow::LeaveOpened() {
    if (opened_.modified(host_.currentInputs())) {
        // Over the main window when the user closed this one: the question is about what it shows.
        QWidget* parent = isVisible() ? static_cast<QWidget*>(this) : &mainWindow_;
        const LeaveChoice choice = AskToSaveChanges(parent, windowTitle(), *opened_.order());
        // Both Cancel and a refused save keep the order opened. «Не сохранять» falls through to
        // leave(), and the book is not written.
        if (choice == LeaveChoice::Cancel || (choice == LeaveChoice::Save && !SaveOver())) return false;
    }
    opened_.leave();
    ShowOpened();
    return true;
}

bool BookWindow::leaveOrder() {
    // Stays false when LeaveOpened() throws a BookError, which RunOnBook() shows without passing
    // it on. The caller then treats the order as not left, so changes the book could not take are
    // not lost by closing.
    bool left = false;
    RunOnBook([&] { left = LeaveOpened(); });
    return left;
}

void BookWindow::inputsChanged() {
    ShowChangedMark();
}

void BookWindow::storeRemnants(std::vector<BarRemnant>& bars, std::vector<SheetRemnant>& sheets) {
    try {
        // Both lists come from a single reading of the store, so bars and sheets describe the same
        // moment. They are assigned only after that reading has succeeded.
        const QList<StoredRemnant> store = RemnantStore(OpenBook()).remnants();
        bars = BarRemnantsOf(store);
        sheets = SheetRemnantsOf(store);
    } catch (const BookError& error) {
        // Passed on as a standard exception with the Russian text, so that the caller can show it
        // without knowing the book's own errors.
        throw std::runtime_error(error.russian().toStdString());
    }
}

// The result comes through `done`: an empty text for success, otherwise the reason. An error of
// the book while the quotes are gathered calls it before this method returns; the acceptance
// itself answers through the callback given to the acceptor.
void BookWindow::acceptPlan(const BarPlan& bars, const std::optional<SheetPlan>& sheets,
                            const std::vector<std::string>& orders, std::function<void(const QString&)> done) {
    BookLocation location;
    AcceptanceQuotes quotes;
    try {
        location = OpenBook().location();
        // An order of «Расчёт» agrees its quote on the way, priced as the «Смета» tab prices it.
        for (const std::string& number : orders) {
            const BookOrder order = OpenBook().order(QString::fromStdString(number));
            // Orders that have moved past this status are sent without a quote, so no new price is
            // offered for them.
            if (order.status != OrderStatus::Calculation) continue;
            // An order that cannot be priced is left out of the quotes but stays in the list of
            // orders to accept.
            if (const std::optional<Quote> quote = host_.quoteOf(order.inputs))
                quotes.push_back({order.inputs, *quote});
        }
    } catch (const BookError& error) {
        return done(error.russian());
    }
    // Made at the first acceptance and kept for the later ones, with the window as its parent.
    if (!acceptor_) acceptor_ = new PlanAcceptor(this);
    acceptor_->accept(location, AcceptanceOf(&bars, sheets ? &*sheets : nullptr, orders), quotes,
                      [this, done = std::move(done)](const QString& refusal) {
                          // The orders moved on through another connection: the list shows them as they are now.
                          if (refusal.isEmpty() && model_) model_->reload();
                          done(refusal);
                      });
}

WorkOrderHeading BookWindow::headingOf(const std::string& number) {
    try {
        return WorkOrderHeadingOf(OpenBook().order(QString::fromStdString(number)));
    } catch (const BookError&) {
        // Without the book's fields the heading still carries the number, so a failed reading
        // costs the details and not the heading.
        return {number};
    }
}

void BookWindow::SaveNewClick() {
    // Opening the dialog does not touch the book, so RunGuarded() is enough here; the book comes
    // in when the dialog calls StoreNew().
    RunGuarded(this, [this] {
        if (NewOrder) return NewOrder->raise();
        NewOrder = new NewOrderDialog(this, [this](BookOrder& order) { StoreNew(order); });
        NewOrder->setAttribute(Qt::WA_DeleteOnClose);
        connect(NewOrder, &QObject::destroyed, this, [this] { NewOrder = nullptr; });
        NewOrder->open();
    });
}

void BookWindow::StoreNew(BookOrder& order) {
    OrderBook& book = OpenBook();
    // Taken when the dialog stores the order and not when it was opened, so the order gets the
    // inputs the main window holds at that moment. There is no guard in this method: an error of
    // the book goes back to the dialog that called it.
    const TOrderInputs current = host_.currentInputs();
    opened_.saveAsNew(book, order, current, host_.quoteOf(opened_.inputsToSave(current)));
    ShowOpened();
}

// An accepted order's price changes only when its inputs did; the user sees by how much.
void BookWindow::TellPriceChange(const QString& number, const PriceChange& change) {
    const auto sum = [](const std::optional<qint64>& total) {
        // A missing total is shown as «нет», which tells an order without a price from one that
        // costs 0.
        return total ? QString::fromStdString(RoublesText(*total)) + QStringLiteral(" руб.") : QStringLiteral("нет");
    };
    QMessageBox::information(this, windowTitle(),
                             QStringLiteral("Цена принятого заказа %1 пересчитана по текущему прайс-листу.\n"
                                            "Была: %2\nСтала: %3")
                                 .arg(number, sum(change.before), sum(change.after)));
}

void BookWindow::CustomerClick() {
    RunOnBook([this] {
        if (CustomerEdit) return CustomerEdit->raise();
        // The selection goes before the opened order, so with another row selected it is that
        // row's customer who is edited.
        const QString number = ChosenNumber();
        if (number.isEmpty()) return;
        CustomerEdit =
            new NewOrderDialog(this, OpenBook().order(number), [this](BookOrder& order) { StoreCustomer(order); });
        CustomerEdit->setAttribute(Qt::WA_DeleteOnClose);
        connect(CustomerEdit, &QObject::destroyed, this, [this] { CustomerEdit = nullptr; });
        CustomerEdit->open();
    });
}

void BookWindow::HistoryClick() {
    RunOnBook([this] {
        // Goes by the selection alone, unlike PayClick() and CustomerClick(), which fall back on
        // the opened order.
        const QStringList numbers = SelectedNumbers();
        if (numbers.isEmpty()) return;
        if (History) return History->raise();
        const QString number = numbers.first();
        History = new OrderHistoryDialog(
            this, number, OpenBook().versions(number), OpenBook().history(number), OpenBook().dateChanges(number),
            [this, number](const OrderVersion& version) { RestoreVersion(number, version); });
        History->setAttribute(Qt::WA_DeleteOnClose);
        connect(History, &QObject::destroyed, this, [this] { History = nullptr; });
        History->open();
    });
}

// Through the book's ordinary save, so the history keeps what the fields held before.
void BookWindow::StoreCustomer(BookOrder& order) {
    OrderBook& book = OpenBook();
    book.save(order);
    // save() is not relied on for the two dates, which have calls of their own. They come after
    // it, so that a refused save throws before either date is changed.
    book.setDue(order.number, order.due);
    book.setInstall(order.number, order.install);
    if (opened_.isOpen() && opened_.order()->number == order.number) {
        // Gives opened_ the order as just saved; otherwise the label and the next save would go by
        // the customer's old fields.
        opened_.update(order);
        ShowOpened();
    }
}

// The version goes back into the book as its newest, through the ordinary save, so the one it
// replaces stays in the history too; the main window then holds it.
void BookWindow::RestoreVersion(const QString& number, const OrderVersion& version) {
    // The restored version is about to replace what the main window shows, so unsaved changes are
    // asked about first, and Cancel stops the restoring before the book is written.
    if (!LeaveOpened()) return;
    OrderBook& book = OpenBook();
    // Read only after LeaveOpened(), which may itself have just saved this very order; a copy
    // taken earlier would be out of date by now.
    BookOrder order = book.order(number);
    // Only the fields listed here come from the version; the rest of the order, such as its number
    // and status, stays as the book holds it now.
    order.customer = version.customer;
    order.phone = version.phone;
    order.address = version.address;
    order.note = version.note;
    order.inputs = version.inputs;
    // The old inputs are priced anew through the host. The total follows that quote and is empty
    // when there is none, so the two cannot disagree.
    order.quote = host_.quoteOf(version.inputs);
    order.total = order.quote ? std::optional<qint64>(order.quote->total) : std::nullopt;
    const std::optional<PriceChange> change = book.save(order);
    // Done before the message about the price, so the main window already holds the restored order
    // while the user reads it.
    openOrder(number);
    if (change) TellPriceChange(number, *change);
}

// The main window's order stays as it is unless the user takes the book's version instead.
void BookWindow::OfferReload(const QString& russianMessage) {
    QMessageBox box(QMessageBox::Warning, windowTitle(),
                    russianMessage + QStringLiteral("\n\nЗагрузить заказ из книги заново? Изменения в главном окне "
                                                    "будут заменены."),
                    QMessageBox::NoButton, this);
    QPushButton* reload = box.addButton(QStringLiteral("Загрузить заново"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.exec();
    // LeaveOpened() is not asked here, since the question above has already said that the changes
    // will be replaced.
    if (box.clickedButton() == reload) openOrder(opened_.order()->number);
}

void BookWindow::StatusChosen(OrderStatus status) {
    RunOnBook([this, status] {
        // Given to the book as a function of the inputs rather than as a ready quote, because each
        // selected order has inputs of its own.
        const auto pricing = [this](const TOrderInputs& inputs) { return host_.quoteOf(inputs); };
        // The numbers are collected before the loop starts, so a list that changes along the way
        // does not disturb it. A refusal ends the loop: orders already handled keep the new
        // status, and those after it are not reached.
        for (const QString& number : SelectedNumbers()) {
            OpenBook().setStatus(number, status, pricing);
            // The order opened follows: its agreed quote, and the version a later save is checked against.
            if (opened_.isOpen() && opened_.order()->number == number) {
                opened_.update(book_->order(number));
                ShowOpened();
            }
        }
    });
}

void BookWindow::DeleteClick() {
    RunOnBook([this] {
        // Orders are moved one by one, so after a refusal the ones before it are already in the
        // bin.
        for (const QString& number : SelectedNumbers()) OpenBook().moveToBin(number);
    });
}

void BookWindow::RestoreClick() {
    RunOnBook([this] {
        for (const QString& number : SelectedNumbers()) OpenBook().restore(number);
    });
}

void BookWindow::EmptyBinClick() {
    RunOnBook([this] {
        // Emptying the bin cannot be undone, so No is the default button and pressing Enter
        // deletes nothing.
        const auto answer =
            QMessageBox::question(this, windowTitle(), QStringLiteral("Удалить навсегда все заказы из корзины?"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer == QMessageBox::Yes) OpenBook().emptyBin();
    });
}

// A spreadsheet is what most users open an export with; the order file is for the programs.
void BookWindow::ExportClick() {
    RunOnBook([this] {
        if (SelectedNumbers().isEmpty()) return;
        const QString forSpreadsheet = QStringLiteral("CSV для Excel (*.csv)");
        // Goes in as the filter first shown and comes back as the one the user picked. The form is
        // decided by it, since both kinds of file end in .csv and the name cannot tell them apart.
        QString chosen = forSpreadsheet;
        const QString path = QFileDialog::getSaveFileName(
            this, QStringLiteral("Экспорт заказов"), QDir::home().filePath(QStringLiteral("Заказы.csv")),
            forSpreadsheet + QStringLiteral(";;CSV для программ (*.csv)"), &chosen, QFileDialog::DontUseNativeDialog);
        if (!path.isEmpty())
            exportSelected(path, chosen == forSpreadsheet ? ExportForm::Spreadsheet : ExportForm::OrderFile);
    });
}

void BookWindow::PlanClick() {
    RunOnBook([this] {
        std::vector<IdentifiedOrder> orders;
        // Fetched once, so that the orders planned together are calculated with the same
        // catalogue.
        const MaterialCatalogue materials = host_.materials();
        for (const BookOrder& order : SelectedOrders())
            orders.push_back(
                {CalculateOrder(order.inputs, materials), {order.number.toStdString(), order.customer.toStdString()}});
        if (!orders.empty()) host_.planTogether(orders);
    });
}

// The orders as the book holds them now, each with the book's fields its work order is headed by.
void BookWindow::DocumentsClick() {
    RunOnBook([this] {
        std::vector<IdentifiedOrder> orders;
        std::vector<WorkOrderHeading> headings;
        const MaterialCatalogue materials = host_.materials();
        for (const BookOrder& order : SelectedOrders()) {
            orders.push_back(
                {CalculateOrder(order.inputs, materials), {order.number.toStdString(), order.customer.toStdString()}});
            // Added in step with `orders`, because a heading is matched to its order by place.
            headings.push_back(WorkOrderHeadingOf(order));
        }
        if (!orders.empty()) host_.makeDocuments(*this, orders, headings);
    });
}

void BookWindow::exportSelected(const QString& path, ExportForm form) {
    WriteOrdersCsv(path, SelectedOrders(), form);
}

void BookWindow::selectOrders(const QStringList& numbers) {
    if (!model_) return;
    // The list is loaded in pages, and rowOf() finds only loaded rows, so pages are fetched until
    // the numbers are there. A number the filter hides is not found: the whole list is then
    // loaded, and the loop below passes that number over.
    while (model_->canFetchMore()) {
        bool allFound = true;
        for (const QString& number : numbers) allFound = allFound && model_->rowOf(number) >= 0;
        if (allFound) break;
        model_->fetchMore();
    }
    QItemSelection selection;
    for (const QString& number : numbers)
        if (const int row = model_->rowOf(number); row >= 0)
            selection.select(model_->index(row, 0), model_->index(row, OrderListModel::ColumnCount - 1));
    Orders->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

// A reload (the book changed, the window came to the front) keeps the rows the user had selected.
void BookWindow::SelectKept(const QModelIndex&, int first, int last) {
    // Rows are added to the selection and nothing is cleared, so that with several pages coming in
    // one after another the earlier ones stay selected.
    for (int row = first; row <= last; ++row)
        if (keptSelection_.contains(model_->orderAt(row).number))
            Orders->selectionModel()->select(model_->index(row, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// The first page of a list sizes the columns to what they show, until the user sizes one.
void BookWindow::FitColumns(const QModelIndex&, int first) {
    // A later page arrives with `first` above 0 and leaves the widths alone, so the columns do not
    // jump while the user scrolls.
    if (first != 0 || columnsByHand_) return;
    fittingColumns_ = true;
    Orders->resizeColumnsToContents();
    fittingColumns_ = false;
}

void BookWindow::RestoreColumns(const QByteArray& columns) {
    fittingColumns_ = true;
    // restoreState() stands before ||, so it runs even when columnsByHand_ is already true.
    // Restored widths count as the user's, which keeps FitColumns() from sizing over them.
    columnsByHand_ = Orders->horizontalHeader()->restoreState(columns) || columnsByHand_;
    fittingColumns_ = false;
}

// The last column stretches with the window; that is no sizing by the user.
void BookWindow::ColumnResized(int column) {
    if (!fittingColumns_ && model_ && column != OrderListModel::ColumnCount - 1) columnsByHand_ = true;
}

// The book's refusals are shown in the window in Russian; anything else goes to the error box.
void BookWindow::RunOnBook(const std::function<void()>& action) {
    // BookError is caught inside the guarded action, so it never reaches RunGuarded()'s own
    // handling; other exceptions pass through to it.
    RunGuarded(this, [&] {
        try {
            action();
        } catch (const BookError& error) {
            ShowProblem(error.russian());
        }
    });
}

// Also called by the list when a reading fails. The message and the button stay until
// connectBook() opens a book.
void BookWindow::ShowProblem(const QString& russianMessage) {
    Problem->setText(russianMessage);
    Problem->show();
    RetryButton->show();
}

// The main window holds the order opened until the user leaves it or the book is changed, whatever
// the user types into it: the customer's quote page names it meanwhile.
void BookWindow::ShowOpened() {
    const std::optional<BookOrder>& order = opened_.order();
    // With no order opened, an empty identity here and no quote below clear what the main window
    // showed of the last one.
    host_.showBookOrder(order ? OrderIdentity{order->number.toStdString(), order->customer.toStdString()}
                              : OrderIdentity());
    const std::optional<AgreedQuote> agreed = order ? order->agreed : std::nullopt;
    // The inputs go along with the agreed quote because it holds only for them: the quote page
    // compares them with the current ones.
    host_.showAgreedQuote(agreed ? std::optional(agreed->quote) : std::nullopt, agreed ? agreed->when.date() : QDate(),
                          order ? order->inputs : TOrderInputs());
    ShowPaymentsOfOpened();
    ShowChangedMark();
    EnableCommands();
}

// The quote page lists what the opened order was paid; a book that cannot say lists nothing.
void BookWindow::ShowPaymentsOfOpened() {
    std::vector<PaymentReceived> received;
    const std::optional<BookOrder>& order = opened_.order();
    // book_ can be empty while an order is still opened, since a failed connectBook() leaves
    // opened_ as it was.
    if (order && book_) {
        try {
            for (const Payment& payment : book_->payments(order->number))
                if (!payment.cancelled) received.push_back({payment.date, payment.amount, PaymentWayName(payment.way)});
        } catch (const BookError&) {
            received.clear();
        }
    }
    host_.showPayments(received);
}

// Compares the main window's inputs with the opened order afresh at each call, so typing a value
// back to what it was also takes the mark away.
void BookWindow::ShowChangedMark() {
    const std::optional<BookOrder>& order = opened_.order();
    if (!order) {
        OpenedLabel->setText(QStringLiteral("Заказ из книги не открыт"));
        host_.markChanged(QString());
        return;
    }
    const bool changed = opened_.modified(host_.currentInputs());
    OpenedLabel->setText(QStringLiteral("Открыт заказ %1 — %2").arg(order->number, order->customer) +
                         (changed ? QStringLiteral(" (изменён)") : QString()));
    host_.markChanged(changed ? order->number : QString());
}

void BookWindow::EnableCommands() {
    const bool inBin = BinButton->isChecked();
    const bool selected = model_ && Orders->selectionModel() && Orders->selectionModel()->hasSelection();
    OpenButton->setEnabled(selected);
    HistoryButton->setEnabled(selected);
    StatusButton->setEnabled(selected && !inBin);
    // Enabled with nothing selected too while an order is opened, because ChosenNumber() then
    // falls back on it; the same holds for the payments below.
    CustomerButton->setEnabled((selected && !inBin) || opened_.isOpen());
    PayButton->setEnabled((selected && !inBin) || opened_.isOpen());
    DeleteButton->setEnabled(selected && !inBin);
    ExportButton->setEnabled(selected);
    PlanButton->setEnabled(selected);
    DocumentsButton->setEnabled(selected);
    // Restoring and emptying make sense only in the bin, so these two buttons are hidden elsewhere
    // instead of greyed out.
    RestoreButton->setVisible(inBin);
    RestoreButton->setEnabled(selected);
    EmptyBinButton->setVisible(inBin);
    EmptyBinButton->setEnabled(model_ != nullptr);
}

// The book, opened again when it could not be before. Throws BookUnavailableError.
OrderBook& BookWindow::OpenBook() {
    if (!book_) connectBook();
    // connectBook() does not throw but leaves its reason in Problem, so the error takes its
    // Russian text from there and RunOnBook() shows the same message again.
    if (!book_) throw BookUnavailableError(QStringLiteral("the order book cannot be opened"), Problem->text());
    return *book_;
}

// The first order selected, else the one opened; empty for neither.
QString BookWindow::ChosenNumber() const {
    const QStringList numbers = SelectedNumbers();
    if (!numbers.isEmpty()) return numbers.first();
    return opened_.isOpen() ? opened_.order()->number : QString();
}

QStringList BookWindow::SelectedNumbers() const {
    QStringList numbers;
    if (!model_) return numbers;
    for (const QModelIndex& row : Orders->selectionModel()->selectedRows())
        numbers << model_->orderAt(row.row()).number;
    return numbers;
}

// As the book holds them now, which may be newer than the list.
QList<BookOrder> BookWindow::SelectedOrders() const {
    QList<BookOrder> orders;
    // book_ is used without a check: there are numbers only while there is a model, and a model
    // exists only over an open book.
    for (const QString& number : SelectedNumbers()) orders << book_->order(number);
    return orders;
}

void BookWindow::SaveSettings() {
    // Loaded first so that what is not set below keeps its saved value, such as the column widths
    // when the user has sized none.
    BookWindowSettings settings = LoadBookWindowSettings();
    settings.geometry = saveGeometry();
    if (model_ && columnsByHand_) settings.columns = Orders->horizontalHeader()->saveState();
    // A connection text with a password in it is not written to the settings; the one saved before
    // stays.
    if (!GivesPassword(Database->text())) settings.database = Database->text().trimmed();
    SaveBookWindowSettings(settings);
}

// Closing the main window ends the program: not before the opened order's changes are seen to.
bool BookWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &mainWindow_ && event->type() == QEvent::Close) {
        // Ignoring the event and returning true keeps the main window open and stops the event
        // from reaching it.
        if (!leaveOrder()) {
            event->ignore();
            return true;
        }
        // The book's window is closed along with the main one, and hiding it saves its settings.
        close();
    }
    return QWidget::eventFilter(watched, event);
}

// Another program's changes to a SQLite file reach the list within a second while the window is
// shown, and at once when it comes to the front; PostgreSQL tells the book itself.
void BookWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The event comes when the window loses the front as well, so isActiveWindow() picks out the
    // moment it gains it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && model_) model_->reload();
}

void BookWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    OtherChangesCheck->start();
}

void BookWindow::hideEvent(QHideEvent* event) {
    OtherChangesCheck->stop();
    // Closing hides the window too, so its size, the columns and the database are saved here for
    // both.
    SaveSettings();
    QWidget::hideEvent(event);
}
