#pragma once
// «Документы»: which of the workshop's papers to make for the orders given (their work orders, the piece labels on
// the paper chosen, the supplier's list of panels) and where each goes, a file or the printer picked for it; then the
// orders are planned and the papers made off the window's thread, and the dialog says what became of each.

#include "ui/DocumentsSettings.h"
#include "ui/WorkshopDocuments.h"

#include <QDialog>
#include <QFutureWatcher>

#include <array>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class DocumentsDialog : public QDialog {
    Q_OBJECT

public:
    // `request` holds the orders and what they are made with; the dialog adds the documents chosen.
    DocumentsDialog(QWidget* parent, DocumentsRequest request);
    // A dialog of its own for the orders, over `parent`, gone once closed.
    static DocumentsDialog* Open(QWidget& parent, DocumentsRequest request);
    // Waits for papers being made: they read nothing of the dialog's, but the modules they use must outlive them.
    ~DocumentsDialog() override;

    // One document's row: whether it is made, where it goes (a file or a printer), and its file.
    struct DocumentRow {
        QCheckBox* Chosen = nullptr;
        QComboBox* Destination = nullptr;
        QLineEdit* File = nullptr;
        QPushButton* Browse = nullptr;
    };
    DocumentRow WorkOrders;
    DocumentRow Labels;
    QComboBox* LabelPaper = nullptr;  // the roll of 58 × 40, A4 sheets of 3 × 8, or the size typed
    QLineEdit* LabelSize = nullptr;   // «100x50», for a roll of another size
    DocumentRow SupplierList;         // its file a spreadsheet's CSV or PDF pages, by the name's ending
    QLabel* Status = nullptr;
    QPushButton* MakeButton = nullptr;

    // Papers are being made.
    bool busy() const { return running_.isRunning(); }
    // The printing system's printers are offered (none when it cannot be reached).
    bool printersListed() const { return printersListed_; }

signals:
    // The papers asked for were made, or not, and Status says so.
    void documentsMade();

protected:
    void reject() override;

private:
    DocumentRow MakeRow(QGridLayout& grid, int row, const QString& name, const QString& file);
    void BindRow(DocumentRow& row, const QString& filter);
    void ShowPrinters();
    void MakeClick();
    void Made();
    std::optional<DocumentTarget> TargetOf(const DocumentRow& row) const;
    void EnableRows();
    void Refuse(const QString& why);
    std::array<DocumentRow*, 3> Rows();
    void KeepSettings();

    DocumentsRequest request_;
    DocumentsSettings settings_;
    std::array<bool, 3> chosenByHand_ = {};  // the user picked the row's destination before the printers came
    bool printersListed_ = false;
    QFutureWatcher<QStringList> printers_;
    QFutureWatcher<DocumentsOutcome> running_;
};
