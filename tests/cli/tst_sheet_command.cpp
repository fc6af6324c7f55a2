#include "../plan/SheetCheck.h"
#include "PdfTools.h"
#include "ProgramRun.h"
#include "TestFiles.h"

#include "calc/Order.h"
#include "plan/model/DoorFills.h"

#include <QtTest>

namespace {

ProgramRun RunPlan(const QStringList& arguments) {
    return RunProgram(PLAN_COMMAND, arguments);
}

// Output that is not JSON gives an empty object, so the checks that follow fail on missing values
// instead of crashing here.
QJsonObject Json(const ProgramRun& run) {
    return QJsonDocument::fromJson(run.out).object();
}

SheetRect RectOf(const QJsonValue& json) {
    return {json["x"].toInteger(), json["y"].toInteger(), json["dx"].toInteger(), json["dy"].toInteger()};
}

// The JSON plan's sheets read back into the plan's model, for the checker the library's plans go through.
SheetPlan SheetPlanFromJson(const QJsonObject& json) {
    SheetPlan plan;
    plan.stages = 3;
    plan.smallestRemnant = {300, 300};
    for (const QJsonValue kindValue : json["sheet_kinds"].toArray()) {
        MaterialPlan material;
        // A workshop's material is known by its code, the name the plan's input gives it.
        material.name = kindValue["material"].toString(kindValue["name"].toString()).toStdString();
        material.kerf = kindValue["kerf"].toInteger();
        material.trim = kindValue["trim"].toInteger();
        material.lowerBound = kindValue["lower_bound"].toInteger();
        material.optimal = kindValue["optimal"].toBool();
        for (const QJsonValue panel : kindValue["not_placed"].toArray())
            material.notPlaced.push_back({material.name, panel["width"].toInteger(), panel["height"].toInteger(),
                                          panel["order"].toString().toStdString(),
                                          panel["label"].toString().toStdString(), false});
        for (const QJsonValue sheetValue : kindValue["sheets"].toArray()) {
            PlannedSheet sheet;
            sheet.size = {sheetValue["dx"].toInteger(), sheetValue["dy"].toInteger()};
            sheet.fromRemnant = sheetValue["from_offcut"].toBool();
            SheetRect strip{};
            for (const QJsonValue panel : sheetValue["panels"].toArray())
                sheet.panels.push_back({RectOf(panel), panel["rotated"].toBool(), 0,
                                        panel["order"].toString().toStdString(),
                                        panel["label"].toString().toStdString()});
            for (const QJsonValue cut : sheetValue["cuts"].toArray())
                sheet.cuts.push_back({cut["stage"].toInt(), cut["x1"].toInteger(), cut["y1"].toInteger(),
                                      cut["x2"].toInteger(), cut["y2"].toInteger()});
            for (const QJsonValue remnant : sheetValue["remnants"].toArray()) sheet.remnants.push_back(RectOf(remnant));
            // JSON has no strips: the whole trimmed sheet stands for each panel's strip.
            strip = {material.trim, material.trim, sheet.size.length - 2 * material.trim,
                     sheet.size.width - 2 * material.trim};
            sheet.strips = {strip};
            sheet.layout = int(material.sheets.size()) + 1;
            if (!sheet.fromRemnant) ++material.newSheets;
            material.sheets.push_back(std::move(sheet));
        }
        plan.materials.push_back(std::move(material));
    }
    return plan;
}

}  // namespace

