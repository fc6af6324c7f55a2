// The designer's state driven as the panel, the sketch and the main window's selectors drive it: each
// change's design, selection and status line, the heights a section and a dragged frame may take
// (checked against the calculation itself), the arrow keys, «Отменить» and «Повторить», and that no
// change ever turns a design the calculation takes into one it refuses.

#include "calc/DesignCalculation.h"
#include "calc/DesignError.h"
#include "calc/DesignNotation.h"
#include "calc/DoorSet.h"
#include "calc/PriceList.h"
#include "ui/designer/DesignEditor.h"

#include <QtTest>

#include <random>

namespace {

// The rows below rest on how much of this height the panels get. Each middle frame takes another
// 12 mm, so two sections have 2288 mm together, three 2276 and five 2252. A change here moves the
// heights the rows expect.
constexpr std::int32_t kDoorHeight = 2360;  // an opening 2400 mm high: 2300 mm for one section's panel

// Two materials are put here, yet the row for an unknown material expects fill_4, fill_8 and
// fill_10 listed ahead of them. The Russian names come back word for word in the expected status
// lines.
MaterialCatalogue TestCatalogue() {
    MaterialCatalogue catalogue;
    catalogue.Put({"mirror_silver", "Зеркало серебро", 4, MaterialKind::Mirror, {{3210, 2250}}, 0, 0, true, {}});
    catalogue.Put({"oak", "Дуб сонома", 10, MaterialKind::Board, {{2800, 2070}}, 10, 4, false, {}});
    return catalogue;
}

// "[золото] fill_4/fill_4:1200|fill_10": the colour, when there is one, and the doors' text.
QString Text(const DoorDesign& design) {
    const QString doors = QString::fromStdString(DesignDoorsText(design.doors));
    return design.colour.empty() ? doors : "[" + QString::fromStdString(design.colour) + "] " + doors;
}

// The inverse of Text(). A colour must be closed by a bracket and a space: in "[золото] 4|4" the
// bracket is found at 7, so the colour is the 6 characters from 1 and the doors start at 9. The
// doors may use short forms, such as 4 for fill_4.
DoorDesign Design(const QString& text) {
    DoorDesign design;
    QString doors = text;
    if (doors.startsWith('[')) {
        const qsizetype end = doors.indexOf("] ");
        design.colour = doors.mid(1, end - 1).toStdString();
        doors = doors.mid(end + 2);
    }
    design.doors = ParseDesignDoors(doors.toStdString(), TestCatalogue());
    return design;
}

// Parsing a row's short text and writing it back gives the form Text() gives, so "4|4" can be
// compared with "fill_4|fill_4".
QString Normal(const QString& text) {
    return Text(Design(text));
}

QString Selection(const DesignEditor& editor) {
    return QString("%1 %2").arg(editor.selection().door).arg(editor.selection().section);
}

// Whether the calculation of a real order, its doors `doorHeight` high, takes `design`.
bool Accepted(const DoorDesign& design, std::int32_t doorHeight) {
    // The number of doors and their height come from the case; the profile, the width and the fill
    // stay fixed, so a refusal turns on the design and the height.
    TOrderParams order;
    order.ProfileText = std::string(kProfileH);
    order.OpeningWidth = 2000;
    // The order holds the opening, not the door, so the cut is added back: 2360 becomes 2400.
    order.OpeningHeight = doorHeight + kDoorHeightCut;
    order.DoorsAmount = std::int32_t(design.doors.size());
    order.FillWidth = 4;
    try {
        CalculateDesign(order, CalculateDoorSet(order), design, TestCatalogue());
        return true;
    } catch (const DesignError&) {
        // Only a DesignError counts as a refusal; another exception passes on to the test.
        return false;
    }
}

// One step as a table writes it: "select 0 1", "material oak", "height 1200", "height -" («поровну»),
// "add", "remove", "copy 1", "copyall", "colour золото", "drag 0 1 800" (door, frame, upper height),
// "endedit" (or "enddrag": the drag or the typing is over), "doors 4", "uniform 2 fill_4", "undo",
// "redo", "room 1500" (the doors' new height), "fit 1500" (the doors' new height, the design fitted to
// it), "open DESIGN", "key LRUD"; whether it changed the design or the selection.
bool Step(DesignEditor& editor, std::int32_t& doorHeight, const QString& step) {
    // Words are split at spaces, so a design given to "open" cannot carry a colour: the space
    // after its bracket would cut it in two. "colour" joins its own words again.
    const QStringList words = step.split(' ', Qt::SkipEmptyParts);
    const QString& verb = words.at(0);
    const auto number = [&](int index) { return words.at(index).toInt(); };
    const auto index = [&](int at) { return std::size_t(number(at)); };
    if (verb == "select") return editor.select({index(1), index(2)});
    if (verb == "material") return editor.setMaterial(words.at(1).toStdString());
    if (verb == "height")
        return editor.setHeight(words.at(1) == "-" ? std::nullopt : std::optional<std::int32_t>(number(1)));
    if (verb == "add") return editor.addMiddleFrame();
    if (verb == "remove") return editor.removeMiddleFrame();
    if (verb == "copy") return editor.copyToDoor(index(1));
    if (verb == "copyall") return editor.copyToAllDoors();
    if (verb == "colour") return editor.setColour(words.mid(1).join(' ').toStdString());
    if (verb == "drag") return editor.dragFrame(index(1), index(2), number(3));
    // The comma makes the answer true whatever the edit came to, which is why rows ending in
    // endedit or enddrag expect `changed` to be true even when no step is kept.
    if (verb == "endedit" || verb == "enddrag") return editor.endEdit(), true;
    if (verb == "doors") return editor.setDoorCount(index(1));
    if (verb == "uniform") return editor.setUniform(number(1), words.at(2).toStdString());
    if (verb == "undo") return editor.undo();
    if (verb == "redo") return editor.redo();
    // The assignment inside the call updates the caller's doorHeight too, so Run() next asks the
    // calculation about the height the editor has just been given. This step leaves fixed heights
    // as they are even when they no longer fit; "fit" below adapts them.
    if (verb == "room") return editor.setDoorHeight(doorHeight = number(1)), true;
    if (verb == "fit") return editor.fitToDoorHeight(doorHeight = number(1));
    if (verb == "open") return editor.open(Design(words.at(1))), true;
    if (verb == "key") {
        bool moved = false;
        for (QChar key : words.at(1)) {
            // The position in this string is cast to SelectionMove, so the letters must stand in
            // the order of its enumerators. Of several keys only the last one's answer is
            // returned.
            const QString keys = "UDLR";
            moved = editor.move(SelectionMove(keys.indexOf(key)));
        }
        return moved;
    }
    qFatal("unknown step %s", qPrintable(step));
}

// Runs `steps` ("a; b; c"); each step but a change of the doors' height must leave a design the
// calculation took as one it takes. `changed`: whether the last step changed anything.
void Run(DesignEditor& editor, std::int32_t& doorHeight, const QString& steps, bool* changed = nullptr) {
    for (const QString& step : steps.split(';', Qt::SkipEmptyParts)) {
        // A "room" step may leave fixed heights too tall, so it is let off. So is a step on a
        // design refused beforehand, which lets a row work on a door grown too low. A "fit" is
        // judged by the old height before it and by the new one after it.
        const bool acceptedBefore = Accepted(editor.design(), doorHeight) && !step.contains("room");
        const bool result = Step(editor, doorHeight, step.trimmed());
        if (changed) *changed = result;
        // QVERIFY2 returns from Run() alone: after a failure the caller goes on unless it asks
        // QTest::currentTestFailed().
        QVERIFY2(!acceptedBefore || Accepted(editor.design(), doorHeight),
                 qPrintable(step + " made " + Text(editor.design()) + ", which the calculation refuses"));
    }
}

}  // namespace

