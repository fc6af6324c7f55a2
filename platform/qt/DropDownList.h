#pragma once
// A pick-only list that can be chosen from by typing: typed characters open the list
// (autoDropDown) and select the first item that begins with them; when they spell an item
// the list closes again (autoCloseUp). Characters that begin no item change nothing.

#include <QAbstractItemView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPointer>

class TDropDownList : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(bool autoDropDown READ autoDropDown WRITE setAutoDropDown)
    Q_PROPERTY(bool autoCloseUp READ autoCloseUp WRITE setAutoCloseUp)

public:
    explicit TDropDownList(QWidget* parent = nullptr);

    bool autoDropDown() const { return autoDropDown_; }
    void setAutoDropDown(bool on) { autoDropDown_ = on; }
    bool autoCloseUp() const { return autoCloseUp_; }
    void setAutoCloseUp(bool on) { autoCloseUp_ = on; }

    bool isDroppedDown() const;

    // The list, with its window, is created when first opened rather than with the field.
    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool typeAhead(const QString& typed);
    bool stepInOpenList(int key);
    int firstItemStartingWith(const QString& prefix) const;
    void select(int row);

    bool autoDropDown_ = false;
    bool autoCloseUp_ = false;
    QString typed_;
    QElapsedTimer sinceLastTyped_;
    QPointer<QAbstractItemView> openedView_;  // null until the list is first opened
};