class TestSheetCommand : public QObject {
    Q_OBJECT

private slots:
    // A panels file with bad rows, a panel no sheet holds, and remnant sheets: every bad row is named by its line,
    // the rest is planned soundly, remnants first, and the status says something was left out.
    void panelsFileWithRemnants() {
        QTemporaryDir dir;
        const QString panels = WriteFile(dir, "panels.csv",
                                         "\xEF\xBB\xBFmaterial;width;height;count;label;rotate\r\n"
                                         "glass;900;400;2;A;\r\n"
                                         "board;700;2100;3;B;нет\r\n"
                                         "board;0;100;1;C;\r\n"
                                         "board;abc;100;1;D;\r\n"
                                         "board;500;500;1;E;maybe\r\n"
                                         "board;2100;2790;1;F;да\r\n"
                                         "board;400;500;2;G;yes\r\n");
        const QString offcuts = WriteFile(dir, "offcuts.csv", "material,length,width,count\nboard,1200,800,1\n");
        const ProgramRun run = RunPlan({"--panels", panels, "--sheet-offcuts", offcuts, "--format", "json", "--sheet",
                                        "board=2800x2070", "--sheet-trim", "board=10", "--sheet-kerf", "board=4"});
        QCOMPARE(run.exitCode, 1);
        for (const char* row : {"panels.csv:4: width", "panels.csv:5: width", "panels.csv:6: rotate"})
            QVERIFY2(run.err.contains(row), row);
        QVERIFY(run.err.contains("2100 x 2790"));

        SheetInput input;
        input.materials = {{"glass", {{3210, 2250}}, 0, 0}, {"board", {{2800, 2070}}, 10, 4}};
        input.remnants = {{"board", {1200, 800}, 1}};
        const auto add = [&](const char* material, int width, int height, int count, const char* label, bool turn) {
            for (int c = 0; c < count; ++c) input.panels.push_back({material, width, height, "", label, turn});
        };
        add("glass", 900, 400, 2, "A", true);
        add("board", 700, 2100, 3, "B", false);
        add("board", 2100, 2790, 1, "F", true);
        add("board", 400, 500, 2, "G", true);
        const QJsonObject json = Json(run);
        QVERIFY(json["kinds"].toArray().isEmpty());
        const SheetPlan plan = SheetPlanFromJson(json);
        const QString fault = SheetFault(plan, input);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(plan.materials[1].notPlaced.size(), std::size_t(1));
        QVERIFY(plan.materials[1].sheets.front().fromRemnant);
    }

    // A row that cannot be read at all is a bad row like the others: named as FILE:N, left out, the rest planned.
    void aRowThatCannotBeReadIsLeftOut() {
        QTemporaryDir dir;
        const QString panels = WriteFile(dir, "panels.csv",
                                         "material,width,height,count\nboard,500,500,1\nboard,500\n"
                                         "board,x,500,1\nboard,600,600,1\n");
        const ProgramRun run = RunPlan({"--panels", panels});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(QString::fromUtf8(run.err), "korvena-plan: " + panels +
                                                 ":3: 4 fields expected, 2 found; the row is left out\n"
                                                 "korvena-plan: " +
                                                 panels +
                                                 ":4: width must be a whole number above 0, at most 1000000, not 'x'; "
                                                 "the row is left out\n");
        const QString text = QString::fromUtf8(run.out);
        QVERIFY2(text.contains(panels + ":3: полей: ожидалось 4, найдено 2; строка пропущена\r\n"), qPrintable(text));
        QVERIFY(text.contains("500 × 500") && text.contains("600 × 600"));
    }

    // A rotate yes or no in the panels file is kept whatever the material or --rotate would allow; a panel 2500
    // wide and 1000 high fits a 3000 × 2000 sheet only turned, and when it may not turn, that is what is said.
    void anExplicitRotateWinsOverTheMaterial_data() {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("reason");  // empty when the panel is placed turned
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("glass turns") << QByteArray("стекло,2500,1000,1,") << QStringList() << "" << QByteArray();
        QTest::newRow("glass that may not turn")
            << QByteArray("стекло,2500,1000,1,нет") << QStringList() << "помещается только повёрнутой"
            << QByteArray("fits a стекло sheet only turned and is not placed");
        QTest::newRow("board keeps its grain")
            << QByteArray("дсп,2500,1000,1,") << QStringList() << "помещается только поперёк волокон"
            << QByteArray("fits a дсп sheet only turned across the grain and is not placed");
        QTest::newRow("board the row lets turn")
            << QByteArray("дсп,2500,1000,1,да") << QStringList() << "" << QByteArray();
        QTest::newRow("board the row keeps upright though --rotate lets it turn")
            << QByteArray("дсп,2500,1000,1,no") << QStringList{"--rotate", "дсп"} << "помещается только поперёк волокон"
            << QByteArray("only turned across the grain");
        QTest::newRow("glass too large either way")
            << QByteArray("стекло,2500,2500,1,") << QStringList() << "не помещается ни на лист, ни на остаток"
            << QByteArray("is larger than any стекло sheet and is not placed");
    }
    void anExplicitRotateWinsOverTheMaterial() {
        QFETCH(QByteArray, row);
        QFETCH(QStringList, options);
        QFETCH(QString, reason);
        QFETCH(QByteArray, message);
        QTemporaryDir dir;
        const QString material = QString::fromUtf8(row.left(row.indexOf(',')));
        const QStringList arguments =
            QStringList{
                "--panels",     WriteFile(dir, "panels.csv", "material,width,height,count,rotate\n" + row + "\n"),
                "--sheet",      material + "=3000x2000",
                "--sheet-trim", material + "=0",
                "--sheet-kerf", material + "=0"} +
            options;
        const ProgramRun json = RunPlan(arguments + QStringList{"--format", "json"});
        QCOMPARE(json.exitCode, reason.isEmpty() ? 0 : 1);
        const QJsonObject kind = Json(json)["sheet_kinds"][0].toObject();
        SheetInput input;
        input.materials = {{material.toStdString(), {{3000, 2000}}, 0, 0}};
        const std::int64_t height = row.split(',')[2].toLongLong();
        input.panels = {{material.toStdString(), 2500, height, "", "", reason.isEmpty()}};
        const QString fault = SheetFault(SheetPlanFromJson(Json(json)), input);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        if (reason.isEmpty()) {
            QVERIFY(kind["sheets"][0]["panels"][0]["rotated"].toBool());
            return;
        }
        QCOMPARE(kind["not_placed"][0]["reason"].toString(), reason);
        QVERIFY2(json.err.contains(message), json.err.constData());
        const ProgramRun text = RunPlan(arguments);
        const QString line = QString("Не размещено: 2500 × %1 — %2\r\n").arg(height).arg(reason);
        QVERIFY2(QString::fromUtf8(text.out).contains(line), text.out.constData());
    }

