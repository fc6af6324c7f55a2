#include "output/PrintLines.h"

#include "output/PrintJob.h"
#include "output/Printer.h"
#include "platform/qt/PlatformErrors.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

void ShowPrintFailure() {
    QMessageBox box(QMessageBox::Critical, "Error", QStringLiteral("Ошибка печати."), QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton* ok = box.addButton("OK", QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

}  // namespace

void PrintLines(const QStringList& lines) { PrintLines(lines, ThePrinter()); }

void PrintLines(const QStringList& lines, Printer& printer) {
    // The window stays live while the job runs; a copy keeps later edits out of the printout.
    const QStringList printed = lines;
    try {
        PrintJob job(printer);
        for (const QString& line : printed) job.writeLine(line);
        job.finish();
    } catch (const EInOutError&) {
        ShowPrintFailure();
    }
}
