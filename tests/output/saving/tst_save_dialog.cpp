/*
 * Drives TSaveDialog through Qt's own file dialog and checks the path it returns, the name it
 * keeps and what the user sees. Since execute blocks while the dialog is open, a test first
 * registers a callback with WhenModalAppears, which acts on the dialog, and then calls execute.
 * Callbacks store what they see in local variables, and the comparisons follow once the dialog has
 * closed. No test expects a file to be written, as the dialog only yields a name.
 */
#include "ModalDialogs.h"
#include "output/SaveDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace {

// The object name is that of a widget inside Qt's own file dialog. A native dialog has no such
// child, and the result would be null.
QComboBox* FileTypes(QWidget* dialog) {
    return dialog->findChild<QComboBox*>("fileTypeCombo");
}

// The user picks the next file type from the list, as with the arrow key.
void ChooseNextFileType(QWidget* dialog) {
    // A key press makes the combo box report a choice by the user, to which the file dialog
    // reacts; setting the index from code would not do that.
    QTest::keyClick(FileTypes(dialog), Qt::Key_Down);
}

// Reads the rows below the view's root index, which is the folder on display. Sorting makes the
// result independent of the view's order; it goes by character code, so "README" comes before
// "data.csv".
QStringList ListedNames(QWidget* dialog) {
    const auto* view = dialog->findChild<QListView*>("listView");
    QStringList names;
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
        names << view->model()->index(row, 0, view->rootIndex()).data().toString();
    names.sort();
    return names;
}

// Gives a cancelled dialog a text of its own, so one QCOMPARE covers both results and a failure
// shows which came.
QString Outcome(const std::optional<QString>& chosen) {
    return chosen.value_or(QStringLiteral("<cancelled>"));
}

// A failing QVERIFY leaves this function alone: the failure is recorded, but the calling test runs
// on.
void MakeFile(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// Records any message box the dialog raises (an overwrite question, say) and answers it "Yes".
class QuestionWatch : public QObject {
public:
    // Timer events are also delivered inside the dialog's own event loop, so the watch keeps
    // looking every 20 ms while execute blocks.
    QuestionWatch() { startTimer(20); }
    bool asked = false;

protected:
    void timerEvent(QTimerEvent*) override {
        // The active modal widget is normally the file dialog itself; the cast then gives null and
        // the tick does nothing.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        asked = true;
        // A box without a "Yes" is closed by its first button, because an open box would keep
        // execute from returning.
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        (yes ? yes : box->buttons().value(0))->click();
    }
};

}  // namespace

