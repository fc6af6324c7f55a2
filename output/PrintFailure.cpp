/*
 * Builds the message box for a failed print and runs it; exec() returns only when the user has
 * closed it.
 */
#include "output/PrintFailure.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

void ShowPrintFailure() {
    QMessageBox box(QMessageBox::Critical, "Error", QStringLiteral("Ошибка печати."), QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton* ok = box.addButton("OK", QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    // Makes Esc answer the box like OK.
    box.setEscapeButton(ok);
    box.exec();
}