// Each table-driven test pairs a _data function with the slot of the same name; edits and history
// share their columns and their check. Their steps go through Run(), which also puts the designs
// before the calculation, so a row tests both the expected text and that the calculation takes it.
// heightRange and dragStaysInTheRoom call the editor directly, and the last test makes long random
// runs of steps.
class TestDesignEditor : public QObject {
    Q_OBJECT

private:
    // The columns of edits and history: a design, the steps, and what the last one leaves.
    void stepColumns() {
        // A row must stream its values in this order and with these types, while QFETCH finds them
        // by name.
        QTest::addColumn<QString>("design");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("selection");  // "door section", from 0
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("changed");  // by the last step
    }

    // Only history_data() adds the canUndo and canRedo columns, and QFETCH cannot fetch a column
    // its table lacks, so edits() has to pass false.
    void checkSteps(bool checkHistory) {
        QFETCH(QString, design);
        QFETCH(QString, steps);
        QFETCH(QString, expected);
        QFETCH(QString, selection);
        QFETCH(QString, status);
        QFETCH(bool, changed);
        std::int32_t doorHeight = kDoorHeight;
        DesignEditor editor(Design(design), doorHeight, TestCatalogue());
        bool lastChanged = false;
        Run(editor, doorHeight, steps, &lastChanged);
        QCOMPARE(lastChanged, changed);
        QCOMPARE(Text(editor.design()), Normal(expected));
        QCOMPARE(Selection(editor), selection);
        QCOMPARE(QString::fromStdString(editor.status()), status);
        if (!checkHistory) return;
        QFETCH(bool, canUndo);
        QFETCH(bool, canRedo);
        QCOMPARE(editor.canUndo(), canUndo);
        QCOMPARE(editor.canRedo(), canRedo);
    }

private slots:
    void edits_data() {
        stepColumns();
        // Three sections have 2300 - 2 x 12 = 2276 mm together, less than the 2280 the first one
        // keeps.
        const QString refusedHere = "Нельзя: дверь 1: высота секции 2280 больше места под заполнение 2276 мм";
        // clang-format off
        QTest::newRow("material") << "4/4|4" << "select 0 1; material mirror_silver" << "4/mirror_silver|4" << "0 1" << "Дверь 1, секция 2: Зеркало серебро" << true;
        // A bare thickness names the plain fill: 10 is fill_10.
        QTest::newRow("material by thickness") << "4|4" << "material 10" << "10|4" << "0 0" << "Дверь 1, секция 1: Плита 10 мм" << true;
        QTest::newRow("unknown material") << "4|4" << "material slate" << "4|4" << "0 0" << "Нельзя: неизвестный материал «slate»; в каталоге есть fill_4, fill_8, fill_10, mirror_silver, oak" << false;
        // No change is not a refusal: the answer is false in both cases, but here the status stays
        // empty instead of opening with «Нельзя».
        QTest::newRow("same material") << "4|4" << "material fill_4" << "4|4" << "0 0" << "" << false;
        QTest::newRow("height") << "4/4/4|4" << "select 0 1; height 1200" << "4/4:1200/4|4" << "0 1" << "Дверь 1, секция 2: высота 1200 мм" << true;
        // 2276 mm for three sections, less 1 mm for each of the two that share, gives 2274.
        QTest::newRow("height above the room") << "4/4/4|4" << "select 0 1; height 5000" << "4/4:2274/4|4" << "0 1" << "Дверь 1, секция 2: высота 2274 мм — больше места в двери нет" << true;
        QTest::newRow("height below 1 mm") << "4/4/4|4" << "select 0 1; height 0" << "4/4:1/4|4" << "0 1" << "Дверь 1, секция 2: высота 1 мм — меньше нельзя" << true;
        // Beside a fixed section only one height fills the door, 2288 - 1000 = 1288. The 500 asked
        // for is not used, but the section becomes fixed and that counts as a change.
        QTest::newRow("height of the last shared") << "4:1000/4|4" << "select 0 1; height 500" << "4:1000/4:1288|4" << "0 1" << "Дверь 1, секция 2: высота 1288 мм — столько оставляют другие секции" << true;
        QTest::newRow("height shared") << "4:1000/4|4" << "height -" << "4/4|4" << "0 0" << "Дверь 1, секция 1: высота поровну" << true;
        // At 1500 mm two sections have 1500 - 60 - 12 = 1428 mm, which the fixed 2000 alone
        // exceeds, so no height is left for the second.
        QTest::newRow("height in a door grown too low") << "4:2000/4|4" << "room 1500; select 0 1; height 100" << "4:2000/4|4" << "0 1" << "Нельзя: Дверь 1, секция 2: другие секции двери не оставляют ей места" << false;
        // Freeing the section that is too tall mends the door: both then share the 1428 mm.
        QTest::newRow("shared mends a door grown too low") << "4:2000/4|4" << "room 1500; height -" << "4/4|4" << "0 0" << "Дверь 1, секция 1: высота поровну" << true;
        QTest::newRow("add to shared") << "4|4" << "add" << "4/4|4" << "0 0" << "Дверь 1: средняя рамка добавлена, секций 2" << true;
        // The new frame takes its 12 mm out of the divided section: (1000 - 12) / 2 = 494 each.
        QTest::newRow("add to fixed halves it") << "4:1000/10|4" << "add" << "4:494/4:494/10|4" << "0 0" << "Дверь 1: средняя рамка добавлена, секций 3" << true;
        // 1001 - 12 = 989 is odd, so the lower part gets the extra millimetre.
        QTest::newRow("add to odd fixed") << "10/4:1001|4" << "select 0 1; add" << "10/4:494/4:495|4" << "0 1" << "Дверь 1: средняя рамка добавлена, секций 3" << true;
        QTest::newRow("add to the fifth") << "4/4/4/4/4|4" << "add" << "4/4/4/4/4|4" << "0 0" << "Нельзя: Дверь 1: средних рамок больше 4 не бывает" << false;
        // 13 - 12 leaves 1 mm, and two sections need at least 1 mm each.
        QTest::newRow("add to a low fixed") << "4:13/4|4" << "add" << "4:13/4|4" << "0 0" << "Нельзя: Дверь 1, секция 1: слишком низкая, чтобы её разделить" << false;
        QTest::newRow("add refused by the calculation") << "4:2280/4|4" << "select 0 1; add" << "4:2280/4|4" << "0 1" << refusedHere << false;
        QTest::newRow("remove below") << "4/10|4" << "remove" << "4|4" << "0 0" << "Дверь 1: средняя рамка убрана, секций 1" << true;
        // The selected section keeps its material and takes in the one below, as in the row
        // before. The lowest has none below, so it joins the one above and the selection moves up
        // with it.
        QTest::newRow("remove above the lowest") << "4/4/10|4" << "select 0 2; remove" << "4/10|4" << "0 1" << "Дверь 1: средняя рамка убрана, секций 2" << true;
        // The removed frame's own 12 mm go to the joined section: 500 + 12 + 600 = 1112.
        QTest::newRow("remove between fixed") << "4:500/4:600/4|4" << "remove" << "4:1112/4|4" << "0 0" << "Дверь 1: средняя рамка убрана, секций 2" << true;
        // The two that share have (2276 - 501) / 2 = 887.5 mm each. 501 + 12 + 887.5 = 1400.5
        // becomes 1400, and the section that still shares takes up the rest.
        QTest::newRow("remove fixed beside shared") << "4:501/4/4|4" << "remove" << "4:1400/4|4" << "0 0" << "Дверь 1: средняя рамка убрана, секций 2" << true;
        // A section left alone fills the door, so the fixed 500 is dropped.
        QTest::newRow("remove the last fixed") << "4:500/4|4" << "remove" << "4|4" << "0 0" << "Дверь 1: средняя рамка убрана, секций 1" << true;
        QTest::newRow("remove from one section") << "4|4" << "remove" << "4|4" << "0 0" << "Нельзя: Дверь 1: средних рамок нет" << false;
        QTest::newRow("copy") << "4/mirror_silver:800|10" << "copy 1" << "4/mirror_silver:800|4/mirror_silver:800" << "0 0" << "Дверь 2 сделана как дверь 1" << true;
        QTest::newRow("copy to itself") << "4|10" << "copy 0" << "4|10" << "0 0" << "" << false;
        QTest::newRow("copy to all") << "4|4:1200/10|oak" << "select 1 1; copyall" << "4:1200/10|4:1200/10|4:1200/10" << "1 1" << "Все двери сделаны как дверь 2" << true;
        QTest::newRow("colour") << "4|4" << "colour шампань" << "[шампань] 4|4" << "0 0" << "Цвет профиля: шампань" << true;
        // New doors copy the last door, not the selected one.
        QTest::newRow("doors added") << "4/mirror_silver|10" << "doors 4" << "4/mirror_silver|10|10|10" << "0 0" << "Добавлены двери 3–4 как дверь 2" << true;
        // The selected door goes, so the selection moves to the last one left. The status points
        // to Ctrl+Z because a door unlike the others is lost; the next row, where all doors are
        // alike, has no such hint.
        QTest::newRow("door dropped") << "4|10|mirror_silver" << "select 2 0; doors 2" << "4|10" << "1 0" << "Убрана дверь 3. Отменить — Ctrl+Z" << true;
        QTest::newRow("uniform doors dropped") << "4|4|4|4" << "doors 2" << "4|4" << "0 0" << "Убраны двери 3–4" << true;
        // A design whose doors differ is said to be replaced, with the way back, while the uniform
        // one in the next row is just described anew. The colour stays.
        QTest::newRow("uniform replaces a design") << "[золото] 4/mirror_silver|10" << "select 0 1; uniform 2 4" << "[золото] 4/4/4|4/4/4" << "0 1" << "Дизайн заменён: все двери с 2 средними рамками, заполнение 4 мм. Отменить — Ctrl+Z" << true;
        // Two sections per door leave no section 2, so the selection falls back to the last one,
        // 1.
        QTest::newRow("uniform of uniform") << "4/4/4|4/4/4" << "select 1 2; uniform 1 10" << "10/10|10/10" << "1 1" << "Все двери с 1 средней рамкой, заполнение 10 мм" << true;
        QTest::newRow("uniform of a material") << "4|4" << "uniform 0 mirror_silver" << "mirror_silver|mirror_silver" << "0 0" << "Все двери без средних рамок, заполнение «Зеркало серебро»" << true;
        QTest::newRow("drag shared") << "4/4|4" << "drag 0 0 1000" << "4:1000/4:1288|4" << "0 0" << "Дверь 1: секции 1 и 2 — 1000 и 1288 мм" << true;
        // The lower section always keeps 1 mm: 2288 - 1 = 2287. The next row is the mirror case.
        QTest::newRow("drag past the lower") << "4/4|4" << "drag 0 0 5000" << "4:2287/4:1|4" << "0 0" << "Дверь 1: секции 1 и 2 — 2287 и 1 мм" << true;
        QTest::newRow("drag past the upper") << "4/4|4" << "drag 0 0 -5" << "4:1/4:2287|4" << "0 0" << "Дверь 1: секции 1 и 2 — 1 и 2287 мм" << true;
        // Five sections share 2252 mm, 450.4 each, so the two at the frame hold 900.8. They become
        // fixed in whole millimetres, 400 + 500, and the spare 0.8 goes to the three that still
        // share.
        QTest::newRow("drag among shares") << "4|4/4/4/4/4" << "drag 1 1 400" << "4|4/4:400/4:500/4/4" << "1 1" << "Дверь 2: секции 2 и 3 — 400 и 500 мм" << true;
        // The two that share hold 2276 - 1200 = 1076 mm, so 600 leaves 476 and the fixed 1200 is
        // not touched.
        QTest::newRow("drag beside fixed") << "4:1200/4/4|4" << "drag 0 1 600" << "4:1200/4:600/4:476|4" << "0 1" << "Дверь 1: секции 2 и 3 — 600 и 476 мм" << true;
        QTest::newRow("drag no frame") << "4|4" << "drag 0 0 600" << "4|4" << "0 0" << "" << false;
        // clang-format on
    }

