/*
 * Keeps the latest order and materials catalogue and draws the sketch from them, asking for a
 * repaint when either is replaced; without an order it paints plain white.
 */
#include "ui/SketchView.h"

#include <QPainter>

SketchView::SketchView(QWidget* parent) : PictureView(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);  // the sketch paints every pixel
    setMinimumSize(320, 240);
}

void SketchView::setSketch(const IdentifiedOrder& sketch) {
    sketch_ = sketch;
    update();
}

void SketchView::setMaterials(MaterialCatalogue materials) {
    materials_ = std::move(materials);
    update();
}

void SketchView::paintPicture(QPainter& painter) {
    if (sketch_) PaintSketch(painter, rect(), *sketch_, materials_);
    else painter.fillRect(rect(), Qt::white);
}
