/*
 * Builds the panel's widgets and keeps them in step with a DesignEditor, from which the design,
 * the selection and the status are read. A user's action goes through apply, which runs the change
 * on the editor, has refresh rewrite the widgets from the editor's state, then emits the panel's
 * signals. Rewriting a widget can fire the same Qt signals as a user's action, so refreshing_ is
 * raised meanwhile and apply returns at once while it is up.
 */
#include "ui/designer/DesignPanel.h"

#include "ui/designer/DesignTexts.h"
#include "ui/designer/MaterialChoices.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <cmath>

namespace {

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

DesignPanel::DesignPanel(DesignEditor& editor, QWidget* parent) : QWidget(parent), editor_(editor) {
    auto* layout = new QVBoxLayout(this);
    problem_ = new QLabel;
    problem_->setObjectName("problem");
    problem_->setWordWrap(true);
    problem_->setStyleSheet("color: #a00000");
    problem_->hide();
    layout->addWidget(problem_);
    title_ = new QLabel;
    title_->setObjectName("title");
    layout->addWidget(title_);
    layout->addWidget(sectionBox());
    layout->addWidget(doorBox());
    layout->addWidget(historyRow());
    status_ = new QLabel;
    status_->setObjectName("status");
    status_->setWordWrap(true);
    layout->addWidget(status_);
    layout->addStretch();
    // Comes last because it ends in refresh, which writes to the widgets created above.
    setCatalogue(editor_.catalogue());
}

QWidget* DesignPanel::sectionBox() {
    auto* box = new QGroupBox("Секция");
    auto* form = new QFormLayout(box);
    material_ = new QComboBox;
    material_->setObjectName("material");
    materials_ = new QStandardItemModel(material_);
    material_->setModel(materials_);
    form->addRow("Материал:", material_);
    shared_ = new QCheckBox("поровну");
    shared_->setObjectName("shared");
    height_ = new QSpinBox;
    height_->setObjectName("height");
    height_->setSuffix(" мм");
    // Without this, typing 1200 would report 1, 12, 120 and 1200 as separate heights; now the
    // value is reported once typing is finished.
    height_->setKeyboardTracking(false);
    auto* heightRow = new QHBoxLayout;
    heightRow->addWidget(height_, 1);
    heightRow->addWidget(shared_);
    form->addRow("Высота:", heightRow);
    // activated comes only from the user's choice, not from the setCurrentIndex in refreshSection.
    // The row is turned into the material's code, which is what the editor takes.
    connect(material_, &QComboBox::activated, this, [this](int row) {
        const std::string code = materials_->item(row)->data(kMaterialCodeRole).toString().toStdString();
        apply([&] { return editor_.setMaterial(code); });
    });
    // The setRange and setValue calls in refreshSection can fire this too; apply drops those
    // because refreshing_ is up.
    connect(height_, &QSpinBox::valueChanged, this,
            [this](int height) { apply([&] { return editor_.setHeight(height); }); });
    // Enter keeps the edit going; leaving the spin edit ends it, so that what was typed and stepped
    // there is one change for «Отменить».
    connect(height_, &QSpinBox::editingFinished, this, [this] {
        // The comma expression yields false, so ending an edit does not by itself announce a
        // changed design.
        if (!height_->hasFocus()) apply([&] { return editor_.endEdit(), false; });
    });
    connect(shared_, &QCheckBox::toggled, this, [this](bool shared) {
        apply([&] {
            // An edit is ended on both sides of the change, so that ticking or unticking is not
            // joined to the heights typed before it or after it.
            editor_.endEdit();
            // Ticking clears the fixed height. Unticking fixes the section at the whole
            // millimetres the spin box shows, so a shared 733.3 mm becomes 733.
            const bool changed =
                editor_.setHeight(shared ? std::nullopt : std::optional<std::int32_t>(height_->value()));
            editor_.endEdit();
            return changed;
        });
    });
    return box;
}

QWidget* DesignPanel::doorBox() {
    auto* box = new QGroupBox("Дверь");
    auto* form = new QFormLayout(box);
    frames_ = new QLabel;
    frames_->setObjectName("frames");
    addFrame_ = new QPushButton("Добавить рамку");
    addFrame_->setObjectName("addFrame");
    removeFrame_ = new QPushButton("Убрать рамку");
    removeFrame_->setObjectName("removeFrame");
    auto* framesRow = new QHBoxLayout;
    framesRow->addWidget(frames_, 1);
    framesRow->addWidget(addFrame_);
    framesRow->addWidget(removeFrame_);
    form->addRow("Средние рамки:", framesRow);
    copyTo_ = new QPushButton;
    copyTo_->setObjectName("copyTo");
    // The menu starts empty; refreshCopyMenu fills it for the selected door.
    copyTo_->setMenu(new QMenu(copyTo_));
    copyAll_ = new QPushButton("Ко всем дверям");
    copyAll_->setObjectName("copyAll");
    auto* copyRow = new QHBoxLayout;
    copyRow->addWidget(copyTo_);
    copyRow->addWidget(copyAll_);
    copyRow->addStretch();
    form->addRow(copyRow);
    colour_ = new QComboBox;
    colour_->setObjectName("colour");
    colour_->setEditable(true);
    // A typed colour goes to the design without being added to the suggestions.
    colour_->setInsertPolicy(QComboBox::NoInsert);
    form->addRow("Цвет профиля:", colour_);
    connect(addFrame_, &QPushButton::clicked, this, [this] { apply([&] { return editor_.addMiddleFrame(); }); });
    connect(removeFrame_, &QPushButton::clicked, this, [this] { apply([&] { return editor_.removeMiddleFrame(); }); });
    connect(copyAll_, &QPushButton::clicked, this, [this] { apply([&] { return editor_.copyToAllDoors(); }); });
    connect(colour_->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        // editingFinished also comes when the field merely loses focus. The modified flag is set
        // by typing and not by setCurrentText, so an untouched field makes no change.
        if (colour_->lineEdit()->isModified()) takeColour();
    });
    connect(colour_, &QComboBox::activated, this, &DesignPanel::takeColour);
    return box;
}

