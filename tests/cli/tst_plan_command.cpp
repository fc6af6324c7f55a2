/*
 * Runs the plan command with many argument lists and checks its exit status, standard output and
 * standard error. Where the plan itself matters, its JSON is read back into a BarPlan and handed
 * to PlanFault together with the pieces that should have been cut, so a test needs to pin only the
 * few numbers it is about. Pieces of whole orders come from CalculateOrder and PiecesOfOrder,
 * called directly, which sets the program's answer against the library's. The statuses expected
 * are 0 for a full plan, 1 when something was left out and the rest planned, and 2 when the input
 * is refused and nothing is printed to standard output. Tests with a matching `_data` slot run
 * once for each row of that table.
 */
#include "../plan/PlanCheck.h"
#include "ProgramRun.h"
#include "TestFiles.h"

#include "calc/OrderInputs.h"
#include "plan/model/DoorKinds.h"
#include "platform/Cp1251.h"

#include <QtTest>

namespace {

using Run = ProgramRun;

// The one place that starts the program. The result keeps both streams as raw bytes, so tests
// decode UTF-8 themselves or compare the bytes directly, as the Windows-1251 and design tests do.
Run RunPlan(const QStringList& arguments) {
    return RunProgram(PLAN_COMMAND, arguments);
}

// JSON object keys are text, so the lengths are turned back into numbers here: {"5400": 2} becomes
// {5400: 2}. A key that is not a number would read as 0 and show up as a bar of no length.
std::map<std::int64_t, std::int64_t> CountsByLength(const QJsonObject& object) {
    std::map<std::int64_t, std::int64_t> counts;
    for (auto it = object.begin(); it != object.end(); ++it) counts[it.key().toLongLong()] = it.value().toInteger();
    return counts;
}

// The JSON plan read back into the plan's model, for the same checker the library's plans go through.
BarPlan PlanFromJson(const QJsonObject& json) {
    // Nothing is checked while reading: a field missing from the JSON comes out as 0, false or an
    // empty string. Finding what is wrong with the result is left to PlanFault, which CheckedJson
    // calls on it.
    BarPlan plan;
    const QJsonObject settings = json["settings"].toObject();
    plan.settings.kerf = settings["kerf"].toInteger();
    plan.settings.trim = settings["trim"].toInteger();
    // The JSON says "offcut" where the model says remnant; the same holds for `from_offcut` and
    // fromRemnant below.
    plan.settings.minRemnant = settings["min_offcut"].toInteger();
    const QJsonObject stock = settings["stock"].toObject();
    // The entry for a kind is made by its first length, so a kind with an empty list gets no entry
    // in the map at all. Lengths keep the order they have in the JSON.
    for (auto it = stock.begin(); it != stock.end(); ++it)
        for (const QJsonValue length : it.value().toArray())
            plan.settings.stock[it.key().toStdString()].push_back(length.toInteger());
    for (const QJsonValue kindValue : json["kinds"].toArray()) {
        const QJsonObject kindJson = kindValue.toObject();
        KindPlan kind;
        kind.kind = kindJson["kind"].toString().toStdString();
        // A kind without a colour has no such field in the JSON; reading it then gives an empty
        // string, which is also what a PlanPiece made without a colour is expected to match.
        kind.colour = kindJson["colour"].toString().toStdString();
        for (const QJsonValue barValue : kindJson["bars"].toArray()) {
            const QJsonObject barJson = barValue.toObject();
            PlanBar bar;
            bar.stockLength = barJson["stock_length"].toInteger();
            bar.fromRemnant = barJson["from_offcut"].toBool();
            bar.leftover = barJson["leftover"].toInteger();
            bar.usable = barJson["usable"].toBool();
            bar.pattern = barJson["pattern"].toInt();
            bar.group = barJson["group"].toInt();
            // A cut carries the order id or label of its piece, not only its length, so the
            // checker can be given pieces of equal length that belong to different orders.
            for (const QJsonValue cut : barJson["cuts"].toArray())
                bar.cuts.push_back({cut["length"].toInteger(), cut["order"].toString().toStdString()});
            kind.bars.push_back(bar);
        }
        kind.barsUsed = CountsByLength(kindJson["bars_used"].toObject());
        kind.newStockLength = kindJson["new_stock_length"].toInteger();
        kind.lowerBound = kindJson["lower_bound"].toInteger();
        kind.lowerBoundLength = kindJson["lower_bound_length"].toInteger();
        // Two separate claims: `optimal` is about the total length of stock, as
        // boundsSaidInTheirUnit pins, while "bars" in `optimal_in` is about the number of bars. A
        // plan can have the first without the second.
        kind.optimal = kindJson["optimal"].toBool();
        kind.optimalInBars = kindJson["optimal_in"].toArray().contains("bars");
        kind.notPlaced = kindJson["pieces_not_placed"].toInteger();
        plan.kinds.push_back(kind);
    }
    // The values fill the struct by position, so their order must follow its members. The fifth is
    // left empty because it is not read from the JSON, and the colour comes after it.
    for (const QJsonValue piece : json["not_placed"].toArray())
        plan.notPlaced.push_back({piece["kind"].toString().toStdString(), piece["length"].toInteger(),
                                  piece["order"].toString().toStdString(), piece["reason"].toString().toStdString(), "",
                                  piece["colour"].toString().toStdString()});
    return plan;
}

// Parses the output, checks it against the pieces and returns the root object for further
// comparisons. The list needs one entry per piece, not per row with a count, and includes pieces
// too long for any bar; rows rejected on reading are left out of it. Failures end the whole test
// program through qFatal, because the QtTest macros leave a function with a plain return and so
// cannot be used in one that returns a value.
QJsonObject CheckedJson(const QByteArray& out, const std::vector<PlanPiece>& pieces) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(out, &error);
    if (error.error != QJsonParseError::NoError) qFatal("not JSON: %s", qPrintable(error.errorString()));
    const QString fault = PlanFault(PlanFromJson(document.object()), pieces);
    if (!fault.isEmpty()) qFatal("unsound plan: %s", qPrintable(fault));
    return document.object();
}