    void edits() { checkSteps(false); }

    void history_data() {
        // The two columns added next come after the shared ones, so a row here ends in three
        // flags: changed, canUndo, canRedo.
        stepColumns();
        QTest::addColumn<bool>("canUndo");
        QTest::addColumn<bool>("canRedo");
        const QString replaced = "Дизайн заменён: все двери с 1 средней рамкой, заполнение 4 мм. Отменить — Ctrl+Z";
        // clang-format off
        QTest::newRow("undo") << "4/4|4" << "select 0 1; height 1200; material mirror_silver; undo" << "4/4:1200|4" << "0 1" << "Отменено: материал секции 2 двери 1" << true << true << true;
        QTest::newRow("undo all") << "4/4|4" << "select 0 1; height 1200; material mirror_silver; undo; undo" << "4/4|4" << "0 1" << "Отменено: высота секции 2 двери 1" << true << false << true;
        QTest::newRow("nothing to undo") << "4/4|4" << "undo" << "4/4|4" << "0 0" << "" << false << false << false;
        QTest::newRow("redo") << "4/4|4" << "select 0 1; height 1200; material mirror_silver; undo; undo; redo" << "4/4:1200|4" << "0 1" << "Повторено: высота секции 2 двери 1" << true << true << true;
        // The copy was made with door 1 (from 0) selected, so its undo selects that door again,
        // whatever was selected since.
        QTest::newRow("undo takes the selection back") << "4|4" << "add; select 1 0; copy 0; select 0 0; undo" << "4/4|4" << "1 0" << "Отменено: дверь 1 как дверь 2" << true << true << true;
        QTest::newRow("redo takes the selection on") << "4/4|4" << "select 0 1; remove; undo; redo" << "4|4" << "0 0" << "Повторено: средняя рамка, убранная из двери 1" << true << true << false;
        // The new material drops the undone height for good, so redo does nothing and even the
        // status stays the material's.
        QTest::newRow("a change ends redo") << "4/4|4" << "height 900; undo; material oak; redo" << "oak/4|4" << "0 0" << "Дверь 1, секция 1: Дуб сонома" << false << true << false;
        // Undo finds no step and leaves the refusal's message in place.
        QTest::newRow("a refused change is no step") << "4|4" << "material slate; undo" << "4|4" << "0 0" << "Нельзя: неизвестный материал «slate»; в каталоге есть fill_4, fill_8, fill_10, mirror_silver, oak" << false << false << false;
        QTest::newRow("uniform replacement") << "4/mirror_silver|10" << "uniform 1 4" << "4/4|4/4" << "0 0" << replaced << true << true << false;
        QTest::newRow("uniform replacement undone") << "4/mirror_silver|10" << "select 0 1; uniform 1 4; undo" << "4/mirror_silver|10" << "0 1" << "Отменено: замена дизайна" << true << false << true;
        QTest::newRow("dropped doors undone") << "4|10|oak" << "doors 2; undo" << "4|10|oak" << "0 0" << "Отменено: убранная дверь 3" << true << false << true;
        QTest::newRow("colour undone") << "[белый] 4|4" << "colour чёрный; undo" << "[белый] 4|4" << "0 0" << "Отменено: цвет профиля" << true << false << true;
        QTest::newRow("a drag is one step") << "4/4|4" << "drag 0 0 900; drag 0 0 1000; drag 0 0 1100; enddrag; undo" << "4/4|4" << "0 0" << "Отменено: перемещение средней рамки двери 1" << true << false << true;
        // The answer true is enddrag's own. The drag ends on the heights it began with, so no step
        // is kept and canUndo is false.
        QTest::newRow("a drag back is no step") << "4:1000/4:1288|4" << "drag 0 0 900; drag 0 0 1000; enddrag" << "4:1000/4:1288|4" << "0 0" << "Дверь 1: секции 1 и 2 — 1000 и 1288 мм" << true << false << false;
        QTest::newRow("two drags two steps") << "4/4|4" << "drag 0 0 900; enddrag; drag 0 0 1000; enddrag; undo" << "4:900/4:1388|4" << "0 0" << "Отменено: перемещение средней рамки двери 1" << true << true << true;
        // The second frame starts a step of its own without an enddrag between. Three shares of
        // 2276 mm give the first pair 1517.33, taken as 1517, hence 700 + 817.
        QTest::newRow("another frame ends a drag") << "4/4/4|4" << "drag 0 0 700; drag 0 1 700; undo" << "4:700/4:817/4|4" << "0 0" << "Отменено: перемещение средней рамки двери 1" << true << true << true;
        QTest::newRow("undo ends a drag") << "4/4|4" << "drag 0 0 900; undo; redo" << "4:900/4:1388|4" << "0 0" << "Повторено: перемещение средней рамки двери 1" << true << true << false;
        QTest::newRow("heights of a section are one step") << "4/4|4" << "select 0 1; height 900; height 1000; height 1100; endedit; undo" << "4/4|4" << "0 1" << "Отменено: высота секции 2 двери 1" << true << false << true;
        QTest::newRow("heights back where they began are no step") << "4/4:1000|4" << "select 0 1; height 900; height 1000; endedit" << "4/4:1000|4" << "0 1" << "Дверь 1, секция 2: высота 1000 мм" << true << false << false;
        // Undo needs no endedit first: it takes both heights back as one step and stops at the
        // material.
        QTest::newRow("undo takes back the heights going on") << "4/4|4" << "material oak; height 900; height 1000; undo" << "oak/4|4" << "0 0" << "Отменено: высота секции 1 двери 1" << true << true << true;
        QTest::newRow("an ended edit is a step of its own") << "4/4|4" << "height 900; endedit; height 1000; undo" << "4:900/4|4" << "0 0" << "Отменено: высота секции 1 двери 1" << true << true << true;
        // A height for another section starts a step of its own, though no endedit came between.
        QTest::newRow("another section's heights are another step") << "4/4|4" << "height 900; select 0 1; height 700; undo" << "4:900/4|4" << "0 1" << "Отменено: высота секции 2 двери 1" << true << true << true;
        QTest::newRow("another change ends the heights") << "4/4|4" << "select 0 1; height 900; material oak; height 1000; undo" << "4/oak:900|4" << "0 1" << "Отменено: высота секции 2 двери 1" << true << true << true;
        // At 1860 mm two sections have 1860 - 60 - 12 = 1788 mm; the shared one keeps 1, so the
        // fixed one is cut to 1787.
        QTest::newRow("a lower door clamps fixed heights") << "4:2000/4|4" << "fit 1860" << "4:1787/4|4" << "0 0" << "Дверь 1: высоты секций подогнаны к двери высотой 1860 мм. Отменить — Ctrl+Z" << true << true << false;
        // The 1000 of door 1 fits into 1788 mm, so only doors 2 and 3 are changed and named.
        QTest::newRow("what still fits is kept") << "4:1000/4|4:2000/4|4:1900/4" << "fit 1860" << "4:1000/4|4:1787/4|4:1787/4" << "0 0" << "Двери 2 и 3: высоты секций подогнаны к дверям высотой 1860 мм. Отменить — Ctrl+Z" << true << true << false;
        // Three sections have 1776 mm, 1775 without the shared one's 1. The fixed ones split it in
        // their old proportion: 1775 x 1200 / 2100 = 1014.3 and 1775 x 900 / 2100 = 760.7, rounded
        // to 1014 and 761.
        QTest::newRow("fixed heights give up their parts") << "4:1200/4/4:900|4" << "fit 1860" << "4:1014/4/4:761|4" << "0 0" << "Дверь 1: высоты секций подогнаны к двери высотой 1860 мм. Отменить — Ctrl+Z" << true << true << false;
        // When all sections are fixed their sum has to fill the door, so they grow with it: 1000
        // and 1288 of 2288 mm become 1044 and 1344 of 2388.
        QTest::newRow("fixed only grow with the door") << "4:1000/4:1288|4" << "fit 2460" << "4:1044/4:1344|4" << "0 0" << "Дверь 1: высоты секций подогнаны к двери высотой 2460 мм. Отменить — Ctrl+Z" << true << true << false;
        QTest::newRow("shared doors have nothing to fit") << "4/4|4" << "fit 1500" << "4/4|4" << "0 0" << "" << false << false << false;
        // Fits in a row each start from the heights before the first of them, so the 2000 cut at
        // 1500 and 100 returns at 2360 and no step remains.
        QTest::newRow("heights passed on the way change nothing") << "4:2000/4|4" << "fit 1500; fit 100; fit 2360" << "4:2000/4|4" << "0 0" << "Высоты секций снова как были: они помещаются в двери высотой 2360 мм" << true << false << false;
        // At 1400 mm the two sections have 1328 mm, 1327 without the shared one's 1. Undo would
        // bring back 2000 and is refused, but the step stays in the history, so canUndo is still
        // true.
        QTest::newRow("the heights typed are one fit") << "4:2000/4|4" << "fit 1500; fit 1400; undo" << "4:1327/4|4" << "0 0" << "Нельзя отменить «высоты секций, подогнанные к высоте дверей»: дверь 1: высота секции 2000 больше места под заполнение 1328 мм" << false << true << false;
        // The material change ends the run of fits, so the return to 2360 does not restore 2000 by
        // itself. The second undo does, now that it fits.
        QTest::newRow("a fit undone once the height is back") << "4:2000/4|4" << "fit 1500; material oak; fit 2360; undo; undo" << "4:2000/4|4" << "0 0" << "Отменено: высоты секций, подогнанные к высоте дверей" << true << false << true;
        // The fit finds no fixed height to change, so it neither adds a step nor ends redo. Redo
        // is then refused, 2000 against 1428 mm, and stays on offer.
        QTest::newRow("no redo the height does not fit") << "4/4|4" << "height 2000; undo; fit 1500; redo" << "4/4|4" << "0 0" << "Нельзя повторить «высота секции 1 двери 1»: дверь 1: высота секции 2000 больше места под заполнение 1428 мм" << false << false << true;
        // Opening a design clears the history in both directions and empties the status.
        QTest::newRow("another order starts afresh") << "4/4|4" << "height 900; open 10|10" << "10|10" << "0 0" << "" << true << false << false;
        // clang-format on
    }

