/*
 * Turns mouse and key input on the drawn doors into calls on the shared editor, and draws the
 * editor's selection over the base class's picture. Painting and hit tests both take their
 * geometry from shapes(), worked out afresh on each call. A press with the left button either
 * starts a drag, kept in drag_ until a release, or selects a section; moves during a drag feed the
 * editor the new height of the section above the frame. The handlers report through changed(),
 * which repaints and picks the signal.
 */
#include "ui/DesignerSketch.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr double kFrameGrip = 4;  // px above and below a middle frame that still take it
const QColor kSelection(0x10, 0x50, 0xd0);

// The doors' indices, the front ones first.
std::vector<std::size_t> FrontFirst(const std::vector<SketchDoorShape>& shapes) {
    std::vector<std::size_t> order;
    // Two passes keep the original order within each group: doors that are back, front, back give
    // 1, 0, 2.
    for (const bool front : {true, false})
        for (std::size_t i = 0; i < shapes.size(); ++i)
            if (shapes[i].front == front) order.push_back(i);
    return order;
}

}  // namespace

DesignerSketch::DesignerSketch(DesignEditor& editor, QWidget* parent) : SketchView(parent), editor_(editor) {
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves arrive only while a button is held, and the cursor would not change
    // over a frame.
    setMouseTracking(true);
}

std::vector<SketchDoorShape> DesignerSketch::shapes() const {
    if (!sketch()) return {};
    std::vector<SketchDoorShape> doors = SketchDoorShapes(rect(), *sketch(), materials());
    // A sketch of another design than the editor's, between a change and the order that follows it.
    if (doors.size() != editor_.design().doors.size()) return {};
    // Section counts must agree too, since indices found in these shapes are handed to the editor
    // and the editor's selection indexes them.
    for (std::size_t i = 0; i < doors.size(); ++i)
        if (doors[i].sections.size() != editor_.design().doors[i].sections.size()) return {};
    return doors;
}

void DesignerSketch::paintPicture(QPainter& painter) {
    SketchView::paintPicture(painter);
    const std::vector<SketchDoorShape> doors = shapes();
    const DesignSelection selection = editor_.selection();
    // With no shapes every index is out of range, so nothing is drawn over a sketch that does not
    // match the design.
    if (selection.door >= doors.size()) return;
    const SketchDoorShape& door = doors[selection.door];
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kSelection, 1, Qt::DashLine));
    painter.drawRect(door.outline.adjusted(-2, -2, 2, 2));
    if (selection.section >= door.sections.size()) return;
    painter.setPen(QPen(kSelection, hasFocus() ? 3 : 2));
    // Insetting by half of the 3 px focused pen keeps the line inside the section.
    painter.drawRect(door.sections[selection.section].adjusted(1.5, 1.5, -1.5, -1.5));
}

std::optional<DesignerSketch::Drag> DesignerSketch::frameAt(const QPointF& point) const {
    const std::vector<SketchDoorShape> doors = shapes();
    for (const std::size_t i : FrontFirst(doors)) {
        const SketchDoorShape& door = doors[i];
        if (!door.outline.contains(point)) continue;
        for (std::size_t frame = 0; frame < door.middleFrames.size(); ++frame) {
            if (!door.middleFrames[frame].adjusted(0, -kFrameGrip, 0, kFrameGrip).contains(point)) continue;
            // A door drawn 440 px high and 2200 mm tall gives 0.2 px per mm, so an upper section
            // of 100 px is 500 mm; the floor of 1 avoids dividing by zero.
            const double pixelsPerMm = door.outline.height() / std::max(editor_.doorHeight(), 1);
            return Drag{i, frame, point.y(), door.sections[frame].height() / pixelsPerMm, pixelsPerMm};
        }
        return std::nullopt;  // a door in front hides the doors behind it
    }
    return std::nullopt;
}

std::optional<DesignSelection> DesignerSketch::sectionAt(const QPointF& point) const {
    const std::vector<SketchDoorShape> doors = shapes();
    for (const std::size_t i : FrontFirst(doors)) {
        if (!doors[i].outline.contains(point)) continue;
        for (std::size_t section = 0; section < doors[i].sections.size(); ++section)
            if (doors[i].sections[section].contains(point)) return DesignSelection{i, section};
        return std::nullopt;
    }
    return std::nullopt;
}

void DesignerSketch::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton) return;
    // Frames are tried before sections because their grip reaches past the frame on both sides.
    drag_ = frameAt(event->position());
    if (drag_) {
        // The frame's index is also that of the section above it, which becomes the selection.
        if (editor_.select({drag_->door, drag_->frame})) changed(false);
        return;
    }
    if (const std::optional<DesignSelection> section = sectionAt(event->position()))
        if (editor_.select(*section)) changed(false);
}

void DesignerSketch::mouseMoveEvent(QMouseEvent* event) {
    if (!drag_) {
        setCursor(frameAt(event->position()) ? Qt::SplitVCursor : Qt::ArrowCursor);
        return;
    }
    // Measured from the press, not the last move, so rounding does not add up: 30 px down at 0.2
    // px per mm is 150 mm, taking 500 to 650.
    const double moved = (event->position().y() - drag_->pressY) / drag_->pixelsPerMm;
    const auto upper = std::int32_t(std::lround(drag_->upperMm + moved));
    changed(editor_.dragFrame(drag_->door, drag_->frame, upper));
}

void DesignerSketch::mouseReleaseEvent(QMouseEvent*) {
    if (!drag_) return;
    drag_.reset();
    editor_.endEdit();
    changed(false);
}

void DesignerSketch::keyPressEvent(QKeyEvent* event) {
    // Alt and keypad flags are dropped so that they do not spoil the exact comparisons below.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    if (event->key() == Qt::Key_Z && modifiers == Qt::ControlModifier) return changed(editor_.undo());
    if (event->key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return changed(editor_.redo());
    std::optional<SelectionMove> move;
    switch (event->key()) {
    case Qt::Key_Up: move = SelectionMove::Up; break;
    case Qt::Key_Down: move = SelectionMove::Down; break;
    case Qt::Key_Left: move = SelectionMove::Left; break;
    case Qt::Key_Right: move = SelectionMove::Right; break;
    default: return SketchView::keyPressEvent(event);
    }
    editor_.move(*move);
    changed(false);
}

// The panel shows the status line of a refused change too, so it hears of every step.
void DesignerSketch::changed(bool design) {
    update();
    if (design) emit designChanged();
    else emit selectionChanged();
}
