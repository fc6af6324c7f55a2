#pragma once
// The cutting diagram of the current plan, as wide as the widget and as tall as it needs.

#include "plan/CuttingPlan.h"
#include "ui/PictureView.h"

#include <QString>

#include <optional>

class DiagramView : public PictureView {
    Q_OBJECT

public:
    explicit DiagramView(QWidget* parent = nullptr);

    void setPlan(const CuttingPlan& plan);
    // A plain message instead of a diagram.
    void setMessage(const QString& message);
    const std::optional<CuttingPlan>& plan() const { return plan_; }
    const QString& message() const { return message_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintPicture(QPainter& painter) override;

private:
    std::optional<CuttingPlan> plan_;
    QString message_;
};