    // The bound is the placed panels' own, so a fill with a panel left out is not called optimal, in the text or
    // in the diagram's heading, which say how many are left out instead.
    void aFillWithAPanelLeftOutIsNotCalledOptimal() {
        QTemporaryDir dir;
        const QString panels =
            WriteFile(dir, "panels.csv", "material,width,height,count\nдсп,2500,1000,1\nдсп,500,500,2\n");
        const QStringList arguments{"--panels", panels, "--sheet", "дсп=3000x2000"};
        const ProgramRun text = RunPlan(arguments);
        QCOMPARE(text.exitCode, 1);
        const QString out = QString::fromUtf8(text.out);
        QVERIFY2(out.contains("Размещены не все панели: не размещено 1 шт.; для размещённых нижняя граница 1 шт.\r\n"),
                 qPrintable(out));
        QVERIFY2(!out.contains("Оптимально"), qPrintable(out));

        const QString svg = dir.filePath("sheets.svg");
        QCOMPARE(RunPlan(arguments + QStringList{"--format", "svg", "--output", svg}).exitCode, 1);
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString drawn = QString::fromUtf8(file.readAll());
        QVERIFY(drawn.contains("· не размещено 1 шт."));
        QVERIFY(!drawn.contains("оптимально"));
    }

    // Three stages cut the first panels from one sheet 1000 × 1000 (the two 600 × 300 stacked in one piece of a
    // strip), which the area proves, where strips need two, which their LP proves with two stages. Four panels
    // 600 long and 400 wide take two sheets at three stages (two a sheet, stacked or side by side), which the
    // area does not prove and the LP of three stages does; with four stages only the area is a bound that holds.
    // The bound says what it rests on in the text, the JSON and the diagram.
    void theBoundStatedSaysWhatItRestsOn_data() {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("stages");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("heading");
        const QString stacked = "m,600,400,1\nm,300,600,2\nm,400,1000,1\n", four = "m,400,600,4\n";
        QTest::newRow("three stages, stacked") << stacked << "3"
                                               << "Оптимально: нижняя граница 1 шт.\r\nНижняя граница: площадь панелей"
                                               << "area"
                                               << "Материал m · нижняя граница: площадь";
        QTest::newRow("two stages") << stacked << "2"
                                    << "Оптимально: нижняя граница 2 шт.\r\nНижняя граница: LP двухстадийного"
                                    << "two_stage_lp"
                                    << "Материал m · нижняя граница: LP двух стадий";
        QTest::newRow("three stages, two a sheet")
            << four << "3"
            << "Оптимально: нижняя граница 2 шт.\r\nНижняя граница: LP трёхстадийного"
            << "three_stage_lp"
            << "Материал m · нижняя граница: LP трёх стадий";
        QTest::newRow("four stages, two a sheet")
            << four << "4"
            << "До нижней границы (1 шт.): 1 шт.\r\nНижняя граница: площадь панелей"
            << "area"
            << "Материал m · нижняя граница: площадь";
    }

