#pragma once
// The sketch of the current order, drawn to fill the widget.

#include "drawing/Sketch.h"

#include <QWidget>

#include <optional>

class SketchView : public QWidget {
    Q_OBJECT

public:
    explicit SketchView(QWidget* parent = nullptr);

    void setSketch(const SketchOrder& sketch);
    const std::optional<SketchOrder>& sketch() const { return sketch_; }

signals:
    // After each paint: benchmarks and tests wait for it.
    void painted();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<SketchOrder> sketch_;
};
