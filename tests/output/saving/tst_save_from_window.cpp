// Saving through the real main window: its button, its save dialog, its error box.

#include "ModalDialogs.h"
#include "SavedFiles.h"
#include "calc/DoorSet.h"
#include "calc/OrderInputs.h"
#include "calc/Report.h"
#include "platform/qt/Cp1251Text.h"
#include "platform/qt/ErrorBox.h"
#include "ui/uMain.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

namespace {

struct SeenDialog {
    QString folder;
};

// Records where the save dialog opened, then confirms `path` in it; a dialog that stays open
// is cancelled later, so that a failing test ends.
void ConfirmInSaveDialog(SeenDialog& seen, const QString& path, std::function<void()> afterwards = {}) {
    // This returns before any dialog is open, so the path and the follow-up are captured by value.
    // `seen` is captured by reference and must outlive the click that opens the dialog.
    WhenModalAppears([&seen, path, afterwards](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // Some other modal window, such as an error box, is closed so that the click can return.
        if (!dialog) return modal->close(), void();
        seen.folder = dialog->directory().absolutePath();
        FileNameField(dialog)->setText(path);
        // Must run before the confirmation, which can bring up the error box at once; whatever is
        // to close that box has to be waiting already.
        if (afterwards) afterwards();
        ConfirmFileDialog(dialog);
    });
}

}  // namespace

class TestSaveFromWindow : public QObject {
    Q_OBJECT

private slots:
    void init() {
        folder_.emplace();
        QVERIFY(folder_->isValid());
        form_.emplace();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(&*form_));
    }

    void cleanup() { form_.reset(); }

    void button1SavesTheReport() {
        SeenDialog seen;
        // Typed without an extension; the file is looked for below with ".txt" added.
        ConfirmInSaveDialog(seen, folder_->filePath("заказ"));

        // Returns only after the dialog has closed and the saving is done, so the file can be read
        // straight away.
        QTest::mouseClick(form_->Button1, Qt::LeftButton);

        QCOMPARE(seen.folder, QCoreApplication::applicationDirPath());
        // Nothing was typed or calculated, so the window's results are the default report from the
        // start.
        QCOMPARE(Contents(folder_->filePath("заказ.txt")), DefaultReportBytes());
    }

    void fileThatCannotBeCreatedShowsTheErrorBox() {
        const QString text = form_->MResults->toPlainText();
        const QString path = folder_->filePath("missing/r.txt");
        SeenDialog seen;
        SeenMessageBox box;
        ConfirmInSaveDialog(seen, path, [&box] { CloseNextMessageBox(box); });

        QTest::mouseClick(form_->Button1, Qt::LeftButton);

        QVERIFY(box.seen);
        QCOMPARE(box.caption, ApplicationTitle());
        QCOMPARE(box.icon, int(QMessageBox::Critical));
        // The box shows the exception's message with a full stop added.
        QCOMPARE(box.text, QStringLiteral("Cannot create file \"%1\". %2.").arg(path, qt_error_string(ENOENT)));
        QCOMPARE(box.buttons.size(), 1);
        QCOMPARE(form_->MResults->toPlainText(), text);
        QVERIFY(form_->isVisible());
        // The missing folder must not have been created on the way to the error.
        QVERIFY(QDir(folder_->path()).isEmpty());
    }

private:
    std::optional<QTemporaryDir> folder_;
    std::optional<TForm1> form_;
};

QTEST_MAIN(TestSaveFromWindow)
#include "tst_save_from_window.moc"
