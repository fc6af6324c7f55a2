#include "output/SaveDialog.h"

#include <QComboBox>
#include <QFileDialog>

namespace {

const QString kTitle = QStringLiteral("Сохранить расчеты Korvena");
const QString kTextFiles = QStringLiteral("Текстовый файл (*.txt)");
const QString kAllFiles = QStringLiteral("Все файлы (*.*)");
// Qt reads the pattern from a type's text, and "*.*" would hide names without a dot and turn
// "name.txt" into "name.*" on switching to it; so the dialog filters by "*" and shows kAllFiles.
const QString kAllFilesFilter = QStringLiteral("Все файлы (*)");

void ShowAllFilesTypeAs(QFileDialog& dialog, const QString& text) {
    if (auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) types->setItemText(1, text);
}

void Configure(QFileDialog& dialog) {
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setNameFilters({kTextFiles, kAllFilesFilter});
    ShowAllFilesTypeAs(dialog, kAllFiles);
    dialog.selectNameFilter(kTextFiles);
}

}  // namespace

std::optional<QString> TSaveDialog::execute(QWidget* parent) {
    QFileDialog dialog(parent, kTitle);
    Configure(dialog);
    if (fileName_.isEmpty()) dialog.setDirectory(initialDir_);
    else dialog.selectFile(fileName_);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    fileName_ = dialog.selectedFiles().constFirst();
    return fileName_;
}
