/*
 * Sends mouse, enter and leave events to a label and counts the signals that come out. One test
 * needs a shown window with room around the label, so that a release can land outside it; the
 * other hands the events straight to a label that is not shown.
 */
#include "platform/qt/ClickLabel.h"

#include <QApplication>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QtTest>

class TestClickLabel : public QObject {
    Q_OBJECT

private slots:
    void clickIsPressAndReleaseOnTheLabel() {
        QWidget window;
        auto* label = new TClickLabel(&window);
        label->setText("Файл");
        label->setGeometry(0, 0, 40, 20);
        window.resize(100, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy clicks(label, &TClickLabel::clicked);

        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(clicks.count(), 1);

        // Neither attempt may add to the count: the first uses the right button, and the second
        // presses the left one on the label but releases it at (60, 60), outside its 40 by 20
        // area.
        QTest::mouseClick(label, Qt::RightButton, {}, QPoint(5, 5));
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(60, 60));
        QCOMPARE(clicks.count(), 1);
    }

    void reportsThePointerEnteringAndLeaving() {
        TClickLabel label;
        QSignalSpy entered(&label, &TClickLabel::mouseEntered);
        QSignalSpy left(&label, &TClickLabel::mouseLeft);
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(&label, &enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&label, &leave);
        QCOMPARE(entered.count(), 1);
        QCOMPARE(left.count(), 1);
    }
};

QTEST_MAIN(TestClickLabel)
#include "tst_click_label.moc"