    void history() { checkSteps(true); }

    void moves_data() {
        QTest::addColumn<QString>("design");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<bool>("moved");  // by the last key
        // clang-format off
        QTest::newRow("down") << "4/4/4|4" << "0 0" << "DD" << "0 2" << true;
        QTest::newRow("down at the bottom") << "4/4/4|4" << "0 2" << "D" << "0 2" << false;
        QTest::newRow("up at the top") << "4/4|4" << "0 0" << "U" << "0 0" << false;
        QTest::newRow("left at the first door") << "4|4" << "0 0" << "L" << "0 0" << false;
        QTest::newRow("right at the last door") << "4|4" << "1 0" << "R" << "1 0" << false;
        QTest::newRow("to fewer sections") << "4/4/4|4" << "0 2" << "R" << "1 0" << true;
        // Measured from the top, the middle section spans 312 to 1988 mm with its centre at 1150,
        // level with the 1200 mm section next door. In the next row the lowest one starts at 2000,
        // level with the second section there.
        QTest::newRow("to the section beside") << "4:300/4/4:300|4:1200/4" << "0 1" << "R" << "1 0" << true;
        QTest::newRow("to the lower section beside") << "4:300/4/4:300|4:1200/4" << "0 2" << "R" << "1 1" << true;
        // The lower of two sections spans 1156 to 2300 mm, and the lowest of three, from 1541
        // down, lies wholly beside it.
        QTest::newRow("to more sections") << "4/4|4/4/4|4" << "0 1" << "R" << "1 2" << true;
        QTest::newRow("through doors") << "4/4|4/4/4|4" << "0 1" << "RR" << "2 0" << true;
        // The centre of a single section, 1150 mm down, meets the third of five, so R leads to 1 2
        // and DD to 1 4 before L returns to door 0.
        QTest::newRow("back up") << "4|4/4/4/4/4" << "0 0" << "RDDL" << "0 0" << true;
        // clang-format on
    }

