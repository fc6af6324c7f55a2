#pragma once
// A number field with up and down buttons that holds any text the user types or pastes.
// Unlike QSpinBox it never rejects or rewrites a text on its own: the program reads the
// text and decides. The value is the text's whole number, kept in range only by stepping
// and on leaving the field.

#include <QAbstractSpinBox>

#include <optional>

class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    Q_PROPERTY(int increment READ increment WRITE setIncrement)
    Q_PROPERTY(int minValue READ minValue WRITE setMinValue)
    Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)

public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    int increment() const { return increment_; }
    void setIncrement(int increment) { increment_ = increment; }
    int minValue() const { return minValue_; }
    void setMinValue(int value) { minValue_ = value; }
    int maxValue() const { return maxValue_; }
    void setMaxValue(int value) { maxValue_ = value; }

    // Writing the text shown raises no change.
    void setText(const QString& text);
    int cursorPosition() const;
    void setCursorPosition(int position);

    void stepBy(int steps) override;

signals:
    // Every change of the text: typed, deleted, cut, pasted, stepped, corrected or written.
    void changed();

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    std::optional<int> wholeNumber() const;
    int clamped(long long value) const;
    bool refuses(const QKeyEvent& event) const;
    void stopStepping();

    int increment_ = 1;
    int minValue_ = 0;
    int maxValue_ = 100;
};
