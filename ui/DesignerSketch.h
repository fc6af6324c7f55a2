#pragma once
// The sketch as the designer's: a click selects the section under it, the arrow keys move the selection,
// dragging a middle frame changes the heights of the sections beside it, Ctrl+Z and Ctrl+Shift+Z step
// through the changes. The selection is drawn over the sketch.

#include "ui/SketchView.h"
#include "ui/designer/DesignEditor.h"

#include <optional>

class DesignerSketch : public SketchView {
    Q_OBJECT

public:
    // Works on `editor`, which outlives the view.
    explicit DesignerSketch(DesignEditor& editor, QWidget* parent = nullptr);

    // Where the sketch draws each door now, in the view's coordinates.
    std::vector<SketchDoorShape> shapes() const;

signals:
    void designChanged();
    void selectionChanged();

protected:
    void paintPicture(QPainter& painter) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Drag {
        std::size_t door = 0;
        std::size_t frame = 0;
        double pressY = 0;
        double upperMm = 0;  // the upper section's height when pressed
        double pixelsPerMm = 1;
    };
    // The door and middle frame under `point`, the front doors first, as they are drawn over the others.
    std::optional<Drag> frameAt(const QPointF& point) const;
    std::optional<DesignSelection> sectionAt(const QPointF& point) const;
    void changed(bool design);

    DesignEditor& editor_;
    std::optional<Drag> drag_;
};