    void moves() {
        QFETCH(QString, design);
        QFETCH(QString, from);
        QFETCH(QString, keys);
        QFETCH(QString, selection);
        QFETCH(bool, moved);
        std::int32_t doorHeight = kDoorHeight;
        DesignEditor editor(Design(design), doorHeight, TestCatalogue());
        bool lastMoved = false;
        // The key step overwrites lastMoved, so the answer compared below is the last key's, not
        // that of "select".
        Run(editor, doorHeight, "select " + from + "; key " + keys, &lastMoved);
        QCOMPARE(lastMoved, moved);
        QCOMPARE(Selection(editor), selection);
        // Moving the selection must leave the design as it was.
        QCOMPARE(editor.design(), Design(design));
    }

    // The limits the height spin edit offers are exactly what the calculation takes: their ends are
    // taken, a millimetre past either is refused.
    void heightRange_data() {
        QTest::addColumn<QString>("design");  // the first door's; the second is of one section
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("doorHeight");
        QTest::addColumn<int>("least");  // 0: no room
        QTest::addColumn<int>("most");
        // clang-format off
        QTest::newRow("shared among shared") << "4/4/4" << 1 << kDoorHeight << 1 << 2274;
        // 2276 - 1000 leaves 1276 mm, less 1 for the other section that shares.
        QTest::newRow("beside fixed") << "4:1000/4/4" << 1 << kDoorHeight << 1 << 1275;
        QTest::newRow("fixed beside shared") << "4:1000/4" << 0 << kDoorHeight << 1 << 2287;
        // With the rest fixed the range shrinks to the one height that fills the door, 2288 - 1000
        // = 1288.
        QTest::newRow("the last shared") << "4:1000/4" << 1 << kDoorHeight << 1288 << 1288;
        QTest::newRow("one section") << "oak" << 0 << kDoorHeight << 2300 << 2300;
        // 2252 - 2 x 300 = 1652 mm, less 1 for each of the two others that share.
        QTest::newRow("five sections") << "4/4:300/4/4:300/4" << 2 << kDoorHeight << 1 << 1650;
        QTest::newRow("a door grown too low") << "4:2000/4" << 1 << 1500 << 0 << 0;
        // clang-format on
    }

