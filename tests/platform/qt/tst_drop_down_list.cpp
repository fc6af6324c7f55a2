/*
 * Types into a drop-down list and checks which item becomes current, whether the list is open and
 * how many index changes are reported. Each test builds its own box in list_ through makeList,
 * which turns automatic opening and closing on and leaves the first item current. Keys start at
 * the closed field and move to the list's view once typing has opened it.
 */
#include "Typing.h"
#include "platform/qt/DropDownList.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Keys go to the list while it is open, to the field while it is closed.
QWidget* KeyTarget(TDropDownList& list) {
    return list.isDroppedDown() ? static_cast<QWidget*>(list.view()) : &list;
}

}  // namespace

class TestDropDownList : public QObject {
    Q_OBJECT

    std::unique_ptr<TDropDownList> list_;

    void makeList(const QStringList& items) {
        list_ = std::make_unique<TDropDownList>();
        list_->addItems(items);
        list_->setAutoDropDown(true);
        list_->setAutoCloseUp(true);
        list_->show();
        QVERIFY(QTest::qWaitForWindowActive(list_.get()));
    }

private slots:
    // Runs after each test, so that a list left open does not keep the focus from the next test's
    // box.
    void cleanup() { list_.reset(); }

    void typingAnItemSelectsItAndClosesTheList() {
        makeList({"2", "3", "4", "5"});
        // The spy is made after makeList, since filling the box changes the index as well and
        // would be counted.
        QSignalSpy changes(list_.get(), &QComboBox::currentIndexChanged);
        TypeText(list_.get(), "3");
        QCOMPARE(list_->currentText(), "3");
        QCOMPARE(changes.count(), 1);
        QVERIFY(!list_->isDroppedDown());
    }

    void typingWhatBeginsNoItemOpensTheListAndChangesNothing() {
        makeList({"2", "3", "4", "5"});
        QSignalSpy changes(list_.get(), &QComboBox::currentIndexChanged);
        TypeText(list_.get(), "6");
        QVERIFY(list_->isDroppedDown());
        QCOMPARE(list_->currentText(), "2");
        QCOMPARE(changes.count(), 0);

        // The open list takes the keys and keeps the same rules.
        TypeText(KeyTarget(*list_), "4");
        QCOMPARE(list_->currentText(), "4");
        QVERIFY(!list_->isDroppedDown());
    }

    // Letter case is ignored in the match. "п" begins both items, so the list stays open on the
    // first, and it is the last letter that settles on "Профиль С".
    void aPrefixKeepsTheListOpenUntilAnItemIsSpelt() {
        makeList({"Профиль Н", "Профиль С"});
        TypeText(list_.get(), "п");
        QVERIFY(list_->isDroppedDown());
        QCOMPARE(list_->currentIndex(), 0);
        // The target is looked up again for each character, because a key may open or close the
        // list.
        for (const QChar c : QString("рофиль с")) TypeText(KeyTarget(*list_), QString(c));
        QCOMPARE(list_->currentText(), "Профиль С");
        QVERIFY(!list_->isDroppedDown());
    }

    // Creating every list's window with its field would slow the main window's start-up.
    void theListIsCreatedWhenFirstOpened() {
        makeList({"0", "1", "2"});
        QVERIFY(!list_->isDroppedDown());
        // Looks for the view among the children, because calling view() would itself create it.
        QVERIFY(!list_->findChild<QAbstractItemView*>());
        QTest::keyClick(list_.get(), Qt::Key_F4);
        QVERIFY(list_->isDroppedDown());
        QTest::keyClick(list_->view(), Qt::Key_Down);
        QCOMPARE(list_->currentText(), "1");
    }

    void arrowKeysOnTheOpenListChooseAtOnce() {
        makeList({"0", "1", "2"});
        list_->showPopup();
        QSignalSpy changes(list_.get(), &QComboBox::currentIndexChanged);
        QTest::keyClick(list_->view(), Qt::Key_Down);
        QCOMPARE(list_->currentText(), "1");
        QTest::keyClick(list_->view(), Qt::Key_Up);
        QTest::keyClick(list_->view(), Qt::Key_Up);
        QCOMPARE(list_->currentText(), "0");
        // Three keys but two changes: Down goes from "0" to "1", the first Up goes back to "0",
        // and the second finds no item above.
        QCOMPARE(changes.count(), 2);
    }

    void withoutAutoDropDownTypingSelectsOnTheClosedList() {
        makeList({"2", "3", "4", "5"});
        list_->setAutoDropDown(false);
        TypeText(list_.get(), "5");
        QCOMPARE(list_->currentText(), "5");
        QVERIFY(!list_->isDroppedDown());
    }
};

QTEST_MAIN(TestDropDownList)
#include "tst_drop_down_list.moc"