    void theBoundStatedSaysWhatItRestsOn() {
        QFETCH(QString, rows);
        QFETCH(QString, stages);
        QFETCH(QString, line);
        QFETCH(QString, kind);
        QFETCH(QString, heading);
        QTemporaryDir dir;
        const QString panels = WriteFile(dir, "panels.csv", ("material,width,height,count\n" + rows).toUtf8());
        const QStringList arguments{"--panels", panels,         "--sheet", "m=1000x1000", "--sheet-kerf",
                                    "m=0",      "--sheet-trim", "m=0",     "--stages",    stages};
        const ProgramRun text = RunPlan(arguments);
        QVERIFY2(QString::fromUtf8(text.out).contains(line), text.out.constData());
        const QJsonObject json = Json(RunPlan(arguments + QStringList{"--format", "json"}));
        QCOMPARE(json["sheet_kinds"][0]["lower_bound_kind"].toString(), kind);
        const QString svg = dir.filePath("sheets.svg");
        RunPlan(arguments + QStringList{"--format", "svg", "--output", svg});
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The drawing sets each run of one script as a text of its own: read as what it shows.
        const QString shown =
            QString::fromUtf8(file.readAll()).remove(QRegularExpression("<[^>]*>")).remove(QChar('\n'));
        QVERIFY2(shown.contains(heading), qPrintable(shown));
    }