    void heightRange() {
        QFETCH(QString, design);
        QFETCH(int, section);
        QFETCH(int, doorHeight);
        QFETCH(int, least);
        QFETCH(int, most);
        DesignEditor editor(Design(design + "|4"), doorHeight, TestCatalogue());
        // This needs select() to answer true for section 0 as well, where a new editor already
        // stands.
        QVERIFY(editor.select({0, std::size_t(section)}));
        const std::optional<HeightRange> range = editor.heightRange();
        QCOMPARE(range.has_value(), least > 0);
        // The row without room ends here, having no limits to try.
        if (!range) return;
        QCOMPARE(*range, (HeightRange{least, most}));
        // The height goes straight into a copy of the design, past setHeight(), whose clamping
        // would hide a wrong limit.
        const auto withHeight = [&](int height) {
            DoorDesign changed = editor.design();
            changed.doors[0].sections[std::size_t(section)].height = height;
            return Accepted(changed, doorHeight);
        };
        QVERIFY(withHeight(least));
        QVERIFY(withHeight(most));
        QVERIFY(!withHeight(least - 1));
        QVERIFY(!withHeight(most + 1));
    }

    // A frame dragged anywhere, past either end included, moves only the two sections beside it, in
    // whole millimetres, to a design the calculation takes.
    void dragStaysInTheRoom_data() {
        QTest::addColumn<QString>("design");  // the first door's; the second is of one section
        QTest::addColumn<int>("frame");
        QTest::newRow("two shared") << "4/4" << 0;
        // The pair holds 900.8 mm, taken as 900, so the upper section can have 899 at most.
        QTest::newRow("shares of fractions") << "4/4/4/4/4" << 2;
        QTest::newRow("fixed and shared") << "4:1200/10/4" << 0;
        QTest::newRow("all fixed") << "4:500/4:700/4:1076" << 1;
    }

