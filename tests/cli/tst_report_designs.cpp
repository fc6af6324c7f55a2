// korvena-report --orders with colours and door designs, run as the real program on real files.

#include "ProgramRun.h"
#include "TestFiles.h"

#include <QtTest>

namespace {

ProgramRun RunReport(const QStringList& arguments) {
    return RunProgram(REPORT_COMMAND, arguments, {});
}

// "4/4 | 4/4": `doors` doors of `panels` sections of `material`.
QByteArray UniformDesign(int doors, int panels, const QByteArray& material) {
    // Inside out: `panels` copies of the material joined by "/" make a door, and `doors` copies of
    // that door joined by " | " make the design. Both counts have to be at least 1 for a usable
    // text.
    QByteArrayList door(panels, material);
    return QByteArrayList(doors, door.join('/')).join(" | ");
}

}  // namespace

// The tests share one temporary folder, which is deleted with the test object. A file written
// again under the same name replaces the earlier one, so each test writes what it reads.
class TestReportDesigns : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

    // The leading :: is needed: inside the class this member hides the free function of the same
    // name. Returns the path to hand to the program.
    QString WriteFile(const QString& name, const QByteArray& bytes) { return ::WriteFile(folder_, name, bytes); }

private slots:
    // Every order of today's fields, written as a design of its doors, by thickness or by the default
    // material's code, in CSV and in JSON Lines' array, answers exactly as its fields do.
    void aUniformDesignAnswersAsItsFields() {
        QByteArray fields = "id,profile,schlegel,width,height,doors,middle_frames,fill\n";
        QByteArray designs = "id,profile,schlegel,width,height,design\n";
        QByteArray jsonLines = "\n";  // where the CSV files have their header, so each order is on the same line
        // Indexed by `fill` below, so the order has to match the thicknesses 4, 8 and 10 chosen
        // there.
        const QByteArray codes[] = {"fill_4", "fill_8", "fill_10"};
        int id = 0;
        // Two profiles, with and without schlegel, four door counts, five counts of middle frames
        // and three fills make 240 orders, written to the three texts in the same sequence.
        for (const QByteArray profile : {"Н", "С"})
            for (const QByteArray schlegel : {"0", "1"})
                for (int doors = 2; doors <= 5; ++doors)
                    for (int middleFrames = 0; middleFrames <= 4; ++middleFrames)
                        for (int fill = 0; fill < 3; ++fill) {
                            const QByteArray thickness = QByteArray::number(fill == 0 ? 4 : fill == 1 ? 8 : 10);
                            // Raises id first, so it has to stay ahead of `common`, which uses the
                            // new value. The product is taken before the remainder: id 1 gives
                            // 2037, id 19 gives 2000 + 703 % 700 = 2003, so heights vary between
                            // 2000 and 2699.
                            const QByteArray height = QByteArray::number(2000 + 37 * ++id % 700);
                            const QByteArray common =
                                QByteArray::number(id) + "," + profile + "," + schlegel + ",2400," + height;
                            fields += common + "," + QByteArray::number(doors) + "," +
                                      QByteArray::number(middleFrames) + "," + thickness + "\n";
                            // Odd orders name the material by thickness and even ones by code. The
                            // fill repeats every three orders, so each fill meets both spellings:
                            // order 1 says "4" and order 4 says "fill_4".
                            const QByteArray material = id % 2 ? thickness : codes[fill];
                            // Middle frames divide a door, so there is one section more than there
                            // are frames: 0 frames give a single section, 4 give five.
                            designs += common + "," + UniformDesign(doors, middleFrames + 1, material) + "\n";
                            QByteArray sections =
                                "[" +
                                QByteArrayList(middleFrames + 1, "{\"material\":\"" + material + "\"}").join(',') + "]";
                            QByteArrayList doorObjects(doors, "{\"sections\":" + sections + "}");
                            jsonLines += "{\"id\":\"" + QByteArray::number(id) + "\",\"profile\":\"" + profile +
                                         "\",\"schlegel\":" + (schlegel == "1" ? "true" : "false") +
                                         ",\"width\":2400,\"height\":" + height + ",\"design\":[" +
                                         doorObjects.join(',') + "]}\n";
                        }
        const QString fieldsFile = WriteFile("fields.csv", fields);
        for (const QString& format : {"text", "json"}) {
            const ProgramRun expected = RunReport({"--orders", fieldsFile, "--format", format});
            QCOMPARE(expected.exitCode, 0);
            for (const QString& file : {WriteFile("designs.csv", designs), WriteFile("designs.jsonl", jsonLines)}) {
                const ProgramRun run = RunReport({"--orders", file, "--format", format});
                // An empty standard error also rules out a warning that would tell a design from
                // plain fields.
                QCOMPARE(run.err, QByteArray());
                // Identical down to the byte in either format: a design whose doors are all alike
                // must leave no trace of having been written as one.
                QCOMPARE(run.out, expected.out);
            }
        }
    }

    void aDesignUnlikeAnswersWithItsPanels() {
        // No doors or middle_frames column: both counts have to come from the design. The
        // semicolons and Russian headings also check that such a file is read like one with commas
        // and English names.
        const QString path = WriteFile("unlike.csv",
                                       "id;profile;width;height;цвет;заполнение дверей\n"
                                       "A-1;Н;1800;2400;бронза;4 | 10/4:1200/10 | 4\n");
        const ProgramRun json = RunReport({"--orders", path, "--format", "json"});
        QCOMPARE(json.exitCode, 0);
        const QJsonObject answer = QJsonDocument::fromJson(json.out).object();
        const QJsonObject order = answer["order"].toObject();
        QCOMPARE(order["colour"].toString(), "бронза");
        QCOMPARE(order["doors"].toInt(), 3);
        // Thicknesses come back as the codes of the default materials. Only the section whose
        // height was given, 1200, carries a height. QJsonObject keeps its keys sorted, which fixes
        // the order in the compared text.
        QCOMPARE(QJsonDocument(order["design"].toArray()).toJson(QJsonDocument::Compact),
                 QByteArray("[{\"sections\":[{\"material\":\"fill_4\"}]},{\"sections\":[{\"material\":\"fill_10\"},"
                            "{\"height\":1200,\"material\":\"fill_4\"},{\"material\":\"fill_10\"}]},"
                            "{\"sections\":[{\"material\":\"fill_4\"}]}]"));
        const QJsonObject cutList = answer["cut_list"].toObject();
        // An order with unlike doors lists its panels one by one in place of the common fills.
        QVERIFY(!cutList.contains("fills"));
        // Only the second door is divided: three sections need two middle frames, and the outer
        // doors need none.
        QCOMPARE(cutList["middle_frames"].toObject()["count"].toInt(), 2);
        // Doors 1 and 3 give the two whole panels of 2300. In door 2 the fixed 1200 stays and the
        // rest is shared by two panels of 541: 541 + 1200 + 541 = 2282, which is 18 less than a
        // whole panel. The 4 mm panels have a seal and are 566 long, the 10 mm ones have none and
        // are 569.
        QCOMPARE(QJsonDocument(cutList["panels"].toArray()).toJson(QJsonDocument::Compact),
                 QByteArray("[{\"count\":2,\"height\":2300,\"length\":566,\"material\":\"fill_4\",\"name\":"
                            "\"Стекло или зеркало 4 мм\",\"seal\":true,\"thickness\":4},"
                            "{\"count\":2,\"height\":541,\"length\":569,\"material\":\"fill_10\",\"name\":"
                            "\"Плита 10 мм\",\"seal\":false,\"thickness\":10},"
                            "{\"count\":1,\"height\":1200,\"length\":566,\"material\":\"fill_4\",\"name\":"
                            "\"Стекло или зеркало 4 мм\",\"seal\":true,\"thickness\":4}]"));

        const ProgramRun csv = RunReport({"--orders", path, "--format", "csv"});
        QCOMPARE(csv.exitCode, 0);
        const QList<QByteArray> rows = csv.out.split('\n');
        QVERIFY(rows[0].endsWith(",warnings,error,colour,design,panels"));
        // The two empty fields before the colour are the warnings and the error. A panel reads as
        // count, length and height, and the three kinds come in the same order as in the JSON.
        QVERIFY2(rows[1].endsWith(",,,бронза,fill_4 | fill_10/fill_4:1200/fill_10 | fill_4,"
                                  "fill_4 2 x 566 x 2300; fill_10 2 x 569 x 541; fill_4 1 x 566 x 1200"),
                 rows[1]);
    }

    // The options of one order give what its row gives, with the catalogue --materials names.
    void theOptionsGiveADesignAsAFileDoes() {
        const QString materials = WriteFile("materials.csv",
                                            "code;name;thickness;kind;sheet;trim;kerf;turn\n"
                                            "mirror_gold;Зеркало золото;4;mirror;3210x2250;0;0;yes\n");
        // The design mixes a catalogue code with the plain thickness 10, which the catalogue file
        // does not list: its materials join the default ones and do not replace them.
        const QString file = WriteFile("gold.csv",
                                       "profile,width,height,colour,design\n"
                                       "С,1900,2600,золото,mirror_gold | 10/mirror_gold:900\n");
        const ProgramRun fromFile = RunReport({"--orders", file, "--materials", materials});
        QCOMPARE(fromFile.exitCode, 0);
        const ProgramRun fromOptions =
            RunReport({"--profile=С", "--width=1900", "--height=2600", "--colour=золото", "--design",
                       "mirror_gold | 10/mirror_gold:900", "--doors=2", "--materials", materials});
        QCOMPARE(fromOptions.err, QByteArray());
        QCOMPARE(fromOptions.exitCode, 0);
        // The row has no id, so its report is headed by its line in the file, 2 after the heading
        // line, and followed by an empty line. Adding both to the report made from options must
        // give the same bytes.
        QCOMPARE("Заказ: 2\r\n" + fromOptions.out + "\r\n", fromFile.out);
        QVERIFY(fromOptions.out.contains("Дверь 2: Плита 10 мм | Зеркало золото 900 мм\r\n"));
    }

    void anOrderTheOptionsCannotMakeIsRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("message");
        // Stating the doors as well as a design is allowed when they agree, as in the test above;
        // here two doors contradict three.
        QTest::newRow("doors") << QStringList{"--design", "4|4", "--doors", "3"}
                               << QByteArray("korvena-report: the design has 2 doors, the doors field 3\n");
        QTest::newRow("fill") << QStringList{"--fill", "8", "--design", "10|10"}
                              << QByteArray(
                                     "korvena-report: the design's material fill_10 is 10 mm thick, the fill "
                                     "field 8\n");
        // A catalogue with headings only still leaves the three default materials, which the
        // message lists to help find the right code.
        QTest::newRow("material") << QStringList{"--design", "4|gold", "--materials", "@empty"}
                                  << QByteArray(
                                         "korvena-report: door 2, section 1: unknown material 'gold'; the "
                                         "catalogue has fill_4, fill_8, fill_10\n");
        // The expected text stops after the file and line, so the wording of the reason may change
        // without failing this row.
        QTest::newRow("catalogue") << QStringList{"--materials", "@bad"} << QByteArray("korvena-report: @bad:2: ");
    }

    void anOrderTheOptionsCannotMakeIsRefused() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);
        const QString empty = WriteFile("empty.csv", "code,name,thickness,kind,sheet,trim,kerf,turn\n");
        const QString bad = WriteFile("bad.csv",
                                      "code,name,thickness,kind,sheet,trim,kerf,turn\n"
                                      "gold,Золото,6,mirror,3210x2250,0,0,yes\n");
        // "@empty" and "@bad" in the table stand for files whose paths exist only once written
        // here. The arguments are a fetched copy, so changing them leaves the table as it is.
        arguments.replaceInStrings("@empty", empty).replaceInStrings("@bad", bad);
        const ProgramRun run = RunReport(arguments);
        QCOMPARE(run.out, QByteArray());
        // Only the beginning is compared, because the catalogue row expects no more than the place
        // of the error. The path has to be put into the message as well, as the program names the
        // file by it.
        QVERIFY2(run.err.startsWith(message.replace("@bad", bad.toUtf8())), run.err);
        QCOMPARE(run.exitCode, 2);
    }
};

QTEST_GUILESS_MAIN(TestReportDesigns)
#include "tst_report_designs.moc"
