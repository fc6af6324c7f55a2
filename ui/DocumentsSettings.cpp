/*
 * Reads and writes the dialog's choices through QSettings. Loading and saving use the same store
 * name and keys, so that what one writes the other finds.
 */
#include "ui/DocumentsSettings.h"

#include <QSettings>

namespace {

// The number is the document's place in the printers array, so reordering the array would swap the
// saved printers: the labels' is documents/printer1.
QString PrinterKey(std::size_t document) {
    return QStringLiteral("documents/printer%1").arg(document);
}

}  // namespace

DocumentsSettings LoadDocumentsSettings() {
    const QSettings store(QStringLiteral("Korvena"), QStringLiteral("Korvena"));
    DocumentsSettings settings;
    for (std::size_t document = 0; document < settings.printers.size(); ++document)
        settings.printers[document] = store.value(PrinterKey(document)).toString();
    // A missing key keeps the struct's own default.
    settings.labelPaper = store.value("documents/labelPaper", settings.labelPaper).toInt();
    settings.labelSize = store.value("documents/labelSize", settings.labelSize).toString();
    settings.folder = store.value("documents/folder").toString();
    return settings;
}

void SaveDocumentsSettings(const DocumentsSettings& settings) {
    QSettings store(QStringLiteral("Korvena"), QStringLiteral("Korvena"));
    for (std::size_t document = 0; document < settings.printers.size(); ++document)
        store.setValue(PrinterKey(document), settings.printers[document]);
    store.setValue("documents/labelPaper", settings.labelPaper);
    store.setValue("documents/labelSize", settings.labelSize);
    store.setValue("documents/folder", settings.folder);
}