QWidget* DesignPanel::historyRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    undo_ = new QPushButton("Отменить");
    undo_->setObjectName("undo");
    redo_ = new QPushButton("Повторить");
    redo_->setObjectName("redo");
    layout->addWidget(undo_);
    layout->addWidget(redo_);
    layout->addStretch();
    auto* undoKey = new QAction(this);
    undoKey->setShortcut(QKeySequence("Ctrl+Z"));
    // The shortcut works only while the focus is in the panel or one of its children, and for that
    // the action must also be added to the panel, as is done below.
    undoKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    auto* redoKey = new QAction(this);
    redoKey->setShortcut(QKeySequence("Ctrl+Shift+Z"));
    redoKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(undoKey);
    addAction(redoKey);
    const auto undo = [this] { apply([&] { return editor_.undo(); }); };
    const auto redo = [this] { apply([&] { return editor_.redo(); }); };
    connect(undo_, &QPushButton::clicked, this, undo);
    connect(undoKey, &QAction::triggered, this, undo);
    connect(redo_, &QPushButton::clicked, this, redo);
    connect(redoKey, &QAction::triggered, this, redo);
    return row;
}

void DesignPanel::setCatalogue(const MaterialCatalogue& catalogue) {
    editor_.setCatalogue(catalogue);
    // Refilling the model can move the combo box's current row. The flag covers that, and the
    // refresh below selects the row of the section's material again.
    refreshing_ = true;
    FillMaterialChoices(*materials_, editor_.catalogue());
    refreshing_ = false;
    refresh();
}

void DesignPanel::setCatalogueProblem(const QString& problem) {
    problem_->setText(problem);
    problem_->setVisible(!problem.isEmpty());
}

void DesignPanel::setColours(const QStringList& colours) {
    refreshing_ = true;
    // clear empties the edit field as well, and adding items to an empty combo box can put the
    // first of them there, so the text is kept and written back.
    const QString typed = colour_->currentText();
    colour_->clear();
    colour_->addItems(colours);
    colour_->setCurrentText(typed);
    refreshing_ = false;
}

void DesignPanel::takeColour() {
    const std::string colour = colour_->currentText().trimmed().toStdString();
    // Cleared before apply, because refresh leaves a modified field alone. The field then shows
    // the design's colour, whether the editor took the new one or not.
    colour_->lineEdit()->setModified(false);
    apply([&] { return editor_.setColour(colour); });
}

