/*
 * Collects which papers to make and where each goes, then runs the work in the background and
 * shows the outcome. The constructor builds and connects the rows and starts a query for printers,
 * whose answer ShowPrinters() adds to each row. MakeClick() checks the input, saves the choices
 * and starts the job, and Made() reports when it ends. EnableRows() derives what can be used from
 * the checkboxes, the destinations and whether a job runs, so it has to run after a change to
 * them.
 */
#include "ui/DocumentsDialog.h"

#include "output/PrintOnQueue.h"
#include "platform/qt/ErrorBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>

namespace {

const QString kToFile = QStringLiteral("В файл");
const QString kPdfFilter = QStringLiteral("PDF (*.pdf)");

// The printing system's printers, or none when it cannot be reached: the papers then go to files.
QStringList PrintersOrNone() {
    try {
        return PrinterQueues();
    } catch (const std::exception&) {
        return {};
    }
}

// The papers of one order are named after it; those of several share a name.
QString WorkOrdersFileName(const std::vector<IdentifiedOrder>& orders) {
    // A single order without an id takes the shared name below, as there is nothing to put in
    // place of %1.
    if (orders.size() == 1 && !orders.front().identity.id.empty())
        return QStringLiteral("Заказ-наряд %1.pdf").arg(QString::fromStdString(orders.front().identity.id));
    return QStringLiteral("Заказ-наряды.pdf");
}

QString Heading(const std::vector<IdentifiedOrder>& orders) {
    if (orders.size() > 1)
        return QStringLiteral("Документы выбранных заказов (%1), по раскрою их вместе.").arg(orders.size());
    if (orders.empty() || orders.front().identity.id.empty())
        return QStringLiteral("Документы текущего заказа, по его раскрою.");
    return QStringLiteral("Документы заказа %1, по его раскрою.")
        .arg(QString::fromStdString(orders.front().identity.id));
}

}  // namespace

// settings_ is loaded before the body runs because MakeRow() takes the files' folder from it.
DocumentsDialog::DocumentsDialog(QWidget* parent, DocumentsRequest request)
    : QDialog(parent), request_(std::move(request)), settings_(LoadDocumentsSettings()) {
    setWindowTitle(QStringLiteral("Документы — Korvena"));
    auto* grid = new QGridLayout;
    WorkOrders = MakeRow(*grid, 0, QStringLiteral("Заказ-наряды"), WorkOrdersFileName(request_.orders));
    Labels = MakeRow(*grid, 1, QStringLiteral("Этикетки деталей"), QStringLiteral("Этикетки.pdf"));
    LabelPaper = new QComboBox;
    LabelPaper->addItem(QStringLiteral("Рулон, 58 × 40 мм"), QStringLiteral("58x40"));
    LabelPaper->addItem(QStringLiteral("Листы A4, 3 × 8 по 70 × 37 мм"), QStringLiteral("a4-3x8"));
    // Its empty data marks the size as typed: EnableRows() then opens LabelSize and MakeClick()
    // reads the size from there.
    LabelPaper->addItem(QStringLiteral("Рулон другого размера, мм:"), QString());
    // A stored row outside the list is pulled back into it: 7 becomes 2 and -1 becomes 0.
    LabelPaper->setCurrentIndex(qBound(0, settings_.labelPaper, LabelPaper->count() - 1));
    LabelSize = new QLineEdit(settings_.labelSize);
    LabelSize->setToolTip(QStringLiteral("Ширина и высота этикетки в миллиметрах, например 100x50"));
    auto* paperRow = new QHBoxLayout;
    paperRow->addWidget(new QLabel(QStringLiteral("Бумага этикеток:")));
    paperRow->addWidget(LabelPaper);
    paperRow->addWidget(LabelSize);
    paperRow->addStretch();
    grid->addLayout(paperRow, 2, 0, 1, 4);
    SupplierList = MakeRow(*grid, 3, QStringLiteral("Список для поставщика"), QStringLiteral("Поставщик.csv"));
    SupplierList.File->setToolTip(QStringLiteral("Таблица CSV для Excel или страницы PDF — по окончанию имени файла"));

    Status = new QLabel;
    Status->setWordWrap(true);
    Status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::RejectRole);
    // The action role does not close the dialog, so it stays to show the result.
    MakeButton = buttons->addButton(QStringLiteral("Сделать"), QDialogButtonBox::ActionRole);
    MakeButton->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Heading(request_.orders)));
    layout->addLayout(grid);
    layout->addWidget(Status);
    layout->addStretch();
    layout->addWidget(buttons);

    // activated comes only from the user's own choice, unlike currentIndexChanged, so
    // ShowPrinters() setting an index does not count as chosen by hand.
    for (std::size_t document = 0; document < Rows().size(); ++document)
        connect(Rows()[document]->Destination, &QComboBox::activated, this,
                [this, document] { chosenByHand_[document] = true; });
    // Bound only now because EnableRows() reads all the rows, LabelPaper and MakeButton, which
    // must exist before a signal can call it.
    BindRow(WorkOrders, kPdfFilter);
    BindRow(Labels, kPdfFilter);
    BindRow(SupplierList, QStringLiteral("CSV для Excel (*.csv);;PDF (*.pdf)"));
    connect(LabelPaper, &QComboBox::currentIndexChanged, this, &DocumentsDialog::EnableRows);
    connect(buttons, &QDialogButtonBox::rejected, this, &DocumentsDialog::reject);
    connect(MakeButton, &QPushButton::clicked, this, &DocumentsDialog::MakeClick);
    connect(&running_, &QFutureWatcher<DocumentsOutcome>::finished, this, &DocumentsDialog::Made);
    connect(&printers_, &QFutureWatcher<QStringList>::finished, this, &DocumentsDialog::ShowPrinters);
    // Asking the printing system may wait for a server out of reach: not on the window's thread.
    printers_.setFuture(QtConcurrent::run(PrintersOrNone));
    EnableRows();
}