    void dragStaysInTheRoom() {
        QFETCH(QString, design);
        QFETCH(int, frame);
        const DoorDesign start = Design(design + "|4");
        const std::size_t upper = std::size_t(frame);
        // Taken before the first drag, to compare with the sections the frame does not touch.
        const std::vector<double> before = SectionHeights(start.doors[0], kDoorHeight);
        DesignEditor editor(start, kDoorHeight, TestCatalogue());
        const std::optional<HeightRange> range = editor.frameRange(0, upper);
        QVERIFY(range);
        // Three millimetres past either end show that the height is clamped. No endEdit() comes
        // between, so this is one long drag.
        for (int height = range->least - 3; height <= range->most + 3; ++height) {
            // The answer may be false only at the ends or past them: the first height below the
            // range already sets the least, so the next one changes nothing.
            QVERIFY(editor.dragFrame(0, upper, height) || height <= range->least || height >= range->most);
            const DesignDoor& door = editor.design().doors[0];
            QCOMPARE(*door.sections[upper].height, std::clamp(height, range->least, range->most));
            // At its most the upper section leaves the lower one 1 mm, so the pair adds up to most
            // + 1 wherever the frame stands.
            QCOMPARE(*door.sections[upper].height + *door.sections[upper + 1].height, range->most + 1);
            const std::vector<double> after = SectionHeights(door, kDoorHeight);
            // The other sections may gain but not lose: the fraction cut from the pair goes to
            // those that still share.
            for (std::size_t other = 0; other < after.size(); ++other)
                if (other != upper && other != upper + 1) QVERIFY(after[other] >= before[other]);
            QVERIFY(Accepted(editor.design(), kDoorHeight));
        }
    }

