#pragma once
// What the companion window's views of a picture share: the whole picture painted again on every paint
// event, and a signal after it.

#include <QWidget>

class QPainter;

class PictureView : public QWidget {
    Q_OBJECT

public:
    explicit PictureView(QWidget* parent = nullptr) : QWidget(parent) {}

signals:
    // After each paint: benchmarks and tests wait for it.
    void painted();

protected:
    void paintEvent(QPaintEvent* event) final;

    // Paints every pixel of the view.
    virtual void paintPicture(QPainter& painter) = 0;
};