DocumentsDialog* DocumentsDialog::Open(QWidget& parent, DocumentsRequest request) {
    // The returned pointer is good only until the dialog closes; open() returns at once, without
    // waiting for the user.
    auto* dialog = new DocumentsDialog(&parent, std::move(request));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

DocumentsDialog::~DocumentsDialog() {
    // A QFutureWatcher neither stops nor waits for its future when destroyed, so both are waited
    // for here, the printer query included.
    printers_.waitForFinished();
    running_.waitForFinished();
}

DocumentsDialog::DocumentRow DocumentsDialog::MakeRow(QGridLayout& grid, int row, const QString& name,
                                                      const QString& file) {
    DocumentRow made;
    made.Chosen = new QCheckBox(name);
    made.Chosen->setChecked(true);
    made.Destination = new QComboBox;
    // Stays first: index 0 means a file wherever a destination is tested, and printers are
    // appended after it.
    made.Destination->addItem(kToFile);
    made.File = new QLineEdit(QDir(settings_.folder.isEmpty() ? QDir::homePath() : settings_.folder).filePath(file));
    made.File->setMinimumWidth(320);
    made.Browse = new QPushButton(QStringLiteral("Обзор…"));
    grid.addWidget(made.Chosen, row, 0);
    grid.addWidget(made.Destination, row, 1);
    grid.addWidget(made.File, row, 2);
    grid.addWidget(made.Browse, row, 3);
    return made;
}

void DocumentsDialog::BindRow(DocumentRow& row, const QString& filter) {
    connect(row.Chosen, &QCheckBox::toggled, this, &DocumentsDialog::EnableRows);
    connect(row.Destination, &QComboBox::currentIndexChanged, this, &DocumentsDialog::EnableRows);
    connect(row.Browse, &QPushButton::clicked, this, [this, field = row.File, filter] {
        QString kind;
        const QString chosen = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить"), field->text(), filter,
                                                            &kind, QFileDialog::DontUseNativeDialog);
        // The chosen filter supplies the ending only when the name has none: «Поставщик» under CSV
        // becomes «Поставщик.csv», while «Поставщик.pdf» stays as it is.
        const QString suffix = kind.contains(QStringLiteral("*.csv")) ? QStringLiteral(".csv") : QStringLiteral(".pdf");
        if (!chosen.isEmpty()) field->setText(QFileInfo(chosen).suffix().isEmpty() ? chosen + suffix : chosen);
    });
}

// The order is shared with settings_.printers and chosenByHand_, so changing it would give the
// labels' saved printer to another paper.
std::array<DocumentsDialog::DocumentRow*, 3> DocumentsDialog::Rows() {
    return {&WorkOrders, &Labels, &SupplierList};
}

// Each document keeps its own printer, the one it went to last time while the printing system still has it.
void DocumentsDialog::ShowPrinters() {
    const QStringList printers = printers_.result();
    for (std::size_t document = 0; document < Rows().size(); ++document) {
        QComboBox& destination = *Rows()[document]->Destination;
        destination.addItems(printers);
        // -1 is a name not in the list and 0 the file entry, so neither moves the row. Before the
        // list came only the file entry could be picked, so a choice by hand means a file was
        // wanted.
        if (const int last = destination.findText(settings_.printers[document]); last > 0 && !chosenByHand_[document])
            destination.setCurrentIndex(last);
    }
    printersListed_ = true;
}

