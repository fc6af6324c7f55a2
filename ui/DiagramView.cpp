/*
 * Holds either a plan or a message and paints whichever it has. The height follows from the width
 * and the plan, so both setters ask the layout to measure again before repainting.
 */
#include "ui/DiagramView.h"

#include "drawing/Canvas.h"
#include "drawing/CuttingDiagram.h"

#include <QPainter>

#include <cmath>

DiagramView::DiagramView(QWidget* parent) : PictureView(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void DiagramView::setPlan(const CuttingPlan& plan) {
    plan_ = plan;
    message_.clear();
    updateGeometry();
    update();
}

void DiagramView::setMessage(const QString& message) {
    plan_.reset();
    message_ = message;
    updateGeometry();
    update();
}

int DiagramView::heightForWidth(int width) const {
    // Rounded up so the last part of a pixel isn't cut off: 812.3 gives 813.
    return plan_ ? int(std::ceil(CuttingDiagramHeight(*plan_, width))) : 200;
}

QSize DiagramView::sizeHint() const {
    return QSize(760, heightForWidth(760));
}

void DiagramView::paintPicture(QPainter& painter) {
    if (plan_) {
        PaintCuttingDiagram(painter, rect(), *plan_);
        return;
    }
    // Also reached before the first plan, when message_ is still empty.
    painter.fillRect(rect(), Qt::white);
    painter.save();
    DrawMessage(painter, BeginCanvas(painter, rect()), QStringLiteral("Раскрой не построен"), message_);
    painter.restore();
}
