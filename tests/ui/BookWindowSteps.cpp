/*
 * Builds orders, finds the shown pictures window and answers the save question for tests of the
 * book window. AnswerSaveOver has to be called before the step that opens the question, as it only
 * arms a handler for the next modal box.
 */
#include "BookWindowSteps.h"

#include "ModalDialogs.h"
#include "calc/OrderChoices.h"
#include "ui/PicturesWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QtTest>

BookOrder OrderFor(const QString& customer, const char* width) {
    BookOrder order;
    order.customer = customer;
    order.inputs = DefaultOrderInputs();
    order.inputs.WidthText = width;
    return order;
}

PicturesWindow* ShownPicturesWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* pictures = qobject_cast<PicturesWindow*>(window); pictures && pictures->isVisible()) return pictures;
    return nullptr;
}

void AnswerSaveOver(const QString& number, const std::function<void()>& next) {
    // The number and the follow-up are captured by value, since the handler can run after this
    // call has returned.
    WhenModalAppears([number, next](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        for (QAbstractButton* button : box->buttons())
            if (button->text() == "Сохранить поверх " + number) {
                if (next) next();
                return button->click();
            }
        QFAIL(qPrintable("no button to save over in: " + box->text()));
    });
}
