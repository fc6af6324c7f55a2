/*
 * Lists an order's versions in one table and its status and date changes in another, and passes
 * the version the user picks to the restore_ callback. The constructor fills both tables once and
 * nothing here refreshes them. A row of Versions is also the index into versions_, so the two must
 * keep the same order: RestoreClick() depends on it. The dialog closes when restore_ returns and
 * stays open with the message when it throws BookError.
 */
#include "ui/book/OrderHistoryDialog.h"

#include "orders/book/BookError.h"
#include "platform/qt/Cp1251Text.h"
#include "quote/Money.h"
#include "ui/book/OrderChangesTable.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString Figures(const TOrderInputs& inputs) {
    // The first arg call fills %1 to %6 with texts in a single pass and leaves %7 for the fill
    // width. Colour and design are joined on afterwards, so a percent sign in them is not taken
    // for a place marker.
    return QStringLiteral("%1%2, %3 × %4, дверей %5, средних рамок %6, %7 мм")
               .arg(FromCp1251(inputs.ProfileText), inputs.UseShlegel ? QStringLiteral(", шлегель") : QString(),
                    FromCp1251(inputs.WidthText), FromCp1251(inputs.HeightText), FromCp1251(inputs.DoorsText),
                    FromCp1251(inputs.MiddleFramesText))
               .arg(inputs.FillWidth) +
           (inputs.ColourText.empty() ? QString() : QStringLiteral(", цвет ") + FromCp1251(inputs.ColourText)) +
           (inputs.DesignText.empty() ? QString() : QStringLiteral(", дизайн ") + FromCp1251(inputs.DesignText));
}

QString Customer(const OrderVersion& version) {
    // Empty fields are skipped, so an order with just a name and an address reads "name, address"
    // with no stray commas.
    QStringList fields;
    for (const QString& field : {version.customer, version.phone, version.address, version.note})
        if (!field.isEmpty()) fields << field;
    return fields.join(QStringLiteral(", "));
}

QStringList Cells(const OrderVersion& version) {
    // The cells must stand in the order of the titles in the constructor; a version without a
    // total gets an empty last cell, not a zero.
    return {version.when.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")),
            version.user.isEmpty() ? QString() : version.user + u'@' + version.host, Figures(version.inputs),
            Customer(version), version.total ? QString::fromStdString(RoublesText(*version.total)) : QString()};
}

}  // namespace

OrderHistoryDialog::OrderHistoryDialog(QWidget* parent, const QString& number, const QList<OrderVersion>& versions,
                                       const QList<StatusChange>& statuses, const QList<DateChange>& dates,
                                       std::function<void(const OrderVersion&)> restore)
    : QDialog(parent), versions_(versions), restore_(std::move(restore)) {
    setWindowTitle(QStringLiteral("История заказа %1").arg(number));
    resize(900, 520);
    // The list is expected oldest first. The list itself is reversed, not just its display, to
    // keep rows and indices equal.
    std::reverse(versions_.begin(), versions_.end());

    const QStringList titles{QStringLiteral("Сохранён"), QStringLiteral("Кто"), QStringLiteral("Заказ"),
                             QStringLiteral("Заказчик"), QStringLiteral("Сумма")};
    Versions = new QTableWidget(int(versions_.size()), int(titles.size()));
    Versions->setHorizontalHeaderLabels(titles);
    Versions->setSelectionBehavior(QAbstractItemView::SelectRows);
    Versions->setSelectionMode(QAbstractItemView::SingleSelection);
    Versions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Versions->verticalHeader()->hide();
    Versions->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < versions_.size(); ++row) {
        const QStringList cells = Cells(versions_[row]);
        for (int column = 0; column < cells.size(); ++column)
            Versions->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    Versions->resizeColumnsToContents();

    Changes = NewOrderChangesTable(statuses, dates);

    Problem = new QLabel;
    Problem->setWordWrap(true);
    Problem->setStyleSheet(QStringLiteral("color: #b00020"));
    Problem->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Закрыть"));
    // With ActionRole a click makes the button box emit neither accepted nor rejected, so the
    // dialog stays open until RestoreClick() decides.
    RestoreButton = buttons->addButton(QStringLiteral("Восстановить"), QDialogButtonBox::ActionRole);
    RestoreButton->setEnabled(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &OrderHistoryDialog::reject);
    connect(RestoreButton, &QPushButton::clicked, this, &OrderHistoryDialog::RestoreClick);
    connect(Versions->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { RestoreButton->setEnabled(Versions->selectionModel()->hasSelection()); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Версии заказа:")));
    layout->addWidget(Versions, 3);
    layout->addWidget(new QLabel(QStringLiteral("Статус и даты:")));
    layout->addWidget(Changes, 2);
    layout->addWidget(Problem);
    layout->addWidget(buttons);
}

void OrderHistoryDialog::RestoreClick() {
    const QModelIndexList rows = Versions->selectionModel()->selectedRows();
    if (rows.isEmpty()) return;
    try {
        restore_(versions_[rows.front().row()]);
    } catch (const BookError& error) {
        // The selection is left as it is, so the same version can be tried again or another one
        // chosen.
        Problem->setText(error.russian());
        Problem->show();
        return;
    }
    accept();
}