void DocumentsDialog::KeepSettings() {
    for (std::size_t document = 0; document < Rows().size(); ++document) {
        const DocumentRow& row = *Rows()[document];
        // A paper left out this time keeps the printer saved for it earlier.
        if (!row.Chosen->isChecked()) continue;
        const bool toFile = row.Destination->currentIndex() == 0;
        settings_.printers[document] = toFile ? QString() : row.Destination->currentText();
        // With several papers going to files, the last row's folder is the one kept.
        if (toFile) settings_.folder = QFileInfo(row.File->text().trimmed()).absolutePath();
    }
    settings_.labelPaper = LabelPaper->currentIndex();
    settings_.labelSize = LabelSize->text().trimmed();
    SaveDocumentsSettings(settings_);
}

void DocumentsDialog::EnableRows() {
    const bool idle = !busy();
    for (DocumentRow* row : Rows()) {
        row->Chosen->setEnabled(idle);
        row->Destination->setEnabled(idle && row->Chosen->isChecked());
        const bool toFile = row->Destination->currentIndex() == 0;
        row->File->setEnabled(idle && row->Chosen->isChecked() && toFile);
        row->Browse->setEnabled(row->File->isEnabled());
    }
    LabelPaper->setEnabled(idle && Labels.Chosen->isChecked());
    // Follows LabelPaper, and opens only for the entry with empty data; the fixed papers ignore
    // what is typed.
    LabelSize->setEnabled(LabelPaper->isEnabled() && LabelPaper->currentData().toString().isEmpty());
    MakeButton->setEnabled(
        idle && (WorkOrders.Chosen->isChecked() || Labels.Chosen->isChecked() || SupplierList.Chosen->isChecked()));
}

// Fills either the file or the queue of a ticked row and leaves the other empty; a blank file name
// leaves both empty, which MakeClick() refuses.
std::optional<DocumentTarget> DocumentsDialog::TargetOf(const DocumentRow& row) const {
    if (!row.Chosen->isChecked()) return std::nullopt;
    if (row.Destination->currentIndex() > 0) return DocumentTarget{{}, row.Destination->currentText()};
    return DocumentTarget{row.File->text().trimmed(), {}};
}

void DocumentsDialog::MakeClick() {
    // A copy, so request_ stays as given and the button can be pressed again with other choices.
    DocumentsRequest request = request_;
    request.workOrders = TargetOf(WorkOrders);
    request.labels = TargetOf(Labels);
    request.supplierList = TargetOf(SupplierList);
    for (const std::optional<DocumentTarget>& target : {request.workOrders, request.labels, request.supplierList})
        if (target && target->queue.isEmpty() && target->file.isEmpty())
            return Refuse(QStringLiteral("Укажите файл для каждого документа, который сохраняется в файл."));
    // The size is judged only when labels are wanted, so a bad one does not hold up the other
    // papers.
    if (request.labels) {
        const QString paper = LabelPaper->currentData().toString();
        const std::optional<LabelLayout> layout =
            LabelLayoutNamed((paper.isEmpty() ? LabelSize->text().trimmed() : paper).toStdString());
        if (!layout)
            return Refuse(QStringLiteral("Размер этикетки «%1» не подходит: нужны ширина и высота в "
                                         "миллиметрах, от 20 × 15 до 210 × 297, например 100x50.")
                              .arg(LabelSize->text().trimmed()));
        request.labelLayout = *layout;
    }
    // After the checks, so refused input is not saved.
    KeepSettings();
    Status->setStyleSheet(QString());
    Status->setText(QStringLiteral("Составляется раскрой и готовятся документы…"));
    running_.setFuture(QtConcurrent::run(MakeDocuments, request));
    // Has to follow setFuture(), as busy() turns true only then; the rows and the button stay
    // locked until Made().
    EnableRows();
}

void DocumentsDialog::Made() {
    const DocumentsOutcome outcome = running_.result();
    QStringList lines;
    for (const QString& made : outcome.made) lines << QStringLiteral("Готово — ") + made;
    lines << outcome.failed;
    Status->setStyleSheet(outcome.failed.isEmpty() ? QString() : QStringLiteral("color: #b00020"));
    Status->setText(lines.join('\n'));
    adjustSize();
    EnableRows();
    // Comes last, so a listener finds Status filled and the controls enabled again.
    emit documentsMade();
}

void DocumentsDialog::Refuse(const QString& why) {
    Status->setStyleSheet(QStringLiteral("color: #b00020"));
    Status->setText(why);
    adjustSize();
}

// The papers being made are not left half way: the dialog closes once they are.
void DocumentsDialog::reject() {
    // The window's close button and Escape come through here as well, so a running job holds them
    // off too.
    if (!busy()) QDialog::reject();
}