// The pieces of the order that the program plans when no order, pieces file or size is given: 1200
// wide, 2500 high, two doors, no middle frames, fill 4. The order id is empty, as that order has
// none. If the program's defaults change, these values must change with them.
std::vector<PlanPiece> DefaultOrderPieces() {
    return PiecesOfOrder("", CalculateOrder({"\xCF\xF0\xEE\xF4\xE8\xEB\xFC \xCD", false, "1200", "2500", "2", "0", 4}))
        .pieces;
}

}  // namespace

// QtTest runs the private slots in the order they are declared, on one object, so dir_ lives for
// the whole run. That is what the `_data` slots need when they write files: a row's file must
// still exist when the test reads it, after the data slot has returned. Tests that make and read
// their files within one call mostly use a local directory instead, which is removed on return.
class TestPlanCommand : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void jsonPlanOfOneOrder() {
        const Run run = RunPlan({"--format", "json"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        // The kerf of 4 mm and the trim of 10 mm pinned below are the defaults that the arithmetic
        // in later tests rests on whenever they pass no options of their own.
        const QJsonObject json = CheckedJson(run.out, DefaultOrderPieces());
        QCOMPARE(json["settings"]["kerf"].toInt(), 4);
        QCOMPARE(json["settings"]["trim"].toInt(), 10);
        QCOMPARE(json["settings"]["min_offcut"].toInt(), 500);
        QCOMPARE(json["settings"]["stock"]["vertical_h"].toArray(), QJsonArray({5400}));
        QCOMPARE(json["settings"]["stock"]["upper_guide"].toArray(), QJsonArray({6000}));
        // The index relies on the order in which kinds are listed: upper guide, lower guide, then
        // this one. The name is compared first, so a change of order fails there and not in a
        // puzzling number further down.
        const QJsonObject vertical = json["kinds"].toArray()[2].toObject();
        QCOMPARE(vertical["kind"].toString(), QString("vertical_h"));
        QCOMPARE(vertical["pieces"].toArray(), QJsonArray({QJsonObject{{"length", 2460}, {"count", 4}}}));
        QCOMPARE(vertical["bars_used"].toObject(), QJsonObject({{"5400", 2}}));
        // A piece takes 2460 + 4 mm with its kerf, so 5390 mm of usable bar holds two (4928) but
        // not three (7392). Four pieces therefore need two bars, and a plan of two is proven
        // optimal.
        QCOMPARE(vertical["lower_bound"].toInt(), 2);
        QCOMPARE(vertical["optimal"].toBool(), true);
        // Each cut is charged a kerf, the last one too: 5400 - 10 trim - 2 × (2460 + 4) = 462.
        QCOMPARE(vertical["bars"][0]["leftover"].toInt(), 462);
        // Waste counts all that is not a piece, trim and kerf included: 480 mm on each bar, of
        // which 462 is the leftover, and 960 for the two bars.
        QCOMPARE(vertical["waste_mm"].toInt(), 2 * (5400 - 2 * 2460));
        QCOMPARE(json["seal_length"].toInt(), 13235);
        QCOMPARE(json["schlegel_length"].toInt(), 0);
        QCOMPARE(json["not_placed"].toArray(), QJsonArray());
    }

    void textPlanOfOneOrder() {
        const Run run = RunPlan({});
        QCOMPARE(run.exitCode, 0);
        // Not const, because the Windows-1251 comparison at the end changes this text in place
        // with replace(). Checks that need the original × have to come before it.
        QString text = QString::fromUtf8(run.out);
        QVERIFY(text.startsWith("ПЛАН РАСКРОЯ\r\n"));
        QVERIFY(
            text.contains("Профиль Н\r\nДетали: 4 × 2460\r\nКупить: 2 × 5400 мм\r\nРаскрой:\r\n"
                          "  2 × 5400: [2460 | 2460] остаток 462\r\n"));
        QVERIFY(text.contains("Оптимально: нижняя граница 2 шт."));
        QVERIFY(text.contains("Уплотнитель: 13235 мм\r\n\r\nРАСКРОЙ ЛИСТОВ\r\n"));
        // With only the bars asked for, the text stops after the seal line, where the full plan
        // goes on to the sheets. endsWith makes sure that no sheet heading or stray line follows.
        QVERIFY(QString::fromUtf8(RunPlan({"--only", "bars"}).out).endsWith("Уплотнитель: 13235 мм\r\n"));

        // Windows-1251 has no × sign, so the program prints a plain x there. The expected bytes
        // are the UTF-8 text with that one replacement made and then converted, which requires the
        // two encodings to agree in everything else.
        const Run windows1251 = RunPlan({"--encoding=windows-1251"});
        QCOMPARE(windows1251.out,
                 QByteArray::fromStdString(cp1251::FromUtf8(text.replace("×", "x").toStdString()).value()));
    }

    // A pieces file with a remnant, a piece no bar holds and a piece of no length: the rest is planned, status 1.
    void piecesFileWithRemnants() {
        QTemporaryDir dir;
        const QString pieces = WriteFile(dir, "pieces.csv",
                                         "\xEF\xBB\xBFlabel,kind,length,count\r\n"
                                         "P-1,shelf,1400,3\r\n\r\nP-2,shelf,7000,1\r\nP-3,shelf,0,2\r\n");
        const QString offcuts = WriteFile(dir, "offcuts.csv", "kind,length,count\nshelf,3000,1\n");
        const Run run = RunPlan({"--pieces", pieces, "--offcuts", offcuts, "--stock", "shelf=6000", "--format=json"});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.err.contains("pieces.csv:5: a piece of 0 mm cannot be cut"));
        QVERIFY(run.err.contains("shelf 7000 mm of P-2"));
        // With kerf the three pieces take 3 × 1404 = 4212 mm: too much for the remnant of 3000,
        // though one new bar of 6000 would hold them all. The plan is still expected to use the
        // remnant, list it first, and buy a single bar.
        std::vector<PlanPiece> expected(3, {"shelf", 1400, "P-1"});
        // The checker must be told of the piece that fits no bar, since the plan has to account
        // for it under `not_placed`. The two pieces of 0 mm are not listed: their row was dropped
        // on reading.
        expected.push_back({"shelf", 7000, "P-2"});
        const QJsonObject json = CheckedJson(run.out, expected);
        const QJsonObject shelf = json["kinds"][0].toObject();
        QCOMPARE(shelf["bars_used"].toObject(), QJsonObject({{"6000", 1}}));
        QCOMPARE(shelf["offcuts_used"].toObject(), QJsonObject({{"3000", 1}}));
        QCOMPARE(shelf["bars"][0]["from_offcut"].toBool(), true);
        QCOMPARE(json["not_placed"][0]["order"].toString(), QString("P-2"));
    }

