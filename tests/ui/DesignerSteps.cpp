/*
 * Plays a user's actions on the designer's widgets through Qt events, signals and menu actions,
 * and reads the panel's status line back. OpenDesigner comes first: the other steps take the
 * window it returns and reach the sketch and the panel through its Designer. Places on the sketch
 * are asked of shapes() at each click or drag, so they follow the present layout. Panel widgets
 * are looked up by object name, so renaming one there breaks its step here.
 */
#include "DesignerSteps.h"

#include "ui/DesignerSketch.h"
#include "ui/DesignerTab.h"
#include "ui/PicturesWindow.h"
#include "ui/designer/DesignPanel.h"
#include "ui/designer/MaterialChoices.h"
#include "ui/uMain.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>

namespace {

// Both indices count from 0; one out of range aborts the program through qFatal instead of
// clicking somewhere else.
QPointF Centre(PicturesWindow& pictures, std::size_t door, std::size_t section) {
    const std::vector<SketchDoorShape> shapes = pictures.Designer->Sketch->shapes();
    if (door >= shapes.size() || section >= shapes[door].sections.size()) qFatal("no such section on the sketch");
    return shapes[door].sections[section].center();
}

// The left button is always the one that causes the event, while `buttons` is what is still held
// afterwards: the left one during a drag, none on release.
void SendMouse(QWidget* widget, QEvent::Type type, const QPointF& at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

}  // namespace

PicturesWindow* OpenDesigner(TForm1& form) {
    form.SketchAndCutting1->trigger();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* pictures = qobject_cast<PicturesWindow*>(window)) {
            pictures->Tabs->setCurrentWidget(pictures->Designer);
            return QTest::qWaitForWindowExposed(pictures) ? pictures : nullptr;
        }
    return nullptr;
}

void ClickSection(PicturesWindow& pictures, std::size_t door, std::size_t section) {
    QTest::mouseClick(pictures.Designer->Sketch, Qt::LeftButton, {}, Centre(pictures, door, section).toPoint());
}

void PressKey(PicturesWindow& pictures, int key, Qt::KeyboardModifiers modifiers) {
    pictures.Designer->Sketch->setFocus();
    QTest::keyClick(pictures.Designer->Sketch, Qt::Key(key), modifiers);
}

void ChooseMaterial(PicturesWindow& pictures, const QString& code) {
    auto* material = pictures.Designer->Panel->findChild<QComboBox*>("material");
    const int row = MaterialChoiceRow(*qobject_cast<QStandardItemModel*>(material->model()), code.toStdString());
    material->setCurrentIndex(row);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a user's choice, so the
    // signal is sent by hand.
    emit material->activated(row);
}

void TypeHeight(PicturesWindow& pictures, int millimetres) {
    auto* height = pictures.Designer->Panel->findChild<QSpinBox*>("height");
    height->setFocus();
    // With the old number selected the typed digits replace it instead of joining it.
    height->selectAll();
    QTest::keyClicks(height, QString::number(millimetres));
    QTest::keyClick(height, Qt::Key_Return);
}

void ClickButton(PicturesWindow& pictures, const char* name) {
    QTest::mouseClick(pictures.Designer->Panel->findChild<QPushButton*>(name), Qt::LeftButton);
}

void CopyToDoor(PicturesWindow& pictures, std::size_t door) {
    QMenu* menu = pictures.Designer->Panel->findChild<QPushButton*>("copyTo")->menu();
    // The menu counts doors from 1, so door 0 is looked up as «Дверь 1».
    const QString text = QStringLiteral("Дверь %1").arg(door + 1);
    for (QAction* action : menu->actions())
        if (action->text() == text) return action->trigger();
    qFatal("no such door in the copy menu");
}

void DragFrame(PicturesWindow& pictures, std::size_t door, std::size_t frame, int pixels) {
    DesignerSketch* sketch = pictures.Designer->Sketch;
    const std::vector<SketchDoorShape> shapes = sketch->shapes();
    const QPointF start = shapes.at(door).middleFrames.at(frame).center();
    SendMouse(sketch, QEvent::MouseButtonPress, start, Qt::LeftButton);
    constexpr int kMoves = 4;
    // Positions are reckoned from the first `start`, not from the frame as it moves: 40 pixels go
    // as 10, 20, 30 and 40.
    for (int i = 1; i <= kMoves; ++i)
        SendMouse(sketch, QEvent::MouseMove, start + QPointF(0, pixels * i / double(kMoves)), Qt::LeftButton);
    SendMouse(sketch, QEvent::MouseButtonRelease, start + QPointF(0, pixels), Qt::NoButton);
}

QString DesignerStatus(PicturesWindow& pictures) {
    return pictures.Designer->Panel->findChild<QLabel*>("status")->text();
}
