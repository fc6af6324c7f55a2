// korvena-report --orders with colours and door designs, run as the real program on real files.

#include "ProgramRun.h"

#include <QtTest>

namespace {

ProgramRun RunReport(const QStringList& arguments) {
    return RunProgram(REPORT_COMMAND, arguments, {});
}

// "4/4 | 4/4": `doors` doors of `panels` sections of `material`.
QByteArray UniformDesign(int doors, int panels, const QByteArray& material) {
    QByteArrayList door(panels, material);
    return QByteArrayList(doors, door.join('/')).join(" | ");
}

}  // namespace

class TestReportDesigns : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

    QString WriteFile(const QString& name, const QByteArray& bytes) {
        const QString path = folder_.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    // Every order of today's fields, written as a design of its doors, by thickness or by the default
    // material's code, in CSV and in JSON Lines' array, answers exactly as its fields do.
    void aUniformDesignAnswersAsItsFields() {
        QByteArray fields = "id,profile,schlegel,width,height,doors,middle_frames,fill\n";
        QByteArray designs = "id,profile,schlegel,width,height,design\n";
        QByteArray jsonLines = "\n";  // where the CSV files have their header, so each order is on the same line
        const QByteArray codes[] = {"fill_4", "fill_8", "fill_10"};
        int id = 0;
        for (const QByteArray profile : {"Н", "С"})
            for (const QByteArray schlegel : {"0", "1"})
                for (int doors = 2; doors <= 5; ++doors)
                    for (int middleFrames = 0; middleFrames <= 4; ++middleFrames)
                        for (int fill = 0; fill < 3; ++fill) {
                            const QByteArray thickness = QByteArray::number(fill == 0 ? 4 : fill == 1 ? 8 : 10);
                            const QByteArray height = QByteArray::number(2000 + 37 * ++id % 700);
                            const QByteArray common =
                                QByteArray::number(id) + "," + profile + "," + schlegel + ",2400," + height;
                            fields += common + "," + QByteArray::number(doors) + "," +
                                      QByteArray::number(middleFrames) + "," + thickness + "\n";
                            const QByteArray material = id % 2 ? thickness : codes[fill];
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
                QCOMPARE(run.err, QByteArray());
                QCOMPARE(run.out, expected.out);
            }
        }
    }

    void aDesignUnlikeAnswersWithItsPanels() {
        const QString path = WriteFile("unlike.csv",
                                       "id;profile;width;height;цвет;заполнение дверей\n"
                                       "A-1;Н;1800;2400;бронза;4 | 10/4:1200/10 | 4\n");
        const ProgramRun json = RunReport({"--orders", path, "--format", "json"});
        QCOMPARE(json.exitCode, 0);
        const QJsonObject answer = QJsonDocument::fromJson(json.out).object();
        const QJsonObject order = answer["order"].toObject();
        QCOMPARE(order["colour"].toString(), "бронза");
        QCOMPARE(order["doors"].toInt(), 3);
        QCOMPARE(QJsonDocument(order["design"].toArray()).toJson(QJsonDocument::Compact),
                 QByteArray("[{\"sections\":[{\"material\":\"fill_4\"}]},{\"sections\":[{\"material\":\"fill_10\"},"
                            "{\"height\":1200,\"material\":\"fill_4\"},{\"material\":\"fill_10\"}]},"
                            "{\"sections\":[{\"material\":\"fill_4\"}]}]"));
        const QJsonObject cutList = answer["cut_list"].toObject();
        QVERIFY(!cutList.contains("fills"));
        QCOMPARE(cutList["middle_frames"].toObject()["count"].toInt(), 2);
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
        QVERIFY2(rows[1].endsWith(",,,бронза,fill_4 | fill_10/fill_4:1200/fill_10 | fill_4,"
                                  "fill_4 2 x 566 x 2300; fill_10 2 x 569 x 541; fill_4 1 x 566 x 1200"),
                 rows[1]);
    }
};

QTEST_GUILESS_MAIN(TestReportDesigns)
#include "tst_report_designs.moc"
