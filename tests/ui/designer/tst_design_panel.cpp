// The designer's panel over its state, offscreen: the material drop-down grouped by thickness, and a
// session of changes made through the panel's own widgets reaching the design, with «Отменить» and
// «Повторить» by button and by key, and the height spin edit's steps taken back at once.

#include "Typing.h"
#include "calc/DesignNotation.h"
#include "ui/designer/DesignPanel.h"
#include "ui/designer/MaterialChoices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// Each test parses a short door notation into a design, hands it to an editor and builds a panel
// over that editor. Widgets are found by object name and driven by clicks, keys or direct calls,
// and the outcome is read back from the editor as notation text, so one check covers the path from
// widget to design. A selection made on the editor itself is followed by refresh(). The tests
// share no state.
constexpr std::int32_t kDoorHeight = 2360;

// One material of 4 mm and one of 10 mm, none of 8 mm, so the drop-down must also show a thickness
// for which the catalogue has nothing.
MaterialCatalogue TestCatalogue() {
    MaterialCatalogue catalogue;
    catalogue.Put({"mirror_silver", "Зеркало серебро", 4, MaterialKind::Mirror, {{3210, 2250}}, 0, 0, true, 0xc0c8d0});
    catalogue.Put({"oak", "Дуб сонома", 10, MaterialKind::Board, {{2800, 2070}}, 10, 4, false, 0xb08850});
    return catalogue;
}

// In the notation "|" separates doors and "/" the sections of one door. Everything but the doors
// keeps its default, so the colour starts empty.
DoorDesign Design(const char* text) {
    DoorDesign design;
    design.doors = ParseDesignDoors(text, TestCatalogue());
    return design;
}

// Plain fillings come back by code: "4/4|4" reads "fill_4/fill_4 | fill_4". A section's height
// appears, as in ":1200", once it has been set.
QString Doors(const DesignEditor& editor) {
    return QString::fromStdString(DesignDoorsText(editor.design().doors));
}

template <typename Widget>
Widget* Part(const DesignPanel& panel, const char* name) {
    // A wrong name or widget type ends the run here, so callers use the result without a null
    // check.
    Widget* widget = panel.findChild<Widget*>(name);
    if (!widget) qFatal("the panel has no %s", name);
    return widget;
}

}  // namespace