    void badSheetOptionsAreRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        // Each row breaks one rule, so a failure points at the option whose check was lost.
        QTest::newRow("size without ×") << QStringList{"--sheet", "8=2800"};
        QTest::newRow("size of zero") << QStringList{"--sheet", "8=0x2070"};
        QTest::newRow("one stage") << QStringList{"--stages", "1"};
        QTest::newRow("negative kerf") << QStringList{"--sheet-kerf", "8=-1"};
        QTest::newRow("a fill there is none of") << QStringList{"--sheet", "12=2800x2070"};
        // Names such as glass come from a panels file. Without one the fills are those of orders,
        // and this name is not among them.
        QTest::newRow("turning a fill there is none of") << QStringList{"--rotate", "glass"};
        QTest::newRow("a fill given twice") << QStringList{"--sheet-trim", "8=5", "--sheet-trim", "8=6"};
        QTest::newRow("panels with pieces") << QStringList{"--panels", "a.csv", "--pieces", "b.csv"};
        QTest::newRow("only what") << QStringList{"--only", "doors"};
    }

    // The message quotes the whole value given and the range taken.
    void sheetOptionMessagesSayTheRange_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("size of zero") << QStringList{"--sheet", "4=0x0"}
                                      << QByteArray(
                                             "--sheet accepts sizes of 1 to 1000000 whole mm as L×W or LxW, "
                                             "not '0x0'");
        QTest::newRow("too many stages") << QStringList{"--stages", "1000000"}
                                         << QByteArray("--stages accepts a whole number from 2 to 100, not '1000000'");
    }

    void sheetOptionMessagesSayTheRange() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);
        const ProgramRun run = RunPlan(arguments);
        QCOMPARE(run.err, "korvena-plan: " + message + "\n");
        QCOMPARE(run.exitCode, 2);
    }

    // The three checks belong together: refused arguments give code 2, leave standard output empty
    // so that a script gets no partial plan, and put the program's name before the reason.
    void badSheetOptionsAreRefused() {
        QFETCH(QStringList, arguments);
        const ProgramRun run = RunPlan(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY(run.err.startsWith("korvena-plan: "));
    }

    // An order's fill decides the sheets, trim and kerf and whether panels turn; the bars' part of the plan is
    // what --only bars writes, byte for byte.
    void orderFillsAndTheBarsUnchanged_data() {
        QTest::addColumn<QString>("fill");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("trim");
        // No sheet options are passed in this test, so these lengths and trims are the command's
        // own defaults for the two fills.
        QTest::newRow("glass") << "4" << 3210 << 0;
        QTest::newRow("board") << "8" << 2800 << 10;
    }

    void orderFillsAndTheBarsUnchanged() {
        QFETCH(QString, fill);
        QFETCH(int, length);
        QFETCH(int, trim);
        const QStringList order{"--fill", fill, "--doors", "3", "--middle-frames", "1"};
        const QJsonObject json = Json(RunPlan(order + QStringList{"--format", "json"}));
        const QJsonObject sheets = json["sheet_kinds"].toArray().at(0).toObject();
        QCOMPARE(sheets["name"].toString(), fill);
        QCOMPARE(sheets["trim"].toInt(), trim);
        QCOMPARE(sheets["sheets"].toArray().at(0)["dx"].toInt(), length);
        int panels = 0;
        for (const QJsonValue sheet : sheets["sheets"].toArray()) panels += int(sheet["panels"].toArray().size());
        // Three doors with one middle frame have two panels each, so 6 in total. The sum runs over
        // all sheets, and a panel left out would lower it.
        QCOMPARE(panels, 6);

        const ProgramRun bars = RunPlan(order + QStringList{"--only", "bars"});
        const ProgramRun both = RunPlan(order);
        QCOMPARE(both.exitCode, 0);
        // The text with sheets must begin with the exact bytes of the bars' text, followed by a
        // blank line and the sheets' heading; what comes after is not compared.
        QVERIFY(both.out.startsWith(bars.out + "\r\nРАСКРОЙ ЛИСТОВ\r\n"));
        QJsonObject barsJson = Json(RunPlan(order + QStringList{"--only", "bars", "--format", "json"}));
        QJsonObject withoutSheets = json;
        // Taking the key out must leave the two objects equal, so --only bars has to omit
        // sheet_kinds altogether: an empty array there would fail the comparison.
        withoutSheets.remove("sheet_kinds");
        QCOMPARE(withoutSheets, barsJson);
    }

    // A set of a mirror door and a board door of two sections: each material on sheets of its own, of the sizes,
    // trim, kerf and turn rule of the catalogue or the options, which may name a material by its code; the panels
    // sized as the design's groups. The plan passes the sheet checker.
    void aDesignsMaterialsAreCutApart_data() {
        QTest::addColumn<QString>("design");
        QTest::addColumn<QStringList>("options");    // CATALOGUE stands for the catalogue's file
        QTest::addColumn<QStringList>("names");      // of sheet_kinds, in order
        QTest::addColumn<QStringList>("materials");  // as planned: name:LxW:trim:kerf:turns
        const QStringList defaults{"4:3210x2250:0:0:1", "10:2800x2070:10:4:0"};
        QTest::newRow("default materials") << "4 | 10/10" << QStringList() << QStringList{"4", "10"} << defaults;
        QTest::newRow("a default material by its code")
            << "4 | 10/10" << QStringList{"--sheet", "fill_10=3000x2000", "--sheet-kerf", "4=1"}
            << QStringList{"4", "10"} << QStringList{"4:3210x2250:0:1:1", "10:3000x2000:10:4:0"};
        const QStringList catalogue{"--materials", "CATALOGUE"};
        QTest::newRow("the catalogue's") << "mirror_silver | oak/oak" << catalogue
                                         << QStringList{"Зеркало серебро", "ЛДСП Дуб"}
                                         << QStringList{"mirror_silver:3000x2000:5:2:1", "oak:2750x1830:12:3:0"};
        QTest::newRow("options over the catalogue")
            << "mirror_silver | oak/oak"
            << catalogue + QStringList{"--sheet", "oak=2500x1800", "--sheet-trim", "oak=0", "--rotate", "oak"}
            << QStringList{"Зеркало серебро", "ЛДСП Дуб"}
            << QStringList{"mirror_silver:3000x2000:5:2:1", "oak:2500x1800:0:3:1"};
    }
    void aDesignsMaterialsAreCutApart() {
        QFETCH(QString, design);
        QFETCH(QStringList, options);
        QFETCH(QStringList, names);
        QFETCH(QStringList, materials);
        QTemporaryDir dir;
        const QString orders =
            WriteFile(dir, "orders.csv", "id,profile,width,height,design\nD-1,Н,2400,2600," + design.toUtf8() + "\n");
        options.replaceInStrings("CATALOGUE", WriteFile(dir, "materials.csv",
                                                        "code,name,thickness,kind,sheet,trim,kerf,turn\n"
                                                        "mirror_silver,Зеркало серебро,4,mirror,3000×2000,5,2,yes\n"
                                                        "oak,ЛДСП Дуб,10,board,2750×1830,12,3,no\n"));
        const ProgramRun run =
            RunPlan(QStringList{"--orders", orders, "--only", "sheets", "--format", "json"} + options);
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QStringList shown;
        for (const QJsonValue kind : Json(run)["sheet_kinds"].toArray()) shown << kind["name"].toString();
        QCOMPARE(shown, names);

        MaterialCatalogue catalogue;
        catalogue.Put({"mirror_silver", "Зеркало серебро", 4, MaterialKind::Mirror, {{3000, 2000}}, 5, 2, true, {}});
        catalogue.Put({"oak", "ЛДСП Дуб", 10, MaterialKind::Board, {{2750, 1830}}, 12, 3, false, {}});
        SheetInput input;
        for (const QString& material : materials) {
            const QStringList parts = material.split(':');
            const QStringList sheet = parts[1].split('x');
            input.materials.push_back({parts[0].toStdString(),
                                       {{sheet[0].toLongLong(), sheet[1].toLongLong()}},
                                       parts[2].toLongLong(),
                                       parts[3].toLongLong(),
                                       parts[4] == "1"});
        }
        TOrderInputs inputs{"\xCF\xF0\xEE\xF4\xE8\xEB\xFC \xCD", false, "2400", "2600", "", "", 0};
        inputs.DesignText = design.toStdString();
        for (SheetPanel panel : FillPanelsOfOrder("D-1", CalculateOrder(inputs, catalogue))) {
            panel.mayRotate =
                panel.material == input.materials[0].name ? input.materials[0].turns : input.materials[1].turns;
            input.panels.push_back(panel);
        }
        QCOMPARE(input.panels.size(), std::size_t(3));
        QCOMPARE(SheetFault(SheetPlanFromJson(Json(run)), input), QString());
    }

    // The order of the options is gathered as the orders of a file are: one that cannot be cut gives neither bars
    // nor fill panels, is reported, and the status says so.
    void anOrderThatCannotBeCutGivesNoPanels() {
        QTemporaryDir dir;
        const QString orders = WriteFile(dir, "orders.csv", "id,profile,width,height,doors,fill\nA-1,Н,100,2500,2,8\n");
        for (const QStringList& order :
             {QStringList{"--width", "100", "--fill", "8"}, QStringList{"--orders", orders}}) {
            const ProgramRun run = RunPlan(order + QStringList{"--format", "json"});
            QCOMPARE(run.exitCode, 1);
            QVERIFY2(run.err.contains("upper_frame would be -2 mm long"), run.err.constData());
            const QJsonObject json = Json(run);
            QCOMPARE(json["failed_orders"].toArray().size(), 1);
            QCOMPARE(json["kinds"].toArray(), QJsonArray());
            QCOMPARE(json["sheet_kinds"].toArray(), QJsonArray());
        }
    }

    // Several layouts on PDF pages: each once, its panels on the page of its title, so no sheet is split.
    void diagramPagesKeepEachSheetWhole() {
        QTemporaryDir dir;
        QByteArray rows = "material,width,height,count\n";
        // Six widths from 500 to 685 in steps of 37, four panels each. The common height 1900 lets
        // the words ×1900 mark panels in the PDF.
        for (int n = 0; n < 6; ++n) rows += QByteArray("board,") + QByteArray::number(500 + 37 * n) + ",1900,4\n";
        const QString panels = WriteFile(dir, "panels.csv", rows);
        const QString pdf = dir.filePath("sheets.pdf");
        const ProgramRun run = RunPlan({"--panels", panels, "--format", "pdf", "--output", pdf});
        QCOMPARE(run.exitCode, 0);
        // With a single page nothing could be split and the checks below would prove nothing.
        QVERIFY(PdfPageCount(pdf) > 1);
        std::map<QString, int> titles;
        int titled = 0;
        // titled keeps the page of the last title met, so a panel is compared with the title
        // before it. This relies on PdfWords giving a title ahead of its panels.
        for (const PdfWord& word : PdfWords(pdf)) {
            if (word.text == "Раскладка") titled = word.page;
            if (word.text.contains("×1900")) QCOMPARE(word.page, titled);
        }
        // The prefix with its space is 10 characters, so 12 take in two more: enough to tell
        // layout 1 from layout 12.
        for (const QString& line : PdfLayoutLines(pdf))
            if (const qsizetype at = line.indexOf("Раскладка "); at >= 0) ++titles[line.mid(at, 12)];
        QVERIFY(titles.size() > 1);
        for (const auto& [title, count] : titles) QVERIFY2(count == 1, qPrintable(title));
    }
};

// No GUI application is needed, as the drawing happens in the command's process. The .moc include
// below is required because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestSheetCommand)
#include "tst_sheet_command.moc"
