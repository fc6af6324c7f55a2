#pragma once
// The panel beside the sketch that shows and changes the selected door and section of a design: its
// material, its height, the door's middle frames, copying the door, the profile's colour, «Отменить»
// and «Повторить», and the designer's status line.

#include "ui/designer/DesignEditor.h"

#include <QWidget>

#include <cstdint>
#include <utility>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QStandardItemModel;

class DesignPanel : public QWidget {
    Q_OBJECT

public:
    // Works on `editor`, which outlives the panel.
    explicit DesignPanel(DesignEditor& editor, QWidget* parent = nullptr);

    // The catalogue the materials are chosen from, given to the editor as well.
    void setCatalogue(const MaterialCatalogue& catalogue);
    // Why the catalogue chosen cannot be used (the default materials are offered meanwhile); empty
    // when it can.
    void setCatalogueProblem(const QString& problem);
    // The colours the colour drop-down suggests; any other may be typed.
    void setColours(const QStringList& colours);
    // Shows the editor as it is now, after a change made elsewhere (a click or drag on the sketch, the
    // main window's selectors).
    void refresh();

signals:
    // The panel changed the design, or the selection; the sketch and the figures follow.
    void designChanged();
    void selectionChanged();

private:
    QWidget* sectionBox();
    QWidget* doorBox();
    QWidget* historyRow();
    void refreshSection();
    void refreshDoor();
    void refreshCopyMenu();
    void takeColour();
    // Runs `change` on the editor, then shows the result and tells whether the design changed.
    template <typename Change>
    void apply(Change change);

    DesignEditor& editor_;
    bool refreshing_ = false;
    std::pair<std::size_t, std::size_t> copyMenuFor_{SIZE_MAX, 0};  // the selected door and the doors it lists
    QLabel* problem_;
    QLabel* title_;
    QComboBox* material_;
    QStandardItemModel* materials_;
    QCheckBox* shared_;
    QSpinBox* height_;
    QLabel* frames_;
    QPushButton* addFrame_;
    QPushButton* removeFrame_;
    QPushButton* copyTo_;
    QPushButton* copyAll_;
    QComboBox* colour_;
    QPushButton* undo_;
    QPushButton* redo_;
    QLabel* status_;
};