class TestDesignPanel : public QObject {
    Q_OBJECT

private slots:
    void materialsAreGroupedByThickness() {
        DesignEditor editor(Design("4|4"), kDoorHeight, TestCatalogue());
        DesignPanel panel(editor);
        auto* material = Part<QComboBox>(panel, "material");
        const auto* model = qobject_cast<QStandardItemModel*>(material->model());
        QStringList rows;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QStandardItem* item = model->item(row);
            const bool choice = item->isSelectable();
            // Thickness headings carry no material code or icon and can't be selected; choices
            // have all three.
            QCOMPARE(choice, !item->data(kMaterialCodeRole).toString().isEmpty());
            QCOMPARE(!item->icon().isNull(), choice);
            rows << (choice ? "  " : "") + item->text();
        }
        QCOMPARE(rows, QStringList({"4 мм", "  Стекло или зеркало 4 мм", "  Зеркало серебро", "8 мм", "  Плита 8 мм",
                                    "10 мм", "  Плита 10 мм", "  Дуб сонома"}));
        QCOMPARE(material->currentText(), "Стекло или зеркало 4 мм");
    }

    void aSessionThroughThePanel() {
        DesignEditor editor(Design("4/4|4"), kDoorHeight, TestCatalogue());
        DesignPanel panel(editor);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // The spy counts from here on, and the totals below rely on each user action emitting
        // exactly once.
        QSignalSpy changes(&panel, &DesignPanel::designChanged);
        auto* material = Part<QComboBox>(panel, "material");
        auto* height = Part<QSpinBox>(panel, "height");

        // One step down from the plain 4 mm choice lands on the next row, the mirror.
        QTest::keyClick(material, Qt::Key_Down);
        QCOMPARE(Doors(editor), "mirror_silver/fill_4 | fill_4");
        QCOMPARE(changes.count(), 1);
        QCOMPARE(Part<QLabel>(panel, "status")->text(), "Дверь 1, секция 1: Зеркало серебро");

        QCOMPARE(height->minimum(), 1);
        // The two sections share 2288: equal halves give 1144, and the maximum of 2287 leaves the
        // other section 1.
        QCOMPARE(height->maximum(), 2287);
        QCOMPARE(height->value(), 1144);
        height->setValue(1200);
        QCOMPARE(Doors(editor), "mirror_silver:1200/fill_4 | fill_4");
        QVERIFY(!Part<QCheckBox>(panel, "shared")->isChecked());
        // Ticking the box drops the set height, and the section goes back to an equal share.
        Part<QCheckBox>(panel, "shared")->click();
        QCOMPARE(Doors(editor), "mirror_silver/fill_4 | fill_4");

        Part<QPushButton>(panel, "addFrame")->click();
        QCOMPARE(Doors(editor), "mirror_silver/mirror_silver/fill_4 | fill_4");
        QCOMPARE(Part<QLabel>(panel, "frames")->text(), "2");

        // The sketch selects the lowest section; the panel shows it once told.
        QVERIFY(editor.select({0, 2}));
        panel.refresh();
        QCOMPARE(Part<QLabel>(panel, "title")->text(), "Дверь 1, секция 3 из 3");
        QCOMPARE(material->currentText(), "Стекло или зеркало 4 мм");
        // The selected section keeps its fill_4 while one mirror section goes, and its number
        // falls from 3 to 2.
        Part<QPushButton>(panel, "removeFrame")->click();
        QCOMPARE(Doors(editor), "mirror_silver/fill_4 | fill_4");
        QCOMPARE(Part<QLabel>(panel, "title")->text(), "Дверь 1, секция 2 из 2");

        auto* copyTo = Part<QPushButton>(panel, "copyTo");
        QCOMPARE(copyTo->text(), "Как у двери 1…");
        // The menu lists the doors to copy to, here just door 2.
        QCOMPARE(copyTo->menu()->actions().size(), 1);
        copyTo->menu()->actions().front()->trigger();
        QCOMPARE(Doors(editor), "mirror_silver/fill_4 | mirror_silver/fill_4");

        QLineEdit* colour = Part<QComboBox>(panel, "colour")->lineEdit();
        colour->setFocus();
        TypeText(colour, "золото");
        QTest::keyClick(colour, Qt::Key_Return);
        QCOMPARE(QString::fromStdString(editor.design().colour), "золото");
        // Material, height, shared, add, remove, copy and colour make seven; selecting and
        // refreshing add none, and the typed colour counts once.
        QCOMPARE(changes.count(), 7);

        Part<QPushButton>(panel, "undo")->click();
        QVERIFY(editor.design().colour.empty());
        QCOMPARE(colour->text(), "");
        // A line edit has its own undo on Ctrl+Z, so the focus leaves the colour field before the
        // keys are sent.
        Part<QPushButton>(panel, "undo")->setFocus();
        QTest::keyClick(&panel, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Doors(editor), "mirror_silver/fill_4 | fill_4");
        QTest::keyClick(&panel, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Doors(editor), "mirror_silver/fill_4 | mirror_silver/fill_4");
        QCOMPARE(Part<QLabel>(panel, "status")->text(), "Повторено: дверь 2 как дверь 1");
        // Two changes were undone and one repeated, so the colour is still there to redo.
        QVERIFY(Part<QPushButton>(panel, "redo")->isEnabled());
        QCOMPARE(changes.count(), 10);
    }

    // What is typed and stepped in the height spin edit until it is left is one change for «Отменить».
    void aSpinEditIsOneStep() {
        DesignEditor editor(Design("4/4|4"), kDoorHeight, TestCatalogue());
        DesignPanel panel(editor);
        panel.show();
        panel.activateWindow();
        // Focus changes reach widgets only in an active window, and this test depends on them to
        // end an edit.
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        auto* height = Part<QSpinBox>(panel, "height");
        auto* undo = Part<QPushButton>(panel, "undo");

        height->setFocus();
        for (int step = 0; step < 3; ++step) QTest::keyClick(height, Qt::Key_Up);
        // Three steps up from the shared 1144.
        QCOMPARE(Doors(editor), "fill_4:1147/fill_4 | fill_4");
        height->selectAll();
        TypeText(height, "1200");
        QTest::keyClick(height, Qt::Key_Return);
        QTest::keyClick(height, Qt::Key_Down);
        QCOMPARE(Doors(editor), "fill_4:1199/fill_4 | fill_4");
        // Moving the focus away closes the first edit; Return did not. The step to 1198 after
        // coming back is therefore a change of its own.
        undo->setFocus();
        height->setFocus();
        QTest::keyClick(height, Qt::Key_Down);
        undo->setFocus();
        QCOMPARE(Doors(editor), "fill_4:1198/fill_4 | fill_4");

        undo->click();
        QCOMPARE(Doors(editor), "fill_4:1199/fill_4 | fill_4");
        // The steps to 1147, the typed 1200 and the step to 1199 go together, back to the equal
        // split.
        undo->click();
        QCOMPARE(Doors(editor), "fill_4/fill_4 | fill_4");
        QVERIFY(!undo->isEnabled());
    }

    void aBadCatalogueIsShown() {
        DesignEditor editor(Design("4|4"), kDoorHeight);
        DesignPanel panel(editor);
        // isVisible() is false for any child of a hidden window, so the panel must be shown first.
        panel.show();
        auto* problem = Part<QLabel>(panel, "problem");
        QVERIFY(!problem->isVisible());
        panel.setCatalogueProblem("materials.csv:3: толщина 6, а можно 4, 8 или 10");
        QVERIFY(problem->isVisible());
        QCOMPARE(problem->text(), "materials.csv:3: толщина 6, а можно 4, 8 или 10");
        panel.setCatalogueProblem({});
        QVERIFY(!problem->isVisible());
    }
};

// Supplies main() with a QApplication, which widgets need.
QTEST_MAIN(TestDesignPanel)
#include "tst_design_panel.moc"
