#pragma once
// What the documents dialog offers again next time: each paper's own printer (the labels' is seldom the work
// orders'), the labels' paper, and the folder the files were last saved in.

#include <QString>

#include <array>

struct DocumentsSettings {
    std::array<QString, 3> printers;  // the work orders', the labels', the supplier's list's; empty: a file
    int labelPaper = 0;               // the row of the dialog's list of papers
    QString labelSize = QStringLiteral("100x50");
    QString folder;  // empty: the home folder
};

DocumentsSettings LoadDocumentsSettings();
void SaveDocumentsSettings(const DocumentsSettings& settings);