    // Pieces of two colours that would share bars never do: each colour's kind is named in the JSON and the text, and
    // a remnant of a colour cuts only its own; a kind of no colour has no `colour` at all, as before.
    void piecesOfTwoColoursNeverShareABar() {
        QTemporaryDir dir;
        // Two of these pieces take 2 × 2904 = 5808 mm and would fit the 5990 usable mm of one bar,
        // so colour alone keeps them apart. The empty last field of piece A means no colour.
        const QString pieces = WriteFile(dir, "pieces.csv",
                                         "kind,length,count,label,colour\nshelf,2900,1,A,\nshelf,2900,1,B,серебро\n"
                                         "shelf,2900,1,C,золото\n");
        // Two remnants for a single piece of that colour: one stays unused, and the piece of the
        // other colour must still have a new bar bought for it and not take the spare.
        const QString offcuts = WriteFile(dir, "offcuts.csv", "kind,length,count,colour\nshelf,3000,2,золото\n");
        const QStringList arguments{"--pieces", pieces, "--offcuts", offcuts, "--stock", "shelf=6000"};
        const Run run = RunPlan(arguments + QStringList{"--format", "json"});
        QCOMPARE(run.exitCode, 0);
        std::vector<PlanPiece> expected{
            {"shelf", 2900, "A"}, {"shelf", 2900, "B", "серебро"}, {"shelf", 2900, "C", "золото"}};
        const QJsonArray kinds = CheckedJson(run.out, expected)["kinds"].toArray();
        // The kinds are not in the order of the file: the one without colour comes first, and
        // золото comes before серебро although its row is later.
        QCOMPARE(kinds.size(), 3);
        QVERIFY(!kinds[0].toObject().contains("colour"));
        QCOMPARE(kinds[1]["colour"].toString(), QString("золото"));
        QCOMPARE(kinds[1]["offcuts_used"].toObject(), QJsonObject({{"3000", 1}}));
        QCOMPARE(kinds[2]["colour"].toString(), QString("серебро"));
        QCOMPARE(kinds[2]["bars_used"].toObject(), QJsonObject({{"6000", 1}}));
        const QString text = QString::fromUtf8(RunPlan(arguments).out);
        QVERIFY(text.contains("\r\nshelf, цвет золото\r\nДетали: 1 × 2900\r\nВзять из остатков: 1 × 3000 мм\r\n"));
        QVERIFY(text.contains("\r\nshelf, цвет серебро\r\nДетали: 1 × 2900\r\nКупить: 1 × 6000 мм\r\n"));
    }

    // Two orders of two colours, whose guide rails would share a bar, never do; beside them an order of no colour
    // plans as before. Each colour's kinds are named in the JSON and the text.
    void ordersOfTwoColoursNeverShareABar() {
        QTemporaryDir dir;
        // This header has no schlegel and no middle_frames column. The expected pieces are
        // calculated with false and "0" for them, so a missing column must mean the same as those
        // values.
        const QString orders = WriteFile(dir, "orders.csv",
                                         "id,profile,width,height,doors,fill,colour\nA-1,Н,1200,2500,2,4,золото\n"
                                         "A-2,Н,1200,2500,2,4,серебро\nA-3,Н,1200,2500,2,4,\n");
        const Run run = RunPlan({"--orders", orders, "--format", "json"});
        QCOMPARE(run.exitCode, 0);
        std::vector<PlanPiece> expected;
        // Only the first entry names std::pair; the other two take their type from it, a pair of
        // pointers to text.
        for (const auto& [id, colour] : {std::pair{"A-1", "золото"}, {"A-2", "серебро"}, {"A-3", ""}}) {
            TOrderInputs inputs{"\xCF\xF0\xEE\xF4\xE8\xEB\xFC \xCD", false, "1200", "2500", "2", "0", 4};
            // The calculation takes its text in Windows-1251, while this source and the JSON are
            // in UTF-8, hence the conversion.
            inputs.ColourText = cp1251::FromUtf8(colour).value();
            const OrderPieces pieces = PiecesOfOrder(id, CalculateOrder(inputs));
            expected.insert(expected.end(), pieces.pieces.begin(), pieces.pieces.end());
        }
        // Each upper guide is summed up as colour, order of its first cut and number of bars. The
        // "-" is the default toString gives for a missing field, so "-:A-3:1" also shows that
        // `colour` is absent and not just empty: an empty one would give ":A-3:1".
        QStringList guides;
        for (const QJsonValue kind : CheckedJson(run.out, expected)["kinds"].toArray())
            if (kind["kind"] == "upper_guide")
                guides << kind["colour"].toString("-") + ":" + kind["bars"][0]["cuts"][0]["order"].toString() + ":" +
                              QString::number(kind["bars"].toArray().size());
        QCOMPARE(guides, (QStringList{"-:A-3:1", "золото:A-1:1", "серебро:A-2:1"}));
        const QString text = QString::fromUtf8(RunPlan({"--orders", orders}).out);
        QVERIFY(text.contains("\r\n\r\nПрофиль Н, цвет серебро\r\nДетали: 4 × 2460\r\n"));
    }

