/*
 * Keeps either a plan, with its optional sheets and failed orders, or a message, and paints
 * whichever is set. setPlan() and setMessage() each replace the other's state, then ask for a new
 * layout and a repaint. Layout and painting both take the bars' height from BarsHeight(), so the
 * sheets start where the layout left room for them.
 */
#include "ui/DiagramView.h"

#include "drawing/Canvas.h"
#include "drawing/CuttingDiagram.h"
#include "drawing/SheetDiagram.h"

#include <QPainter>

#include <cmath>

DiagramView::DiagramView(QWidget* parent) : PictureView(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void DiagramView::setPlan(const BarPlan& plan, const std::optional<SheetPlan>& sheets,
                          const std::vector<FailedOrder>& failed) {
    plan_ = plan;
    sheets_ = sheets;
    failed_ = failed;
    message_.clear();
    updateGeometry();
    update();
}

void DiagramView::setMessage(const QString& message) {
    plan_.reset();
    sheets_.reset();
    failed_.clear();
    message_ = message;
    updateGeometry();
    update();
}

double DiagramView::BarsHeight(int width) const {
    // Reads plan_ unchecked, so callers make sure there is a plan first.
    return std::ceil(CuttingDiagramHeight(*plan_, width, failed_));
}

int DiagramView::heightForWidth(int width) const {
    if (!plan_) return 200;
    // Each part is rounded up by itself: 410.2 for bars and 120.5 for sheets give 411 + 121 = 532.
    return int(BarsHeight(width) + (sheets_ ? std::ceil(SheetDiagramHeight(*sheets_, width)) : 0.0));
}

QSize DiagramView::sizeHint() const {
    return QSize(760, heightForWidth(760));
}

void DiagramView::paintPicture(QPainter& painter) {
    if (plan_) {
        const double bars = BarsHeight(width());
        PaintCuttingDiagram(painter, QRectF(0, 0, width(), bars), *plan_, failed_);
        if (sheets_) PaintSheetDiagram(painter, QRectF(0, bars, width(), height() - bars), *sheets_);
        return;
    }
    painter.fillRect(rect(), Qt::white);
    painter.save();
    DrawMessage(painter, BeginCanvas(painter, rect()), QStringLiteral("Раскрой не построен"), message_);
    painter.restore();
}