class TestSaveDialog : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // Destroys the previous QTemporaryDir, and its folder with it, before making a new one, so
        // each test and data row starts empty.
        folder_.emplace();
        QVERIFY(folder_->isValid());
    }

    void opensInTheStartingFolderWithTitleAndFileTypes() {
        TSaveDialog saveDialog;
        saveDialog.setInitialDir(folder_->path());
        QString title, folder, currentType;
        QStringList types;
        bool ownDialog = false;
        WhenModalAppears([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            title = dialog->windowTitle();
            folder = dialog->directory().absolutePath();
            // The other helpers look for child widgets by name, which works only while the native
            // dialog is off.
            ownDialog = dialog->testOption(QFileDialog::DontUseNativeDialog);
            for (int i = 0; i < FileTypes(dialog)->count(); ++i) types << FileTypes(dialog)->itemText(i);
            currentType = FileTypes(dialog)->currentText();
            // Nothing is compared inside the callback: a failing check would leave just the
            // lambda, and the dialog would stay open.
            dialog->reject();
        });

        QCOMPARE(Outcome(saveDialog.execute(nullptr)), QStringLiteral("<cancelled>"));

        QCOMPARE(title, QStringLiteral("Сохранить расчеты Korvena"));
        QCOMPARE(folder, folder_->path());
        QVERIFY(ownDialog);
        QCOMPARE(types, (QStringList{"Текстовый файл (*.txt)", "Все файлы (*.*)"}));
        QCOMPARE(currentType, QStringLiteral("Текстовый файл (*.txt)"));
        QCOMPARE(saveDialog.fileName(), QString());
        QCOMPARE(QDir(folder_->path()).isEmpty(), true);
    }

    // The dialog keeps its history in Qt's own settings file; a test's is one of its own.
    void historyStaysInTheTestsOwnSettings() {
        TSaveDialog saveDialog;
        saveDialog.setInitialDir(folder_->path());
        WhenModalAppears([](QWidget* dialog) { EnterFileNameAndConfirm(dialog, "report.txt"); });
        QCOMPARE(Outcome(saveDialog.execute(nullptr)), folder_->filePath("report.txt"));

        const QSettings qtSettings(QSettings::UserScope, QStringLiteral("QtProject"));
        // TEST_HOME is joined to the slash at compile time. The slash keeps a folder whose name
        // merely begins the same way from passing.
        QVERIFY2(qtSettings.fileName().startsWith(QStringLiteral(TEST_HOME "/")), qPrintable(qtSettings.fileName()));
        // Qt stores the last visited folder as a URL, so the plain path is looked for inside the
        // value.
        QVERIFY(qtSettings.value("FileDialog/lastVisited").toString().contains(folder_->path()));
    }

    void confirmedName_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("allFiles");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("no extension, text files") << QStringLiteral("отчёт") << false << QStringLiteral("отчёт.txt");
        // The extension is added under "all files" too: the chosen type does not decide it, only
        // whether the typed name has one.
        QTest::newRow("no extension, all files") << QStringLiteral("отчёт") << true << QStringLiteral("отчёт.txt");
        QTest::newRow("other extension kept") << QStringLiteral("report.csv") << false << QStringLiteral("report.csv");
        QTest::newRow(".txt kept on choosing all files")
            << QStringLiteral("report.txt") << true << QStringLiteral("report.txt");
        QTest::newRow("existing file, no question")
            << QStringLiteral("existing.txt") << false << QStringLiteral("existing.txt");
    }

    void confirmedName() {
        QFETCH(QString, typed);
        QFETCH(bool, allFiles);
        QFETCH(QString, chosen);
        MakeFile(folder_->filePath("existing.txt"));
        TSaveDialog saveDialog;
        saveDialog.setInitialDir(folder_->path());
        // Should a question come up, the watch answers it, so the test fails on its flag below and
        // does not hang.
        QuestionWatch question;
        WhenModalAppears([&](QWidget* dialog) {
            // The name goes in before the type changes, so the row for ".txt" shows that switching
            // to all files does not strip it.
            FileNameField(dialog)->setText(typed);
            if (allFiles) ChooseNextFileType(dialog);
            ConfirmFileDialog(dialog);
        });

        QCOMPARE(Outcome(saveDialog.execute(nullptr)), folder_->filePath(chosen));

        QCOMPARE(saveDialog.fileName(), folder_->filePath(chosen));
        QVERIFY(!question.asked);
        // The existing file is still there and the chosen one was not created.
        QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), QStringList{"existing.txt"});
    }

    void allFilesListsEveryFile() {
        for (const char* name : {"notes.txt", "README", "data.csv"}) MakeFile(folder_->filePath(name));
        TSaveDialog saveDialog;
        saveDialog.setInitialDir(folder_->path());
        const QStringList textFiles{"notes.txt"};
        const QStringList allFiles{"README", "data.csv", "notes.txt"};
        QStringList listedFirst, listedAfterChoice;
        // The dialog fills its list in the background, so the names are polled until they match or
        // the wait times out. The wait's result is dropped because the last list seen stays in the
        // variable, and the comparisons after execute show it.
        WhenModalAppears([&](QWidget* dialog) {
            (void)QTest::qWaitFor([&] { return (listedFirst = ListedNames(dialog)) == textFiles; });
            ChooseNextFileType(dialog);
            (void)QTest::qWaitFor([&] { return (listedAfterChoice = ListedNames(dialog)) == allFiles; });
            qobject_cast<QDialog*>(dialog)->reject();
        });
        saveDialog.execute(nullptr);
        QCOMPARE(listedFirst, textFiles);
        QCOMPARE(listedAfterChoice, allFiles);
    }

    void offersTheChosenFileAgain() {
        QVERIFY(QDir(folder_->path()).mkdir("orders"));
        const QString chosen = folder_->filePath("orders/door set.txt");
        TSaveDialog saveDialog;
        saveDialog.setInitialDir(folder_->path());
        WhenModalAppears(
            [&](QWidget* dialog) { EnterFileNameAndConfirm(dialog, folder_->filePath("orders/door set")); });
        QCOMPARE(Outcome(saveDialog.execute(nullptr)), chosen);

        // The same dialog object is used again, cancelled first and then confirmed. Cancelling
        // must return nothing yet keep the earlier name, or the second round would not find it.
        for (const bool confirm : {false, true}) {
            QString folder, name;
            WhenModalAppears([&](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                folder = dialog->directory().absolutePath();
                name = FileNameField(dialog)->text();
                if (confirm) ConfirmFileDialog(dialog);
                else dialog->reject();
            });
            const QString result = Outcome(saveDialog.execute(nullptr));
            // The folder of the chosen file wins over the starting folder, which is still the
            // parent.
            QCOMPARE(folder, folder_->filePath("orders"));
            QCOMPARE(name, QStringLiteral("door set.txt"));
            // Confirming the offered "door set.txt" unchanged must not add a second ".txt".
            QCOMPARE(result, confirm ? chosen : QStringLiteral("<cancelled>"));
            QCOMPARE(saveDialog.fileName(), chosen);
        }
    }

private:
    std::optional<QTemporaryDir> folder_;
};

QTEST_MAIN(TestSaveDialog)
#include "tst_save_dialog.moc"
