/*
 * Hands each paint event to the subclass, then reports it done.
 */
#include "ui/PictureView.h"

#include <QPainter>

void PictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintPicture(painter);
    emit painted();
}