    // An order file: the good orders are planned together, with their ids on the cuts; a bad one is reported.
    void ordersFile() {
        QTemporaryDir dir;
        // The schlegel column is read in more than one spelling: "да" must come out as true and
        // "0" as false, as in the inputs built below.
        const QString orders = WriteFile(dir, "orders.csv",
                                         "id,profile,schlegel,width,height,doors,middle_frames,fill\n"
                                         "A-1,Н,да,2400,2600,3,1,8\nA-2,C,0,1600,2500,2,0,4\n"
                                         "A-3,Н,0,12a,2500,2,0,4\n");
        const Run run = RunPlan({"--orders", orders, "--format", "json"});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.endsWith("orders.csv:4: width (ширина): '12a' is not a valid integer value.\n"),
                 run.err.constData());
        std::vector<PlanPiece> expected;
        // The plan reports these two lengths for all its orders together, so the totals are summed
        // here over the two good orders. The failed A-3 must add nothing to them.
        std::int64_t schlegel = 0, seal = 0;
        for (const auto& [id, order] :
             {std::pair{"A-1", TOrderInputs{"\xCF\xF0\xEE\xF4\xE8\xEB\xFC \xCD", true, "2400", "2600", "3", "1", 8}},
              std::pair{"A-2",
                        TOrderInputs{"\xCF\xF0\xEE\xF4\xE8\xEB\xFC \xD1", false, "1600", "2500", "2", "0", 4}}}) {
            const OrderPieces pieces = PiecesOfOrder(id, CalculateOrder(order));
            expected.insert(expected.end(), pieces.pieces.begin(), pieces.pieces.end());
            schlegel += pieces.schlegelLength;
            seal += pieces.sealLength;
        }
        const QJsonObject json = CheckedJson(run.out, expected);
        QCOMPARE(json["schlegel_length"].toInteger(), schlegel);
        QCOMPARE(json["seal_length"].toInteger(), seal);
        // The whole array is compared, so there must be exactly one failed order with exactly
        // these two fields. Its error is the message without the file name and line that standard
        // error puts before it.
        QCOMPARE(json["failed_orders"].toArray(),
                 QJsonArray({QJsonObject{{"order", "A-3"},
                                         {"error", "width (ширина): '12a' is not a valid integer value."}}}));
        // Guards the comparison above: if neither order had any schlegel, 0 would equal 0 and the
        // sum would prove nothing.
        QVERIFY(schlegel > 0);
    }

    // Orders of today's fields written as designs of their doors, by thickness or by the default material's code,
    // are planned exactly as their fields are: the bars and the sheets, in text and in JSON.
    void aUniformDesignIsPlannedAsItsFields() {
        // Both files get the same twelve orders, two profiles by two schlegel values by three
        // fills, under the same ids. Only the way the doors are described differs, so the outputs
        // can be compared byte for byte.
        QByteArray fields = "id,profile,schlegel,width,height,doors,middle_frames,fill\n";
        QByteArray designs = "id,profile,schlegel,width,height,design\n";
        // The position matters: codes[fill] has to name the same material as the thickness chosen
        // below for that value of fill, 4, 8 or 10.
        const QByteArray codes[] = {"fill_4", "fill_8", "fill_10"};
        int id = 0;
        for (const QByteArray profile : {"Н", "С"})
            for (const QByteArray schlegel : {"0", "1"})
                for (int fill = 0; fill < 3; ++fill) {
                    ++id;
                    // Over ids 1 to 12 this gives 2 to 5 doors and 1 to 5 panels in a door. A door
                    // of n panels has n - 1 middle frames, which is why the fields file gets
                    // panels - 1.
                    const int doors = 2 + id % 4, panels = 1 + id % 5;
                    const QByteArray thickness = QByteArray::number(fill == 0 ? 4 : fill == 1 ? 8 : 10);
                    const QByteArray common = QByteArray::number(id) + "," + profile + "," + schlegel + "," +
                                              QByteArray::number(1500 + 97 * id) + "," +
                                              QByteArray::number(2000 + 37 * id);
                    fields += common + "," + QByteArray::number(doors) + "," + QByteArray::number(panels - 1) + "," +
                              thickness + "\n";
                    // Odd ids write the thickness, even ids the code. Each fill comes round every
                    // third id, so it meets both spellings. Order 1 has 3 doors of 2 panels: its
                    // fields end in "3,1,4" and its design is "4/4 | 4/4 | 4/4". Order 2 has 4
                    // doors, each written "fill_8/fill_8/fill_8".
                    const QByteArrayList door(panels, id % 2 ? thickness : codes[fill]);
                    designs += common + "," + QByteArrayList(doors, door.join('/')).join(" | ") + "\n";
                }
        QTemporaryDir dir;
        const QString fieldsFile = WriteFile(dir, "fields.csv", fields);
        const QString designsFile = WriteFile(dir, "designs.csv", designs);
        // The empty list stands for the default format, the text plan.
        for (const QStringList& format : {QStringList(), QStringList{"--format", "json"}}) {
            const Run expected = RunPlan(QStringList{"--orders", fieldsFile} + format);
            QCOMPARE(expected.exitCode, 0);
            const Run run = RunPlan(QStringList{"--orders", designsFile} + format);
            QCOMPARE(run.err, QByteArray());
            QCOMPARE(run.out, expected.out);
        }
    }

    // The text plan is read in the workshop: why an order or a piece is left out is said in Russian there, while
    // standard error keeps the English.
    void textPlanTellsWhatFailedInRussian() {
        QTemporaryDir dir;
        const QString orders = WriteFile(dir, "orders.csv",
                                         "id,profile,width,height,doors,fill\n"
                                         "A-1,Н,1200,2500,2,4\nA-2,Н,12a,2500,2,4\nA-3,Н,100,2500,2,4\n");
        // Both stock lengths are too short for A-1, whose guide is 1200 mm and whose verticals are
        // 2460 mm. The order is thus calculated without error but has pieces not placed, while A-2
        // and A-3 fail before they have any pieces.
        const Run run = RunPlan({"--orders", orders, "--stock", "upper_guide=1000", "--stock", "vertical_h=2000"});
        QCOMPARE(run.exitCode, 1);
        const QString text = QString::fromUtf8(run.out);
        // Advice depends on the kind: for a guide the plan also offers one made of several parts,
        // for the vertical profile below only a longer bar.
        QVERIFY2(text.contains("\r\nНЕ РАЗМЕЩЕНО\r\n"
                               "Направляющая верхняя 1200 мм (заказ A-1): длиннее самого длинного хлыста: нужна "
                               "составная направляющая или более длинный хлыст\r\n"),
                 qPrintable(text));
        QVERIFY(
            text.contains("Профиль Н 2460 мм (заказ A-1): длиннее самого длинного хлыста: нужен хлыст длиннее\r\n"));
        QVERIFY(
            text.contains("\r\nЗАКАЗЫ С ОШИБКАМИ\r\n"
                          "A-2: поле «ширина»: «12a» — не целое число\r\n"
                          "A-3: Верхняя рамка двери: длина -2 мм; для этого заказа нельзя отрезать ни одной "
                          "детали\r\n"));
        QVERIFY(run.err.contains("orders.csv:3: width (ширина): '12a' is not a valid integer value.\n"));
        QVERIFY(run.err.contains("orders.csv:4: upper_frame would be -2 mm long; no piece can be cut"));

        // A row of a pieces file has no order id to be listed under, so the plan names it by file
        // and line, beneath the same heading as failed orders.
        const QString pieces = WriteFile(dir, "pieces.csv", "kind,length,count\nshelf,0,1\nshelf,1000,1\n");
        const Run piecesRun = RunPlan({"--pieces", pieces, "--stock", "shelf=6000"});
        QCOMPARE(piecesRun.exitCode, 1);
        QVERIFY(piecesRun.err.contains("pieces.csv:2: a piece of 0 mm cannot be cut; the line is left out\n"));
        QVERIFY(QString::fromUtf8(piecesRun.out)
                    .contains("ЗАКАЗЫ С ОШИБКАМИ\r\n" + pieces +
                              ":2: деталь длиной 0 мм отрезать нельзя; строка "
                              "пропущена\r\n"));
    }

    // A guide as long as the bar is stopped by the trim, and said so in both languages; its kind, with a piece left
    // out, is not called optimal in the text or in JSON.
    void aPieceTheTrimStopsIsSaidSoAndItsKindIsNotOptimal() {
        const QString pieces =
            WriteFile(dir_, "guides.csv", "kind,length,count,label\nupper_guide,3000,1,A-1\nupper_guide,1000,1,A-1\n");
        // One stock length for every kind. The 3000 mm guide equals the bar but not the 2990 mm
        // left after the trim, so the message must give the trim as the reason; "longer than the
        // longest bar" would be untrue here. The 1000 mm piece does fit, which leaves the kind
        // partly planned.
        const QStringList arguments{"--pieces", pieces, "--stock-length", "3000"};
        const Run text = RunPlan(arguments);
        QCOMPARE(text.exitCode, 1);
        const QString out = QString::fromUtf8(text.out);
        QVERIFY2(out.contains("Направляющая верхняя 3000 мм (заказ A-1): с торцом 10 мм не помещается на самый длинный "
                              "хлыст 3000 мм (на нём деталь не длиннее 2990 мм): нужна составная направляющая или "
                              "более длинный хлыст\r\n"),
                 qPrintable(out));
        // The lower bound is given for the placed pieces alone, here one bar for the 1000 mm
        // guide, and so it cannot be read as a bound for the whole order.
        QVERIFY(out.contains("Размещены не все детали: не размещено 1 шт.; для размещённых нижняя граница 1 шт."));
        QVERIFY(!out.contains("Оптимально"));
        QVERIFY2(text.err.contains("upper_guide 3000 mm of A-1 does not fit the longest bar of 3000 mm after its trim "
                                   "of 10 mm (2990 mm at most) and is not placed\n"),
                 text.err.constData());

        const Run json = RunPlan(arguments + QStringList{"--format", "json"});
        QCOMPARE(json.exitCode, 1);
        const QJsonObject kind =
            CheckedJson(json.out, {{"upper_guide", 3000, "A-1"}, {"upper_guide", 1000, "A-1"}})["kinds"][0].toObject();
        QCOMPARE(kind["optimal"].toBool(), false);
        QCOMPARE(kind["optimal_in"].toArray(), QJsonArray());
        QCOMPARE(kind["pieces_not_placed"].toInteger(), 1);
    }

    void samePlanEveryRunAndIntoAFile() {
        QTemporaryDir dir;
        QByteArray csv = "kind,length,count\n";
        // 397 and 2100 have no common factor, so the 40 lengths all differ: 700, 1097, 1494 and so
        // on, wrapping round below 2800. With two pieces of each, there are many ways to combine
        // them, and a search that was not repeatable would be likely to show it.
        for (int n = 0; n < 40; ++n) csv += "rail," + QByteArray::number(700 + (n * 397) % 2100) + ",2\n";
        const QString pieces = WriteFile(dir, "pieces.csv", csv);
        const QString output = dir.filePath("plan.json");
        const Run first = RunPlan({"--pieces", pieces, "--format", "json", "--output", output});
        QCOMPARE(first.exitCode, 0);
        QCOMPARE(first.out, QByteArray());
        QFile file(output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        const Run second = RunPlan({"--pieces", pieces, "--format", "json"});
        // One comparison for two promises: the file holds the same bytes that would go to standard
        // output, and a second run finds the same plan. A field that varied between runs, such as
        // the time taken, would break it.
        QCOMPARE(second.out, written);
    }

    // Each message is the whole of standard error, program name and line end included, since the
    // test compares for equality.
    void refusesBadInput_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("negative kerf")
            << QStringList{"--kerf=-1"}
            << QByteArray("korvena-plan: --kerf accepts a whole number of mm, 0 or more, not '-1'\n");
        QTest::newRow("stock without kind")
            << QStringList{"--stock", "6000"}
            << QByteArray("korvena-plan: --stock accepts KIND=LEN[,LEN...], not '6000'\n");
        // One bad length among good ones refuses the option, and the message quotes that length
        // alone, not the full "6000,0".
        QTest::newRow("zero stock length") << QStringList{"--stock-length=6000,0"}
                                           << QByteArray(
                                                  "korvena-plan: --stock-length accepts lengths in whole mm, as LEN "
                                                  "or LEN,LEN,..., not '0'\n");
        QTest::newRow("time limit") << QStringList{"--time-limit", "0"}
                                    << QByteArray(
                                           "korvena-plan: --time-limit accepts a number of seconds above 0, at most "
                                           "86400, not '0'\n");
        // A single size option already counts as giving an order. The pieces file does not exist,
        // yet the clash is the only thing reported, so the sources must be checked before any file
        // is opened.
        QTest::newRow("two sources") << QStringList{"--width=1600", "--pieces", "p.csv"}
                                     << QByteArray(
                                            "korvena-plan: give one order by its options, --orders FILE or --pieces "
                                            "FILE, not several\n");
        QTest::newRow("missing pieces file") << QStringList{"--pieces", "/nonexistent/p.csv"}
                                             << QByteArray("korvena-plan: /nonexistent/p.csv: cannot be read\n");
        QTest::newRow("order option shared with korvena-report")
            << QStringList{"--doors=6"} << QByteArray("korvena-plan: --doors accepts 2, 3, 4 or 5, not '6'\n");
        // This text comes from reading the number and has no program name before it, unlike the
        // other rows.
        QTest::newRow("bad size text") << QStringList{"--width", "12a"}
                                       << QByteArray("'12a' is not a valid integer value.\n");
    }
    void refusesBadInput() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);
        const Run run = RunPlan(arguments);
        // Standard error is compared first so that a failure shows what the program said, which
        // tells more than a wrong status would.
        QCOMPARE(run.err, message);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.exitCode, 2);
    }

    // The bound is stated in the unit it is proven in; a kind cut without the search says so, and not that
    // time ran out.
    void boundsSaidInTheirUnit_data() {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QJsonArray>("optimalIn");
        QTest::addColumn<bool>("tooManyLengths");
        QTest::addColumn<QString>("line");
        // The test sets kerf and trim to 0. A bar holds two pieces of 2500, so three pieces need
        // two bars, and two of the shorter length make 2 × 5999 = 11998 mm. No plan has fewer bars
        // or fewer mm, so both units are claimed.
        QTest::newRow("fewest bars, all of the shortest")
            << QByteArray("kind,length,count\nx,2500,3\n") << "x=5999,6000" << QJsonArray{"length", "bars"} << false
            << "Оптимально: нижняя граница 2 шт., 11998 мм\r\n";
        // Two bars of 3000 hold one piece each and come to 6000 mm; one bar of 6100 would hold
        // both pieces but is 100 mm more. The plan minimises length first, so it may claim the
        // fewest mm and must not claim the fewest bars.
        QTest::newRow("fewest mm, not the fewest bars")
            << QByteArray("kind,length,count\nx,2900,2\n") << "x=3000,6100" << QJsonArray{"length"} << false
            << "Оптимально по длине: нижняя граница 6000 мм\r\n";
        QByteArray varied = "kind,length,count\n";
        // Makes 2001 pieces, no two of the same length. It is the number of different lengths, not
        // of pieces, that makes the program give up the search and cut in order of falling length.
        for (int length = 2001; length <= 4001; ++length) varied += "x," + QByteArray::number(length) + ",1\n";
        QTest::newRow("more lengths than the search takes")
            << varied << "x=6000" << QJsonArray() << true
            << " (слишком много разных длин для поиска: раскрой по убыванию длин)\r\n";
    }
    void boundsSaidInTheirUnit() {
        QFETCH(QByteArray, csv);
        QFETCH(QString, stock);
        QFETCH(QJsonArray, optimalIn);
        QFETCH(bool, tooManyLengths);
        QFETCH(QString, line);
        // The longest time limit the program accepts, so that a slow machine does not end the
        // search early and change which claims can be made.
        const QStringList arguments{
            "--pieces", WriteFile(dir_, "pieces.csv", csv), "--stock", stock, "--kerf=0", "--trim=0", "--time-limit",
            "86400"};
        const Run json = RunPlan(arguments + QStringList{"--format", "json"});
        QCOMPARE(json.exitCode, 0);
        const QJsonObject kind = QJsonDocument::fromJson(json.out)["kinds"][0].toObject();
        QCOMPARE(kind["optimal"].toBool(), optimalIn.contains("length"));
        QCOMPARE(kind["optimal_in"].toArray(), optimalIn);
        QCOMPARE(kind["too_many_lengths"].toBool(), tooManyLengths);
        QCOMPARE(kind["time_limit_reached"].toBool(), false);
        const QString text = QString::fromUtf8(RunPlan(arguments).out);
        // On failure only the last 400 characters are shown, as the plan of 2001 different lengths
        // is very long.
        QVERIFY2(text.contains(line), qPrintable(text.right(400)));
        // No line may blame the time limit, not even for the kind that was cut without a search.
        QVERIFY(!text.contains("по времени"));
    }

    // A kind no piece has, in --stock or in the remnants, would be ignored and its stock never used.
    void refusesKindsNotCut_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // The door kinds are listed in the order of the door's own table. The kinds of a pieces
        // file, in the second row below, come in alphabetical order: 'rail' before 'shelf',
        // although the file has shelf first.
        const QString doorKinds =
            "'upper_guide', 'lower_guide', 'vertical_h', 'vertical_s', 'upper_frame', "
            "'middle_frame', 'lower_frame'";
        QTest::newRow("misspelt door kind")
            << QStringList{"--stock", "upper_guid=3000"}
            << "korvena-plan: --stock names 'upper_guid', which is not a kind to cut; the kinds are " + doorKinds;
        // Written to dir_ and not to a local directory, because the file is read only after this
        // function has returned.
        const QString shelves = WriteFile(dir_, "shelves.csv", "kind,length,count\nshelf,1400,3\nrail,800,1\n");
        // What can be cut depends on the source: a door kind is unknown here because the pieces
        // file does not have it. The stock for rail is valid, and shows that the first = ends the
        // option's name and the second the kind.
        QTest::newRow("door kind for a pieces file")
            << QStringList{"--pieces", shelves, "--stock=rail=3000", "--stock", "upper_guide=3000"}
            << "korvena-plan: --stock names 'upper_guide', which is not a kind to cut; the kinds are 'rail', 'shelf'";
        // The first row is a kind that the order has and must pass; only the misspelt second one
        // is refused. The message then names the file where the kind was found, not an option.
        const QString offcuts =
            WriteFile(dir_, "offcuts.csv", "kind,length,count\nupper_guide,3000,1\nupper_guid,3000,1\n");
        QTest::newRow("misspelt kind of a remnant")
            << QStringList{"--orders",
                           WriteFile(dir_, "orders.csv",
                                     "id,profile,schlegel,width,height,doors,middle_frames,fill\n"
                                     "A-1,Н,0,1600,2500,2,0,4\n"),
                           "--offcuts", offcuts}
            << "korvena-plan: " + offcuts + " names 'upper_guid', which is not a kind to cut; the kinds are " +
                   doorKinds;
        // Both values would be valid alone. Repeating --stock is allowed for different kinds, as
        // other tests do, but a second value for one kind is neither merged with the first nor put
        // in its place.
        QTest::newRow("a kind twice") << QStringList{"--stock", "upper_guide=3000", "--stock=upper_guide=6000"}
                                      << "korvena-plan: --stock gives 'upper_guide' twice; give all its lengths in one "
                                         "value, as KIND=LEN,LEN";
    }
    void refusesKindsNotCut() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Run run = RunPlan(arguments);
        QCOMPARE(QString::fromUtf8(run.err), message + "\n");
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.exitCode, 2);
    }

    void refusesBadPiecesFiles_data() {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QByteArray>("message");
        // A fault in the header leaves no row readable, so the file is refused with status 2,
        // unlike the bad rows of the next test, which cost only themselves.
        QTest::newRow("no count column") << QByteArray("kind,length\nx,100\n")
                                         << QByteArray(":1: the header has no column 'count'");
    }
    void refusesBadPiecesFiles() {
        QFETCH(QByteArray, csv);
        QFETCH(QByteArray, message);
        QTemporaryDir dir;
        const Run run = RunPlan({"--pieces", WriteFile(dir, "p.csv", csv)});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(message), run.err.constData());
        QCOMPARE(run.out, QByteArray());
    }

    // A row the header allows but whose values are bad is left out, named, and the rest planned.
    void leavesOutBadPiecesRows_data() {
        // Every file ends with one good row, so there is still a piece to plan and the status is 1
        // with output, not a refusal.
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QByteArray>("message");
        // Only plain digits count as a whole number: 1e3 is refused and not read as 1000.
        QTest::newRow("length not a number") << QByteArray("kind,length,count\nx,1e3,1\nx,100,1\n")
                                             << QByteArray(":2: length must be a whole number, not '1e3'");
        // One above the limit, to pin that 1000000 itself is the highest length allowed.
        QTest::newRow("length past the longest") << QByteArray("kind,length,count\nx,1000001,1\nx,100,1\n")
                                                 << QByteArray(":2: length must be at most 1000000, not '1000001'");
        QTest::newRow("count past the limit") << QByteArray("kind,length,count\nx,100,1000000000\nx,100,1\n")
                                              << QByteArray(":2: count must be at most 1000000, not '1000000000'");
        QTest::newRow("short row") << QByteArray("kind,length,count\nx,100\nx,100,1\n")
                                   << QByteArray(":2: 3 fields expected, 2 found");
    }
    void leavesOutBadPiecesRows() {
        QFETCH(QByteArray, csv);
        QFETCH(QByteArray, message);
        QTemporaryDir dir;
        const Run run = RunPlan({"--pieces", WriteFile(dir, "p.csv", csv), "--stock", "x=6000"});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(message + "; the line is left out"), run.err.constData());
        QVERIFY(!run.out.isEmpty());
    }

    // A bad line of a pieces file is left out as a bad order of an order file is: named as FILE:N, listed in the
    // plan, the rest planned, status 1.
    void aBadPiecesLineIsLeftOut() {
        QTemporaryDir dir;
        const QString pieces = WriteFile(dir, "p.csv", "kind,length,count\nx,1e3,1\nx,100,2\nx;100\nx,200,-1\n");
        const Run run = RunPlan({"--pieces", pieces, "--stock", "x=6000", "--format=json"});
        QCOMPARE(run.exitCode, 1);
        // The whole of standard error is compared: one message for each bad line, in the order of
        // the file, and nothing about the good one.
        QCOMPARE(QString::fromUtf8(run.err),
                 "korvena-plan: " + pieces + ":2: length must be a whole number, not '1e3'; the line is left out\n" +
                     "korvena-plan: " + pieces + ":4: 3 fields expected, 1 found; the line is left out\n" +
                     "korvena-plan: " + pieces + ":5: count must not be negative; the line is left out\n");
        // The file has no label column, so both pieces carry an empty order.
        const QJsonObject json = CheckedJson(run.out, std::vector<PlanPiece>(2, {"x", 100, ""}));
        QCOMPARE(json["failed_orders"].toArray().size(), 3);
        const QString text = QString::fromUtf8(RunPlan({"--pieces", pieces, "--stock", "x=6000"}).out);
        QVERIFY2(text.contains(pieces + ":2: длина — целое число, не «1e3»; строка пропущена\r\n"), qPrintable(text));
    }

    // Pieces files are read as order files are: either separator, quoted fields, Windows-1251, a byte-order mark.
    void piecesFilesReadAsOrderFiles_data() {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("label");
        QTest::newRow("semicolons, a quoted label with both separators")
            << QByteArray("kind;length;count;label\nshelf;1400;2;\"Шкаф; прихожая, 2\"\n") << "Шкаф; прихожая, 2";
        // Spaces around a bare field are dropped, and a doubled quote inside a quoted field stands
        // for one quote: "P ""1""" reads as P "1".
        QTest::newRow("a quoted header, spaces around fields")
            << QByteArray("\"kind\",\"length\",\"count\",\"label\"\r\n shelf , 1400 ,2,\"P \"\"1\"\"\"\r\n")
            << "P \"1\"";
        QTest::newRow("Windows-1251")
            << QByteArray::fromStdString(
                   cp1251::FromUtf8("label,kind,length,count\nЗаказ Петрова,shelf,1400,2\n").value())
            << "Заказ Петрова";
        // The mark has to be removed before the header is read; left in place, it would become
        // part of the first name and the `kind` column would not be found.
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBFkind,length,count,label\nshelf,1400,2,Ёлка\n")
                                         << "Ёлка";
    }
    void piecesFilesReadAsOrderFiles() {
        QFETCH(QByteArray, csv);
        QFETCH(QString, label);
        QTemporaryDir dir;
        const Run run = RunPlan({"--pieces", WriteFile(dir, "p.csv", csv), "--stock", "shelf=6000", "--format=json"});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        // The rows hold the same two shelves and differ in how the file is written. The label goes
        // to the checker as the order of both pieces, in UTF-8 whatever the encoding of the file.
        CheckedJson(run.out, std::vector<PlanPiece>(2, {"shelf", 1400, label.toStdString()}));
    }

    // Every bad row of a pieces or offcuts file is named in one run, not only the first.
    void everyBadRowIsReported_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("status");  // a pieces file plans the rest; a remnants file is refused whole
        QTest::newRow("pieces") << "--pieces"
                                << QByteArray("kind,length,count\nx,1e3,1\nx,100,1\n,100,1\n\nx;100\nx,100,-1\n")
                                << QStringList{":2: length must be a whole number, not '1e3'; the line is left out",
                                               ":4: the kind is empty; the line is left out",
                                               ":6: 3 fields expected, 1 found; the line is left out",
                                               ":7: count must not be negative; the line is left out"}
                                << 1;
        // These messages do not say that a line is left out, because no plan follows: remnants
        // that were misread would change what has to be bought.
        QTest::newRow("offcuts") << "--offcuts" << QByteArray("kind;length;count\nx;0;1\nx;100;1\nx;100;many\n")
                                 << QStringList{":2: a remnant needs a length above 0 and a count of 0 or more",
                                                ":4: count must be a whole number, not 'many'"}
                                 << 2;
    }
    void everyBadRowIsReported() {
        QFETCH(QString, option);
        QFETCH(QByteArray, csv);
        QFETCH(QStringList, messages);
        QFETCH(int, status);
        QTemporaryDir dir;
        const QString file = WriteFile(dir, "rows.csv", csv);
        const Run run = RunPlan({option, file, "--stock", "x=6000"});
        QByteArray expected;
        // The expected text is built whole and in the order of the rows, so a missing, repeated or
        // additional message fails the test.
        for (const QString& message : messages) expected += ("korvena-plan: " + file + message + "\n").toUtf8();
        QCOMPARE(run.err, expected);
        QCOMPARE(run.exitCode, status);
        // Output must be there exactly when the rest was planned: with status 1 the plan is
        // printed, with status 2 nothing is.
        QCOMPARE(run.out.isEmpty(), status == 2);
    }

    // What the files hold and what the command line names reaches the terminal with its control characters
    // escaped, in the text plan and in the messages: kinds, labels, order ids, file names.
    void textFromInputReachesTheTerminalEscaped_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QByteArray>("shown");
        // A control character is to be shown as \x and two capital hex digits: byte 0x1B as \x1B,
        // 0x07 as \x07. In these literals a hex escape runs on for as long as hex digits follow,
        // so the character after \x1b must not be a digit or a letter from a to f.
        QTest::newRow("kind and label") << "pieces.csv" << QByteArray("kind,length,count,label\nk\x1b[2J,100,2,l\a\n")
                                        << "--pieces" << QByteArray("k\\x1B[2J\r\n");
        QTest::newRow("label") << "pieces.csv" << QByteArray("kind,length,count,label\nk,100,2,l\x1b]0;x\a\n")
                               << "--pieces" << QByteArray("(l\\x1B]0;x\\x07)");
        QTest::newRow("order id") << "orders.csv"
                                  << QByteArray("id,profile,width,height,doors,fill\nA\x1b[31m,Н,1200,2500,2,4\n")
                                  << "--orders" << QByteArray("(A\\x1B[31m)");
        // Seven doors are not allowed, so this order fails and its id is printed in the list of
        // failed orders, a different path from the id beside a planned cut in the row above.
        QTest::newRow("failed order's id")
            << "orders.csv" << QByteArray("id,profile,width,height,doors,fill\nA\x1b[31m,Н,1200,2500,7,4\n")
            << "--orders" << QByteArray("A\\x1B[31m: ");
        QTest::newRow("a bad row's text") << "pieces.csv" << QByteArray("kind,length,count\nk,1\x1b[2J,1\n")
                                          << "--pieces" << QByteArray("not '1\\x1B[2J'");
        // The header lacks the count column, which is there only to draw a message that begins
        // with the file's name.
        QTest::newRow("file name") << "p\x1b[31m.csv" << QByteArray("kind,length\n") << "--pieces"
                                   << QByteArray("p\\x1B[31m.csv:1: ");
    }
    void textFromInputReachesTheTerminalEscaped() {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, csv);
        QFETCH(QString, option);
        QFETCH(QByteArray, shown);
        QTemporaryDir dir;
        const Run run = RunPlan({option, WriteFile(dir, fileName, csv)});
        // The rows reach the terminal by different ways, some in the plan and some in a message,
        // so the escaped form is looked for in both streams together.
        QVERIFY2((run.out + run.err).contains(shown), (run.out + run.err).constData());
        QVERIFY2(!run.out.contains('\x1b') && !run.err.contains('\x1b') && !run.out.contains('\a'),
                 (run.out + run.err).constData());
    }

    void helpNamesTheOptions() {
        const Run run = RunPlan({"--help"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.startsWith("Usage: korvena-plan"));
        // The space after --stock matters: without it the entry would also be satisfied by
        // --stock-length.
        for (const char* option :
             {"--pieces", "--stock ", "--kerf", "--trim", "--min-offcut", "--offcuts", "--time-limit", "--format"})
            QVERIFY2(run.out.contains(option), option);
    }
};

// Starts the tests without a GUI application. The moc file is included below because the class
// with Q_OBJECT is declared in this source and not in a header.
QTEST_GUILESS_MAIN(TestPlanCommand)
#include "tst_plan_command.moc"