// `change` returns whether the design changed. It runs before apply returns, so callers may
// capture their locals by reference. The signals come after refresh, so their receivers find the
// panel up to date.
template <typename Change>
void DesignPanel::apply(Change change) {
    if (refreshing_) return;
    // Kept for comparison, since a change may move the selection without changing the design. A
    // changed design emits selectionChanged too, even when the selection is the same.
    const DesignSelection selected = editor_.selection();
    const bool changed = change();
    refresh();
    if (changed) emit designChanged();
    if (changed || editor_.selection() != selected) emit selectionChanged();
}

void DesignPanel::refresh() {
    // Stays up until the last widget is written; refreshSection and refreshDoor rely on it and do
    // not raise it themselves.
    refreshing_ = true;
    const DesignSelection selection = editor_.selection();
    // The selection may name no section, for example in a design without doors. The title is then
    // emptied, and the section and door parts, which index without checking, are skipped.
    const bool selected = Selects(editor_.design(), selection);
    title_->setText(selected ? Utf8(SectionTitle(selection)) +
                                   QString(" из %1").arg(editor_.design().doors[selection.door].sections.size())
                             : QString());
    const std::initializer_list<QWidget*> sectionWidgets = {material_,    shared_, height_, addFrame_,
                                                            removeFrame_, copyTo_, copyAll_};
    // This must come before refreshSection and refreshDoor, which then disable single widgets
    // again, such as the height without a range or the button for adding a frame to a full door.
    for (QWidget* widget : sectionWidgets) widget->setEnabled(selected);
    if (selected) {
        refreshSection();
        refreshDoor();
    }
    // What the user is typing stays until it is taken.
    if (!colour_->lineEdit()->isModified()) colour_->setCurrentText(Utf8(editor_.design().colour));
    undo_->setEnabled(editor_.canUndo());
    redo_->setEnabled(editor_.canRedo());
    status_->setText(Utf8(editor_.status()));
    refreshing_ = false;
}

void DesignPanel::refreshSection() {
    const DesignSelection selection = editor_.selection();
    const DesignDoor& door = editor_.design().doors[selection.door];
    const DesignSection& section = door.sections[selection.section];
    const Material* material = editor_.catalogue().Find(section.material);
    // A material the catalogue lacks leaves the combo box with no row chosen, rather than showing
    // another material.
    material_->setCurrentIndex(material ? MaterialChoiceRow(*materials_, material->code) : -1);
    const std::optional<HeightRange> range = editor_.heightRange();
    height_->setEnabled(range.has_value());
    // The range goes first because a spin box clamps the value it is given: with an old maximum of
    // 900, a height of 1200 would show as 900.
    if (range) height_->setRange(range->least, range->most);
    const double shown = SectionHeights(door, editor_.doorHeight())[selection.section];
    // A fixed height is shown as it is, a shared one rounded to the nearest millimetre: 733.3
    // shows as 733. The rounding stays in the spin box and does not reach the design.
    height_->setValue(section.height ? *section.height : int(std::lround(shown)));
    shared_->setChecked(!section.height);
}

void DesignPanel::refreshDoor() {
    const std::size_t sections = editor_.design().doors[editor_.selection().door].sections.size();
    // Middle frames lie between sections, so three sections show 2. The subtraction is unsigned
    // and needs at least one section, which refresh has checked.
    frames_->setText(QString::number(sections - 1));
    addFrame_->setEnabled(sections < kMostSections);
    removeFrame_->setEnabled(sections > 1);
    refreshCopyMenu();
}

void DesignPanel::refreshCopyMenu() {
    const std::size_t from = editor_.selection().door;
    const std::pair<std::size_t, std::size_t> menuFor{from, editor_.design().doors.size()};
    // A design of one door has no other door to copy to.
    copyTo_->setEnabled(menuFor.second > 1);
    // Built again only when the doors it lists change, so that no action is deleted while it is triggered.
    if (menuFor == copyMenuFor_) return;
    // The initial pair, SIZE_MAX and 0, matches no selected door, so the first call always builds
    // the menu.
    copyMenuFor_ = menuFor;
    copyTo_->setText(QString("Как у двери %1…").arg(from + 1));
    QMenu* menu = copyTo_->menu();
    menu->clear();
    for (std::size_t door = 0; door < editor_.design().doors.size(); ++door) {
        if (door == from) continue;
        // The door's index is captured by value, since the loop variable is gone when the action
        // is triggered. With the second of three doors selected, the menu offers doors 1 and 3.
        connect(menu->addAction(QString("Дверь %1").arg(door + 1)), &QAction::triggered, this,
                [this, door] { apply([&] { return editor_.copyToDoor(door); }); });
    }
}
