#pragma once
// The cutting diagram of the current plan, the bars and below them the fill sheets, as wide as the widget and as
// tall as it needs.

#include "plan/model/BarPlan.h"
#include "plan/model/SheetPlan.h"
#include "ui/PictureView.h"

#include <QString>

#include <optional>
#include <vector>

class DiagramView : public PictureView {
    Q_OBJECT

public:
    explicit DiagramView(QWidget* parent = nullptr);

    // `failed` are the orders left out of the plan, listed under the bars.
    void setPlan(const BarPlan& plan, const std::optional<SheetPlan>& sheets = std::nullopt,
                 const std::vector<FailedOrder>& failed = {});
    // A plain message instead of a diagram.
    void setMessage(const QString& message);
    const std::optional<BarPlan>& plan() const { return plan_; }
    const std::optional<SheetPlan>& sheets() const { return sheets_; }
    const std::vector<FailedOrder>& failed() const { return failed_; }
    const QString& message() const { return message_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintPicture(QPainter& painter) override;

private:
    double BarsHeight(int width) const;

    std::optional<BarPlan> plan_;
    std::optional<SheetPlan> sheets_;
    std::vector<FailedOrder> failed_;
    QString message_;
};
