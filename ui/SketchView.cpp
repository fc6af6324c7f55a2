#include "ui/SketchView.h"

#include <QPainter>

SketchView::SketchView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);  // the sketch paints every pixel
    setMinimumSize(320, 240);
}

void SketchView::setSketch(const SketchOrder& sketch) {
    sketch_ = sketch;
    update();
}

void SketchView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (sketch_) PaintSketch(painter, rect(), *sketch_);
    else painter.fillRect(rect(), Qt::white);
    emit painted();
}