    // Many changes at random: each leaves a design the calculation takes, and «Отменить» all the way
    // back, then «Повторить» all the way on, go through the same designs.
    void randomChangesStayAcceptedAndUndo() {
        // The standard fixes what mt19937 gives for a seed, and pick() takes a plain remainder
        // where a library's distribution could differ, so a failure comes back on the next run.
        std::mt19937 random(33);
        const QStringList materials = {"4", "8", "10", "mirror_silver", "oak"};
        const auto pick = [&](int below) { return int(random() % unsigned(below)); };
        std::int32_t doorHeight = kDoorHeight;
        DesignEditor editor(Design("4/4|4/4|4/4"), doorHeight, TestCatalogue());
        // The start and then each design that differs from the one before it: one entry more than
        // the history has steps.
        std::vector<QString> seen = {Text(editor.design())};
        for (int change = 0; change < 3000; ++change) {
            const std::size_t doors = editor.design().doors.size();
            const std::size_t door = std::size_t(pick(int(doors)));
            const int sections = int(editor.design().doors[door].sections.size());
            QString step;
            switch (pick(10)) {
            case 0: step = QString("material %1").arg(materials[pick(5)]); break;
            // One time in six the height is shared; otherwise it runs from -50 to 2349, so values
            // below 1 mm and above the room come up too.
            case 1: step = QString("height %1").arg(pick(6) == 0 ? "-" : QString::number(pick(2400) - 50)); break;
            case 2: step = "add"; break;
            case 3: step = "remove"; break;
            case 4: step = QString("copy %1").arg(pick(int(doors))); break;
            case 5: step = pick(4) == 0 ? "copyall" : QString("doors %1").arg(2 + pick(4)); break;
            case 6: step = QString("uniform %1 %2").arg(pick(5)).arg(materials[pick(5)]); break;
            case 7:
                // A door of one section has no frame to drag; the step stays empty and is skipped
                // below.
                if (sections > 1) step = QString("drag %1 %2 %3").arg(door).arg(pick(sections - 1)).arg(pick(2400));
                break;
            // Both 8 and 9 end here, so about two choices in ten only move the selection.
            default: step = QString("select %1 %2").arg(door).arg(pick(sections)); break;
            }
            if (step.isEmpty()) continue;
            // The edit is closed after each change. Otherwise heights or drags in a row could
            // merge into one step and the history would be shorter than `seen`.
            Run(editor, doorHeight, step + "; enddrag");
            if (QTest::currentTestFailed()) return;
            // Refused steps and selections leave the design as it was and add nothing to the
            // history, so they are not recorded.
            if (Text(editor.design()) != seen.back()) seen.push_back(Text(editor.design()));
        }
        // If most changes were refused the walk back would prove little. Passing this also means
        // that the history must hold at least 500 steps, as each of them is undone below.
        QVERIFY(seen.size() > 500);
        for (std::size_t back = seen.size() - 1; back > 0; --back) {
            QVERIFY(editor.undo());
            QCOMPARE(Text(editor.design()), seen[back - 1]);
        }
        // The history must run out exactly at the first design: a step kept for nothing would show
        // here or in the walk above.
        QVERIFY(!editor.undo());
        // Redo starts from the first design, so entry 1 is the first to come back.
        for (std::size_t on = 1; on < seen.size(); ++on) {
            QVERIFY(editor.redo());
            QCOMPARE(Text(editor.design()), seen[on]);
        }
        QVERIFY(!editor.redo());
    }
};

// No application object is created, since the editor and the calculation are driven here without
// widgets or an event loop. The moc output is included below because the Q_OBJECT class is
// declared in a .cpp file.
QTEST_APPLESS_MAIN(TestDesignEditor)
#include "tst_design_editor.moc"
