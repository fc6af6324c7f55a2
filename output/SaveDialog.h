#pragma once

#include <QString>

#include <optional>

class QWidget;

// The save dialog of the results: Qt's own file dialog, the same on every desktop. It starts in
// the initial folder and, after a confirmed choice, offers the chosen file again. A name without
// an extension gets ".txt", whichever file type is selected; an existing file is chosen without
// a question.
class TSaveDialog {
public:
    void setInitialDir(const QString& dir) { initialDir_ = dir; }

    // Shows the dialog modally. The chosen file's full path, or nullopt when the user cancels
    // or the dialog cannot be shown.
    std::optional<QString> execute(QWidget* parent);

    // The full path of the last confirmed choice; empty before the first.
    QString fileName() const { return fileName_; }

private:
    QString initialDir_;
    QString fileName_;
};
