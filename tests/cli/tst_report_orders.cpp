// korvena-report --orders, run as the real program on real files.

#include "ProgramRun.h"
#include "TestFiles.h"

#include <QtTest>

namespace {

using Run = ProgramRun;

// Arguments go to the program one by one, with no shell between, so `$640`, quotes and non-ASCII
// file names need no escaping. With no second argument the standard input is empty. The tests read
// three things from the result: `out`, `err` and `exitCode`.
Run RunReport(const QStringList& arguments, const QByteArray& standardInput = {}) {
    return RunProgram(REPORT_COMMAND, arguments, standardInput);
}

// Callers also pass byte arrays and literals, which turn into a QString as UTF-8 first. `encode()`
// gives back a lazy object that still refers to the encoder. Converting it to QByteArray in the
// return statement happens while the temporary encoder lives; kept in an `auto` variable it would
// dangle. The encoder is looked up by name, so the Qt in use must know windows-1251.
QByteArray Windows1251(const QString& text) {
    return QStringEncoder("windows-1251").encode(text);
}

// The answer for the window's default order (Н, 1200 x 2500, 2 doors, 4 mm fill); `id` as JSON writes it.
QByteArray DefaultOrderJson(int line, const QByteArray& id) {
    // `id` is pasted between the quotes unescaped, so a caller whose id holds quotes or line
    // breaks passes the escaped form. `line` is the line of the file on which the order starts,
    // counted from 1. The order has no middle frames and no schlegel, and the cut list then leaves
    // those figures out instead of giving 0.
    return "{\"line\":" + QByteArray::number(line) + ",\"id\":\"" + id +
           "\",\"order\":{\"profile\":\"Н\",\"schlegel\":false,\"width\":1200,\"height\":2500,\"doors\":2,"
           "\"middle_frames\":0,\"fill\":4},\"cut_list\":{\"upper_guide\":1200,\"lower_guide\":1200,"
           "\"verticals\":{\"count\":4,\"length\":2460},\"upper_frames\":{\"count\":2,\"length\":548},"
           "\"lower_frames\":{\"count\":2,\"length\":548},\"wheel_sets\":2,"
           "\"fills\":{\"count\":2,\"length\":560,\"height\":2400},\"seal_length\":13235},\"warnings\":[]}\n";
}

const QByteArray kHeader = "id,profile,width,height,doors,fill\n";
const QByteArray kDefaultOrderRow = "A-17,Н,1200,2500,2,4\n";

// The cut list of a report by figure name, "count x length" for pieces, as the text report shows it.
QMap<QString, QString> FiguresOfReport(const QByteArray& utf8Report) {
    // The label of the verticals names the profile, so two labels lead to the one figure
    // `verticals`. The names on the right are those that FiguresOfJson and FiguresOfCsvRow
    // produce; a figure spelled differently in one of the three would make the maps unequal.
    const QList<std::pair<QString, QString>> names = {{"Направляющая верхняя, мм", "upper_guide"},
                                                      {"Направляющая нижняя, мм", "lower_guide"},
                                                      {"Профиль Н, мм", "verticals"},
                                                      {"Профиль С, мм", "verticals"},
                                                      {"Верхняя рамка двери, мм", "upper_frames"},
                                                      {"Средняя рамка двери, мм", "middle_frames"},
                                                      {"Нижняя рамка двери, мм", "lower_frames"},
                                                      {"Комплект колес, шт.", "wheel_sets"},
                                                      {"Количество заполнений, шт.", "fills_count"},
                                                      {"Длина заполнения, мм", "fills_length"},
                                                      {"Высота заполнения, мм", "fills_height"},
                                                      {"Длина шлегеля, мм", "schlegel_length"},
                                                      {"Длина уплотнителя, мм", "seal_length"}};
    QMap<QString, QString> figures;
    const QString report = QString::fromUtf8(utf8Report);
    // Starts at the results heading, so lines about the order itself, above it, are not taken for
    // figures.
    const QString cutList = report.mid(report.indexOf("РЕЗУЛЬТАТЫ РАСЧЕТА"));
    // A label counts only with a space after it. The value is what follows the first leader, a
    // space, dots and a space: "Профиль Н, мм ..... 4 x 2460" gives verticals = "4 x 2460". The
    // pattern also accepts no dots at all, for a label so long that just two spaces remain.
    for (const QString& line : cutList.split("\r\n", Qt::SkipEmptyParts))
        for (const auto& [label, name] : names)
            if (line.startsWith(label + " ")) figures[name] = line.section(QRegularExpression(" \\.* "), 1);
    return figures;
}

// Brings the `cut_list` object to the same names and texts as FiguresOfReport, so the two maps can
// be compared whole. A key absent from the object stays absent from the map, as a line absent from
// the report does.
QMap<QString, QString> FiguresOfJson(const QJsonObject& cutList) {
    QMap<QString, QString> figures;
    for (auto it = cutList.begin(); it != cutList.end(); ++it) {
        // For a plain number this is an empty object, which does no harm, since `pieces` is read
        // just in the branches for objects.
        const QJsonObject pieces = it.value().toObject();
        // The fills have a height besides count and length, so they become three figures,
        // `fills_count`, `fills_length` and `fills_height`, as the text report has a line for
        // each.
        if (it.key() == "fills") {
            for (const QString part : {"count", "length", "height"})
                figures["fills_" + part] = QString::number(pieces[part].toInteger());
        } else if (it.value().isObject()) {
            // {"count":4,"length":2460} becomes "4 x 2460", the form in which the text report
            // writes pieces.
            figures[it.key()] = QString("%1 x %2").arg(pieces["count"].toInteger()).arg(pieces["length"].toInteger());
        } else {
            // toInteger() gives 0 for a value that is not a whole number, so a wrong type shows up
            // as a "0" that differs from the report.
            figures[it.key()] = QString::number(it.value().toInteger());
        }
    }
    return figures;
}

// Does for a CSV row what FiguresOfJson does for an object. Header and row must be split the same
// way, because a cell is found by the position of its column name.
QMap<QString, QString> FiguresOfCsvRow(const QStringList& header, const QStringList& row) {
    QMap<QString, QString> figures;
    // An unknown column gives index -1, and value() answers that, or a row that is too short, with
    // an empty string. A missing column therefore reads as a missing figure and fails the
    // comparison, not the access.
    const auto cell = [&](const QString& column) { return row.value(header.indexOf(column)); };
    // An empty cell means that the order has no such figure, for example the schlegel length of an
    // order without schlegel. It is left out of the map, as the text report leaves out the line.
    for (const QString name : {"upper_guide", "lower_guide", "wheel_sets", "fills_count", "fills_length",
                               "fills_height", "schlegel_length", "seal_length"})
        if (!cell(name).isEmpty()) figures[name] = cell(name);
    // Pieces take two columns each: `verticals_count` 4 and `verticals_length` 2460 are joined to
    // "4 x 2460". The count alone decides whether the figure is there.
    for (const QString name : {"verticals", "upper_frames", "middle_frames", "lower_frames"})
        if (!cell(name + "_count").isEmpty()) figures[name] = cell(name + "_count") + " x " + cell(name + "_length");
    return figures;
}

}  // namespace

// Qt Test runs each private slot as a test; a slot ending in `_data` first fills the table of rows
// for the slot of the same name, which QFETCH then reads by column name and type. Most tests write
// an order file, run the program on it and compare standard output, standard error and exit
// status. The status is 0 when the orders are answered, 1 when an order fails or the output cannot
// be written, 2 when the whole run is refused.
class TestReportOrders : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

    // The member hides the free function of the same name, so the leading `::` is needed to reach
    // it. The returned path goes straight into the program's arguments. Rows reuse names such as
    // a.csv in the one folder, so the tests rely on a write replacing what was there.
    QString WriteFile(const QString& name, const QByteArray& bytes) { return ::WriteFile(folder_, name, bytes); }

private slots:
    // The rows describe one and the same order in different ways, so nearly all expect the same
    // answer; what changes is at most the line number and the id.
    void readsEveryInputForm_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("answer");
        const QByteArray standard = DefaultOrderJson(2, "A-17");
        QTest::newRow("comma, LF") << "a.csv" << kHeader + kDefaultOrderRow << QStringList{} << standard;
        // Also has the extension in capitals: the format must be told from `.CSV` as from `.csv`.
        // The last row counts although no line break ends it.
        QTest::newRow("semicolon, CR LF, no last line end")
            << "a.CSV" << QByteArray("id;profile;width;height;doors;fill\r\nA-17;Н;1200;2500;2;4") << QStringList{}
            << standard;
        // Names the columns in Russian, in another order and in mixed case, and uses the long
        // profile name and "нет" for the schlegel. The two optional columns carry their default
        // values, so the answer is still the standard one.
        const QByteArray russian =
            "ЗАКАЗ;Заполнение;Двери;Высота;ширина;Профиль;Шлегель;Средние рамки\r\n"
            "A-17;4;2;2500;1200;Профиль Н;нет;0\r\n";
        // No encoding is given here. The Cyrillic bytes of Windows-1251 do not form valid UTF-8,
        // which is what the program has to go by.
        QTest::newRow("windows-1251 found, Russian names in any case and order")
            << "a.csv" << Windows1251(russian) << QStringList{} << standard;
        QTest::newRow("windows-1251 declared")
            << "a.csv" << Windows1251(russian) << QStringList{"--input-encoding", "windows-1251"} << standard;
        // The mark stands before the opening quote of the first field. Were it not taken off
        // first, that field would not be quoted properly and its name would not match `id`.
        QTest::newRow("byte-order mark, quoted fields")
            << "a.csv"
            << QByteArray(
                   "\xEF\xBB\xBF\"id\",\"profile\",\"width\",\"height\",\"doors\",\"fill\"\n"
                   "\"A-17\",\"Н\",\"1200\",\"2500\",\"2\",\"4\"\n")
            << QStringList{} << standard;
        QTest::newRow("separator, quote and line break inside quotes")
            << "a.csv" << kHeader + "\"A;1,\"\"7\"\"\r\nx\",H,1200,2500,2,4\n"
            << QStringList{} << DefaultOrderJson(2, R"(A;1,\"7\"\r\nx)");
        QTest::newRow("empty rows, an unnamed column")
            << "a.csv"
            << QByteArray(
                   ",id,profile,width,height,doors,fill\n\n,,,,,,\r\n\"\",,\nx,A-17,H,1200,2500,2,4\n"
                   "last,A-17,H,$4B0,2500,2,4")
            << QStringList{} << DefaultOrderJson(5, "A-17") + DefaultOrderJson(6, "A-17");
        QTest::newRow("no id column: the line number")
            << "a.csv" << QByteArray("profile,width,height,doors,fill\n\nH,1200,2500,2,4\n") << QStringList{}
            << DefaultOrderJson(3, "3");
        // The extension .txt tells no format, so the option has to; refusesTheWholeFile has the
        // same extension without it.
        QTest::newRow("given format") << "orders.txt" << kHeader + kDefaultOrderRow << QStringList{"--input-format=csv"}
                                      << standard;
        QTest::newRow("JSON Lines") << "a.jsonl"
                                    << QByteArray(
                                           "{\"id\":\"A-17\",\"profile\":\"Н\",\"width\":1200,\"height\":2500,"
                                           "\"doors\":2,\"fill\":4}\n")
                                    << QStringList{} << DefaultOrderJson(1, "A-17");
        QTest::newRow("JSON texts, aliases, booleans, null, blank lines")
            << "a.JSONL"
            << QByteArray(
                   "\r\n  \n{\"ID\":17,\"Профиль\":\"h\",\"ширина\":\"1200\",\"высота\":2500,\"двери\":\"2\","
                   "\"заполнение\":\"4\",\"шлегель\":false,\"средние рамки\":null}\r\n")
            << QStringList{} << DefaultOrderJson(3, "17");
        QTest::newRow("spaces around every number") << "a.csv" << kHeader + "A-17, Н , 1200 ,  2500, 2 , 4 \n"
                                                    << QStringList{} << standard;
    }
    void readsEveryInputForm() {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, answer);
        const Run run = RunReport(QStringList{"--orders", WriteFile(fileName, bytes), "--format", "json"} + arguments);
        // Standard error is compared first because QCOMPARE leaves the test at the first
        // difference: when the program refuses a file, the log then shows its own message and not
        // just a missing answer. Being empty also proves that every column or key was recognised,
        // since an unused one is told there.
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, answer);
        QCOMPARE(run.exitCode, 0);
    }

    // Schlegel and middle frames are optional, so a name that missed them would pass with their defaults.
    void namesOfTheWindowAndOtherSpellings_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        // These names are written as labels, with a colon at the end and a unit such as ", мм",
        // and must match all the same.
        QTest::newRow("the window's labels")
            << "a.csv"
            << QByteArray(
                   "Заказ;Тип профиля:;Использовать шлегель;Ширина, мм:;Высота, мм:;Кол-во дверей:;Средняя рамка:;"
                   "Толщина заполнения:\nA-17;Н;да;1200;2500;2;2;4\n");
        QTest::newRow("English, capitals and spaces")
            << "a.csv"
            << QByteArray("ID,Profile,Schlegel,Width,Height,Doors,Middle Frames,Fill\nA-17,Н,1,1200,2500,2,2,4\n");
        QTest::newRow("underscores, singular and plural")
            << "a.csv"
            << QByteArray(
                   "id,profile,Использовать_шлегель,width,height,door,Средние_рамки,fill\nA-17,Н,1,1200,2500,2,2,4\n");
        QTest::newRow("English singular") << "a.csv"
                                          << QByteArray(
                                                 "id,profile,schlegel,width,height,doors,middle_frame,fill\n"
                                                 "A-17,Н,1,1200,2500,2,2,4\n");
        // A key with a space and one with an underscore and capitals show that JSON keys are
        // matched as loosely as CSV columns.
        QTest::newRow("JSON keys")
            << "a.jsonl"
            << QByteArray(
                   "{\"id\":\"A-17\",\"profile\":\"Н\",\"Использовать шлегель\":true,"
                   "\"width\":1200,\"height\":2500,\"doors\":2,\"Middle_Frames\":2,\"fill\":4}\n");
    }
    void namesOfTheWindowAndOtherSpellings() {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        const Run run = RunReport({"--orders", WriteFile(fileName, bytes), "--format", "json"});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        // One order gives one line of output, so the whole output parses as one JSON document.
        // With a second order fromJson would fail and both comparisons below would see undefined
        // values.
        const QJsonObject order = QJsonDocument::fromJson(run.out)["order"].toObject();
        QCOMPARE(order["schlegel"], QJsonValue(true));
        QCOMPARE(order["middle_frames"], QJsonValue(2));
    }

    // Columns and keys that name no field are told once per file; the orders are still answered.
    void namesNotUsedAreTold_data() {
        // The path is known only when the test runs, so the expected notices hold the word FILE in
        // its place.
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("notices");
        // Two identical rows follow the header, yet one notice is expected, because it concerns
        // the header. The rows have 7 fields under 10 columns; that is allowed, as the columns
        // they do not reach are not required ones.
        QTest::newRow("CSV: misspelt and own columns, unnamed ones left out")
            << "a.csv"
            << "price,id,profile,width,height,doors,fill,Средние_рамкы,,\n" +
                   QByteArray(",A-17,H,1200,2500,2,4\n").repeated(2)
            << QByteArray("FILE:1: columns not used: 'price', 'Средние_рамкы'\n");
        // Written without braces so that each line can put further keys before or after it.
        const QByteArray order = "\"profile\":\"H\",\"width\":1200,\"height\":2500,\"doors\":2,\"fill\":4";
        QTest::newRow("JSON: each key on the first line that has it")
            << "a.jsonl"
            << "{\"price\":[1,{}],\"id\":\"A-17\"," + order + "}\n{\"midle_frames\":1,\"id\":\"A-17\"," + order +
                   ",\"price\":2}\n"
            << QByteArray("FILE:1: key not used: 'price'\nFILE:2: key not used: 'midle_frames'\n");
        // 25 different keys against a list that stops at 20: k1 to k20 are named, and a single
        // further notice stands for k21 to k25. The second line repeats the same keys and must add
        // nothing to standard error.
        QByteArray manyKeys;
        for (int key = 1; key <= 25; ++key) manyKeys += "\"k" + QByteArray::number(key) + "\":0,";
        QTest::newRow("JSON: so many keys that the rest are not listed")
            << "a.jsonl"
            << "{" + manyKeys + "\"id\":\"A-17\"," + order + "}\n{" + manyKeys + "\"id\":\"A-17\"," + order + "}\n"
            << QByteArray(
                   "FILE:1: keys not used: 'k1', 'k2', 'k3', 'k4', 'k5', 'k6', 'k7', 'k8', 'k9', 'k10', 'k11', 'k12', "
                   "'k13', 'k14', 'k15', 'k16', 'k17', 'k18', 'k19', 'k20'\n"
                   "FILE:1: more keys are not used; they are not listed\n");
    }
    void namesNotUsedAreTold() {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, notices);
        const QString path = WriteFile(fileName, bytes);
        const Run run = RunReport({"--orders", path, "--format", "json"});
        // replace() changes the fetched local copy and returns it, so the comparison sees the real
        // path.
        QCOMPARE(run.err, notices.replace("FILE", path.toUtf8()));
        const int firstLine = fileName.endsWith(".csv") ? 2 : 1;
        QCOMPARE(run.out, DefaultOrderJson(firstLine, "A-17") + DefaultOrderJson(firstLine + 1, "A-17"));
        QCOMPARE(run.exitCode, 0);
    }

    // A stray byte in a UTF-8 file fails its own line, not the reading of every other one.
    void strayBytesLeaveTheFileUtf8_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("firstLine");
        QTest::addColumn<QByteArray>("message");
        // The stray byte is in a seventh field for which the header has no column, and the row
        // fails all the same: validity is judged for the row, not for the fields used. The
        // Cyrillic ids around it show that the file was not taken for Windows-1251, which would
        // have garbled them.
        QTest::newRow("CSV, in a column not read")
            << "a.csv" << kHeader + "Шкаф-1,Н,1200,2500,2,4\nШкаф-2,Н,1200,2500,2,4,\xFF\nШкаф-3,Н,1200,2500,2,4\n"
            << 2
            << QByteArray("the row is not valid UTF-8; for a file in Windows-1251 give --input-encoding windows-1251");
        const QByteArray order = "\"profile\":\"Н\",\"width\":1200,\"height\":2500,\"doors\":2,\"fill\":4}\n";
        // Here the byte is inside the id, so that id cannot be used in the answer.
        QTest::newRow("JSON Lines")
            << "a.jsonl"
            << "{\"id\":\"Шкаф-1\"," + order + "{\"id\":\"Шкаф-2\xC0\"," + order + "{\"id\":\"Шкаф-3\"," + order << 1
            << QByteArray("the line is not valid UTF-8; for a file in Windows-1251 give --input-encoding windows-1251");
    }
    void strayBytesLeaveTheFileUtf8() {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(int, firstLine);
        QFETCH(QByteArray, message);
        const QString path = WriteFile(fileName, bytes);
        const Run run = RunReport({"--orders", path, "--format", "json"});
        const QByteArray badLine = QByteArray::number(firstLine + 1);
        QCOMPARE(run.err, path.toUtf8() + ":" + badLine + ": " + message + "\n");
        // The failed order is answered in its place among the others, with its line number as the
        // id even where the row had a readable one. One failure is enough for exit status 1,
        // though the other two orders are answered.
        QCOMPARE(run.out, DefaultOrderJson(firstLine, "Шкаф-1") + "{\"line\":" + badLine + ",\"id\":\"" + badLine +
                              "\",\"error\":\"" + message + "\"}\n" + DefaultOrderJson(firstLine + 2, "Шкаф-3"));
        QCOMPARE(run.exitCode, 1);
    }

    void readsStandardInput_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("format");
        // The format is given in these rows, but no encoding is, so the second row also checks
        // that the encoding is found out from a stream that has no file behind it.
        QTest::newRow("UTF-8 CSV") << kHeader + kDefaultOrderRow << "csv";
        QTest::newRow("windows-1251 CSV") << Windows1251(kHeader + kDefaultOrderRow) << "csv";
        QTest::newRow("JSON Lines") << QByteArray(
                                           "{\"id\":\"A-17\",\"profile\":\"Н\",\"width\":1200,\"height\":2500,"
                                           "\"doors\":2,\"fill\":4}\n\n")
                                    << "jsonl";
    }
    void readsStandardInput() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, format);
        const Run run = RunReport({"--orders", "-", "--input-format", format, "--format=json"}, bytes);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, DefaultOrderJson(format == "csv" ? 2 : 1, "A-17"));
        QCOMPARE(run.exitCode, 0);
    }

    // Standard input has no name to tell its format: a JSON object starts JSON Lines, after a byte-order
    // mark too, as a named file is read.
    void standardInputFormatIsToldFromItsStart_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray json =
            "{\"id\":\"A-17\",\"profile\":\"Н\",\"width\":1200,\"height\":2500,\"doors\":2,\"fill\":4}\n";
        QTest::newRow("CSV") << kHeader + kDefaultOrderRow;
        QTest::newRow("CSV after a byte-order mark") << "\xEF\xBB\xBF" + kHeader + kDefaultOrderRow;
        QTest::newRow("JSON Lines") << json;
        QTest::newRow("JSON Lines after a byte-order mark") << "\xEF\xBB\xBF" + json;
    }
    void standardInputFormatIsToldFromItsStart() {
        QFETCH(QByteArray, bytes);
        const Run run = RunReport({"--orders", "-", "--format=json"}, bytes);
        QCOMPARE(run.err, QByteArray());
        // A brace occurs in the JSON samples and not in the CSV ones, so it tells which first line
        // to expect: 1 without a header, 2 with one.
        QCOMPARE(run.out, DefaultOrderJson(bytes.contains('{') ? 1 : 2, "A-17"));
        QCOMPARE(run.exitCode, 0);
    }

    // Before the first separator of the file there is none yet; a zero byte there is no separator.
    void aZeroByteInTheHeaderSplitsNoColumn() {
        // The length 3 is needed because a QByteArray made from the literal alone would end at the
        // zero byte. The name then is not `id`, so the column counts as unused and the order takes
        // its line number, 2, as id.
        const QString path =
            WriteFile("zero.csv", QByteArray("i\0d", 3) + ",profile,width,height,doors,fill\n" + kDefaultOrderRow);
        const Run run = RunReport({"--orders", path, "--format", "json"});
        // The notice shows the zero byte as the four characters \x00, so no raw control byte
        // reaches the terminal or log.
        QCOMPARE(run.err, path.toUtf8() + ":1: column not used: 'i\\x00d'\n");
        QCOMPARE(run.out, DefaultOrderJson(2, "2"));
        QCOMPARE(run.exitCode, 0);
    }

    // A pipe that goes on and on is answered order by order while it runs, whether its encoding is given
    // or told from its start, rather than first copied whole.
    void ordersOfAPipeAreAnsweredAsTheyCome_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("encoding told") << QStringList{};
        QTest::newRow("encoding given") << QStringList{"--input-encoding=utf-8"};
        QTest::newRow("format and encoding given") << QStringList{"--input-encoding=utf-8", "--input-format=csv"};
    }
    void ordersOfAPipeAreAnsweredAsTheyCome() {
        QFETCH(QStringList, arguments);
        QProcess process;
        // This test drives QProcess itself, since RunReport takes the whole input at once and
        // returns when the run is over, which could not show an answer given halfway.
        process.start(REPORT_COMMAND, QStringList{"--orders", "-", "--format=csv"} + arguments);
        QVERIFY(process.waitForStarted());
        // The shift binds tighter than the comparison, so rows are added until there are 3 MiB,
        // that is 3145728 bytes.
        QByteArray orders = kHeader;
        while (orders.size() < 3 << 20) orders += kDefaultOrderRow;  // past what is looked at for the encoding
        // write() only puts the bytes in QProcess's buffer; they are sent while the wait below
        // runs. That wait ends as soon as there is some output, so it must come before the first
        // readLine().
        process.write(orders);
        // Kept open: the program cannot wait for the end of its input.
        QVERIFY2(process.waitForReadyRead(60000), "no answer while the input stays open");
        // The header and the first answer are read while the write channel is still open. Closing
        // it any earlier would let a program pass that first copies its whole input.
        QVERIFY(process.readLine().startsWith("line,id,"));
        QVERIFY(process.readLine().startsWith("2,A-17,Н,0,1200,2500,2,0,4,"));
        // The end of input reaches the program after the buffered rows. Without this call it would
        // go on waiting for orders and the wait for its end would run out after 60 seconds.
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
    }

    void answersAsTheSingleOrderReport_data() {
        QTest::addColumn<QString>("format");
        QTest::newRow("text") << "text";
        QTest::newRow("text, windows-1251") << "windows-1251";
        QTest::newRow("json") << "json";
        QTest::newRow("csv") << "csv";
    }
    // Takes the program's answer for a single order, given by options, as the yardstick: the same
    // orders are put in a file, and each answer must hold the same figures. Text answers must
    // match byte for byte, JSON and CSV ones through the FiguresOf functions.
    void answersAsTheSingleOrderReport() {
        QFETCH(QString, format);
        // The three orders differ in profile, schlegel, number of doors, middle frames and fill.
        // `$640` is hexadecimal for 1600 and `0240` has a leading zero; both routes must read such
        // spellings alike.
        const QList<QStringList> orders = {
            {"--profile=H", "--width=1200", "--height=2500", "--doors=2", "--middle-frames=0", "--fill=4"},
            {"--profile=С", "--schlegel", "--width=$640", "--height=0240", "--doors=3", "--middle-frames=2",
             "--fill=10"},
            {"--profile=H", "--schlegel", "--width=3000", "--height=2700", "--doors=5", "--middle-frames=4",
             "--fill=8"},
        };
        QByteArray file = "profile;schlegel;width;height;doors;middle_frames;fill\n";
        for (const QStringList& order : orders) {
            QStringList cells;
            for (const QString option :
                 {"--profile=", "--schlegel", "--width=", "--height=", "--doors=", "--middle-frames=", "--fill="}) {
                // Finds the option by its text and cuts the name off: "--width=$640" without its
                // first 8 characters leaves "$640". The schlegel option has no value, so its
                // presence is written as "да" and its absence as "0". value(0) gives an empty cell
                // for an option that is not there.
                const QStringList given = order.filter(option);
                cells << (option == "--schlegel" ? (given.isEmpty() ? "0" : "да") : given.value(0).mid(option.size()));
            }
            file += cells.join(';').toUtf8() + '\n';
        }
        // Two of the four formats are text; "windows-1251" means the text format in that encoding
        // and so is passed as --encoding, not as --format.
        const bool text = format.startsWith("text") || format == "windows-1251";
        const QStringList formatOptions =
            format == "windows-1251" ? QStringList{"--encoding=windows-1251"} : QStringList{"--format", format};
        const Run run = RunReport(QStringList{"--orders", WriteFile("orders.csv", file)} + formatOptions);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);

        QByteArray expectedText;
        // Both lists come out one longer than the orders, for different reasons: the CSV has its
        // header line, and the JSON, split without skipping, ends in an empty piece after the last
        // line break. The checks at the end rely on this to catch surplus answers.
        const QStringList csvLines = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
        const QList<QByteArray> jsonLines = run.out.split('\n');
        for (int i = 0; i < orders.size(); ++i) {
            const QByteArray report =
                RunReport(orders[i] +
                          (format == "windows-1251" ? QStringList{"--encoding=windows-1251"} : QStringList{}))
                    .out;
            const QByteArray title = "Заказ: " + QByteArray::number(i + 2) + "\r\n";
            expectedText += (format == "windows-1251" ? Windows1251(title) : title) + report + "\r\n";
            // Guards against two empty maps comparing equal, which would happen if the labels or
            // the heading changed. The plainest order, without schlegel or middle frames, has
            // exactly 10 figures. The Windows-1251 report is left out because FiguresOfReport
            // decodes UTF-8.
            QVERIFY(format == "windows-1251" || FiguresOfReport(report).size() >= 10);
            if (format == "json") {
                const QJsonObject answer = QJsonDocument::fromJson(jsonLines[i]).object();
                QCOMPARE(answer["line"].toInt(), i + 2);
                QCOMPARE(FiguresOfJson(answer["cut_list"].toObject()), FiguresOfReport(report));
            } else if (format == "csv") {
                // Row 0 is the header, hence i + 1. Splitting at plain commas is enough here: the
                // columns that may hold quoted text, warnings and error, come after the figures
                // and cannot shift them.
                QCOMPARE(FiguresOfCsvRow(csvLines[0].split(','), csvLines[i + 1].split(',')), FiguresOfReport(report));
            }
        }
        if (text) QCOMPARE(run.out, expectedText);
        if (format == "json") QCOMPARE(jsonLines.size(), orders.size() + 1);
        if (format == "csv") QCOMPARE(csvLines.size(), orders.size() + 1);
    }

    void failedOrdersAmongGoodOnes_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("answers");
        // Without options the program reports the default order, the same as the good rows of the
        // file.
        const QByteArray good = RunReport({}).out;
        // A failed order keeps its title and has one error line where the report would be,
        // followed by the same blank line, so the answers stay separated alike.
        QTest::newRow("text")
            << "text"
            << "Заказ: good-1\r\n" + good + "\r\n" +
                   "Заказ: bad-width\r\nОшибка: поле «ширина»: «12a» — не целое число\r\n\r\n"
                   "Заказ: bad-doors\r\nОшибка: поле «двери» принимает 2, 3, 4 или 5, а не «6»\r\n\r\n"
                   "Заказ: good-2\r\n" +
                   good + "\r\n";
        QTest::newRow("json")
            << "json"
            << DefaultOrderJson(2, "good-1") +
                   "{\"line\":3,\"id\":\"bad-width\",\"error\":\"width (ширина): '12a' is not a valid integer "
                   "value.\"}\n"
                   "{\"line\":4,\"id\":\"bad-doors\",\"error\":\"doors (двери) accepts 2, 3, 4 or 5, not '6'\"}\n" +
                   DefaultOrderJson(5, "good-2");
        // Starts at the comma after the id. The empty cells are the count and length of middle
        // frames, the schlegel length, the warnings and the error.
        const QByteArray goodRow = ",Н,0,1200,2500,2,0,4,1200,1200,4,2460,2,548,,,2,548,2,2,560,2400,,13235,,\n";
        // A failed order leaves the cells between its id and the error empty, so the columns stay
        // in line. The message about doors contains commas and is therefore quoted; the one about
        // the width has none and is not.
        QTest::newRow("csv")
            << "csv"
            << "line,id,profile,schlegel,width,height,doors,middle_frames,fill,upper_guide,lower_guide,"
               "verticals_count,verticals_length,upper_frames_count,upper_frames_length,"
               "middle_frames_count,middle_frames_length,lower_frames_count,lower_frames_length,"
               "wheel_sets,fills_count,fills_length,fills_height,schlegel_length,seal_length,warnings,error\n"
               "2,good-1" +
                   goodRow +
                   "3,bad-width,,,,,,,,,,,,,,,,,,,,,,,,,width (ширина): '12a' is not a valid integer value.\n"
                   "4,bad-doors,,,,,,,,,,,,,,,,,,,,,,,,,\"doors (двери) accepts 2, 3, 4 or 5, not '6'\"\n"
                   "5,good-2" +
                   goodRow;
    }
    void failedOrdersAmongGoodOnes() {
        QFETCH(QString, format);
        QFETCH(QByteArray, answers);
        const QString path = WriteFile("mixed.csv", kHeader +
                                                        "good-1,H,1200,2500,2,4\nbad-width,H,12a,2500,2,4\n"
                                                        "bad-doors,H,1200,2500,6,4\ngood-2,H,1200,2500,2,4\n");
        const Run run = RunReport({"--orders", path, "--format", format});
        QCOMPARE(run.out, answers);
        // The messages on standard error are in English whatever the format, also when the text
        // answers give them in Russian.
        QCOMPARE(run.err, (path + ":3: width (ширина): '12a' is not a valid integer value.\n" + path +
                           ":4: doors (двери) accepts 2, 3, 4 or 5, not '6'\n")
                              .toUtf8());
        QCOMPARE(run.exitCode, 1);
    }

    // Each bad line is reported with its number and skipped; the order after it is still answered.
    void badLinesAreSkipped_data() {
        // Each row is one faulty order. The message is expected on standard error, the Russian
        // form in the text answer.
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("badLine");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("russian");  // the text answers' and documents' form
        QTest::newRow("JSON not an object")
            << "a.jsonl" << QByteArray("[1,2]") << QStringList{} << QByteArray("the line is not a JSON object")
            << QByteArray("строка не является объектом JSON");
        // The line has 8 characters, so the parser fails at column 9, just past its end. The
        // parser's own words stay English within the Russian message.
        QTest::newRow("JSON cut short")
            << "a.jsonl" << QByteArray("{\"id\":\"x") << QStringList{}
            << QByteArray(
                   "not valid JSON: parse error at line 1, column 9: syntax error while "
                   "parsing value - invalid string: missing closing quote; last read: '\"x'")
            << QByteArray(
                   "строка не является правильным JSON: parse error at line 1, column 9: syntax error while parsing "
                   "value - invalid string: missing closing quote; last read: '\"x'");
        QTest::newRow("JSON wrong type")
            << "a.jsonl" << QByteArray("{\"profile\":\"H\",\"width\":[1200],\"height\":2500,\"doors\":2,\"fill\":4}")
            << QStringList{} << QByteArray("width (ширина) must be a text, a number or true/false, not array")
            << QByteArray("поле «ширина» должно быть текстом, числом или true/false, а не массивом");
        // The brackets are balanced, so the line is valid JSON and nothing but its depth, 101
        // levels with the outer object, can be the reason for the refusal.
        QTest::newRow("JSON nested deeply")
            << "a.jsonl"
            << "{\"id\":" + QByteArray(100, '[') + QByteArray(100, ']') + "}" << QStringList{}
            << QByteArray("the line nests arrays or objects deeper than 32 levels")
            << QByteArray("в строке массивы или объекты вложены глубже 32 уровней");
        // Two different names for one field count as the same key twice; neither value is
        // preferred to the other.
        QTest::newRow("JSON key given twice") << "a.jsonl"
                                              << QByteArray(
                                                     "{\"profile\":\"H\",\"fill\":4,\"Заполнение\":8,\"width\":1200,"
                                                     "\"height\":2500,\"doors\":2}")
                                              << QStringList{} << QByteArray("the fill (заполнение) is given twice")
                                              << QByteArray("поле «заполнение» задано дважды");
        QTest::newRow("JSON key missing")
            << "a.jsonl" << QByteArray("{\"profile\":\"H\",\"height\":2500,\"doors\":2,\"fill\":4}") << QStringList{}
            << QByteArray("no width (ширина) given") << QByteArray("не задано поле «ширина»");
        QTest::newRow("JSON fractional size")
            << "a.jsonl" << QByteArray("{\"profile\":\"H\",\"width\":12.5,\"height\":2500,\"doors\":2,\"fill\":4}")
            << QStringList{} << QByteArray("width (ширина): '12.5' is not a valid integer value.")
            << QByteArray("поле «ширина»: «12.5» — не целое число");
        // The number must appear digit for digit as in the line. Had it gone through a
        // floating-point value, the message would show something like 1e+20.
        QTest::newRow("JSON number quoted as the line writes it")
            << "a.jsonl"
            << QByteArray("{\"profile\":\"H\",\"width\":99999999999999999999,\"height\":2500,\"doors\":2,\"fill\":4}")
            << QStringList{}
            << QByteArray(
                   "width (ширина) accepts a text of at most 4 characters, as the window's size field holds, not "
                   "'99999999999999999999'")
            << QByteArray(
                   "поле «ширина» принимает текст не длиннее 4 знаков, как в поле размера в окне, а не "
                   "«99999999999999999999»");
        // 25e2 equals 2500, but sizes are judged by their spelling, as the window's text field
        // would be, and so it is refused.
        QTest::newRow("JSON exponent quoted as the line writes it")
            << "a.jsonl" << QByteArray("{\"profile\":\"H\",\"width\":1200,\"height\":25e2,\"doors\":2,\"fill\":4}")
            << QStringList{} << QByteArray("height (высота): '25e2' is not a valid integer value.")
            << QByteArray("поле «высота»: «25e2» — не целое число");
        // The bytes C0 and C1 never occur in UTF-8. The rest of the file is plain ASCII, so
        // without the declared encoding it could be taken for Windows-1251, as the "binary" row
        // below is.
        QTest::newRow("declared UTF-8, is not")
            << "a.csv" << QByteArray("x,H,\xC0\xC1,2500,2,4") << QStringList{"--input-encoding=utf-8"}
            << QByteArray("the row is not valid UTF-8; for a file in Windows-1251 give --input-encoding windows-1251")
            << QByteArray(
                   "строка не в кодировке UTF-8; для файла в Windows-1251 укажите --input-encoding windows-1251");
        QTest::newRow("declared UTF-8, a column not read is not")
            << "a.csv" << QByteArray("x,H,1200,2500,2,4,\xC0") << QStringList{"--input-encoding=utf-8"}
            << QByteArray("the row is not valid UTF-8; for a file in Windows-1251 give --input-encoding windows-1251")
            << QByteArray(
                   "строка не в кодировке UTF-8; для файла в Windows-1251 укажите --input-encoding windows-1251");
        // The length is given because of the zero byte within. With no encoding declared the file
        // is read as Windows-1251, where FF is я, while the control bytes are shown as \x03 and
        // \x00. The row has enough fields to get as far as the profile check.
        QTest::newRow("binary")
            << "a.csv" << QByteArray("\x01\x02,\x03\x00\xFF,\x7F\x08,,,", 13) << QStringList{}
            << QByteArray(
                   "profile (профиль) accepts Н, С, H, C, \"Профиль Н\" or \"Профиль С\", not "
                   "'\\x03\\x00я'")
            << QByteArray("поле «профиль» принимает Н, С, H, C, «Профиль Н» или «Профиль С», а не «\\x03\\x00я»");
        // Three fields cover id, profile and width; the first required column that is missing gets
        // named.
        QTest::newRow("row cut short") << "a.csv" << QByteArray("x,H,1200") << QStringList{}
                                       << QByteArray(
                                              "the row ends after 3 fields, before the column for height (высота)")
                                       << QByteArray("строка обрывается: полей в ней 3, столбца «высота» нет");
        QTest::newRow("size field text too long")
            << "a.csv" << QByteArray("x,H,12000,2500,2,4") << QStringList{}
            << QByteArray(
                   "width (ширина) accepts a text of at most 4 characters, "
                   "as the window's size field holds, not '12000'")
            << QByteArray("поле «ширина» принимает текст не длиннее 4 знаков, как в поле размера в окне, а не «12000»");
        // Three Arabic digits, none of them in Windows-1251, are each shown as a question mark.
        // The backslashes in the literal keep two question marks and an apostrophe from forming a
        // trigraph.
        QTest::newRow("size outside Windows-1251")
            << "a.csv" << QByteArray("x,H,١٢٣,2500,2,4") << QStringList{}
            << QByteArray("width (ширина): '?\?\?' is not a valid integer value.")
            << QByteArray("поле «ширина»: «???» — не целое число");
        // Both sizes are wrong, and the height is the one reported. The order of the checks is
        // thus part of what is tested.
        QTest::newRow("height named before width") << "a.csv" << QByteArray("x,H,1-2,x,2,4") << QStringList{}
                                                   << QByteArray("height (высота): 'x' is not a valid integer value.")
                                                   << QByteArray("поле «высота»: «x» — не целое число");
        // Unlike a size, this value is quoted unchanged, although Windows-1251 lacks the
        // character.
        QTest::newRow("schlegel outside Windows-1251")
            << "a.jsonl"
            << QByteArray("{\"profile\":\"H\",\"schlegel\":\"✓\",\"width\":1,\"height\":1,\"doors\":2,\"fill\":4}")
            << QStringList{}
            << QByteArray(
                   "schlegel (шлегель) accepts 1, 0, yes, no, да, нет, "
                   "true or false, not '✓'")
            << QByteArray("поле «шлегель» принимает 1, 0, yes, no, да, нет, true или false, а не «✓»");
        QTest::newRow("schlegel")
            << "a.jsonl"
            << QByteArray("{\"profile\":\"H\",\"schlegel\":2,\"width\":1,\"height\":1,\"doors\":2,\"fill\":4}")
            << QStringList{} << QByteArray("schlegel (шлегель) accepts 1, 0, yes, no, да, нет, true or false, not '2'")
            << QByteArray("поле «шлегель» принимает 1, 0, yes, no, да, нет, true или false, а не «2»");
        // 2 << 20 is 2097152 bytes. The complaint is about length and not about nesting, so the
        // limit applies before the line is parsed.
        QTest::newRow("a line of 2 MiB") << "a.jsonl" << QByteArray(2 << 20, '{') << QStringList{}
                                         << QByteArray("the order is longer than 1 MiB; it was skipped")
                                         << QByteArray("заказ длиннее 1 МиБ и пропущен");
        QTest::newRow("a row of 2 MiB, quoted line breaks")
            << "a.csv"
            << "\"" + QByteArray(2 << 20, '\n') + "\"" << QStringList{}
            << QByteArray("the order is longer than 1 MiB; it was skipped")
            << QByteArray("заказ длиннее 1 МиБ и пропущен");
    }
    void badLinesAreSkipped() {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, badLine);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, russian);
        const bool csv = fileName.endsWith(".csv");
        // The CSV line uses a Latin H and so is plain ASCII: Cyrillic UTF-8 in it could change
        // which encoding is found for the file and with it the message of the "binary" row.
        const QByteArray goodLine =
            csv ? QByteArray("A-17,H,1200,2500,2,4")
                : "{\"id\":\"A-17\",\"profile\":\"Н\",\"width\":1200,\"height\":2500,\"doors\":2,\"fill\":4}";
        const int badLineNumber = csv ? 2 : 1;
        // A line break inside the bad row moves the good one down, so those are counted in.
        const int goodLineNumber = badLineNumber + 1 + badLine.count('\n');
        const QString path = WriteFile(fileName, (csv ? kHeader : QByteArray()) + badLine + "\r\n" + goodLine);
        const Run run = RunReport(QStringList{"--orders", path, "--format", "json"} + arguments);
        QCOMPARE(run.err, path.toUtf8() + ":" + QByteArray::number(badLineNumber) + ": " + message + "\n");
        // Just the end of the output is compared. The line break in front ensures that something
        // was answered before the good order and that the good answer starts a line of its own.
        QVERIFY(run.out.endsWith("\n" + DefaultOrderJson(goodLineNumber, "A-17")));
        QCOMPARE(run.exitCode, 1);

        // The second run uses the default text format, where the message appears in Russian, while
        // standard error must stay the same as in the JSON run.
        const Run text = RunReport(QStringList{"--orders", path} + arguments);
        QVERIFY2(text.out.contains("\r\nОшибка: " + russian + "\r\n"), text.out.left(300).constData());
        QCOMPARE(text.err, run.err);
    }

    // A quote left open takes the rest of the file into one field: the orders there are lost, and said to be.
    void openQuoteTellsWhatWasNotRead_data() {
        QTest::addColumn<QByteArray>("rest");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("russian");
        QTest::newRow("the last row") << QByteArray("\"A-18,H,1200,2500,2,4\n")
                                      << QByteArray(
                                             "the quote opened on line 3 is not closed before the file ends: line 3 "
                                             "was not read")
                                      << QByteArray(
                                             "кавычка, открытая в строке 3, не закрыта до конца файла: не "
                                             "прочитана строка 3");
        QTest::newRow("orders after it") << QByteArray("\"A-18,H,1200,2500,2,4\r\nA-19,H,1200,2500,2,4\nA-20,H,1,1,2,4")
                                         << QByteArray(
                                                "the quote opened on line 3 is not closed before the file ends: 3 "
                                                "lines, 3 to 5, were not read")
                                         << QByteArray(
                                                "кавычка, открытая в строке 3, не закрыта до конца файла: не "
                                                "прочитаны строки с 3 по 5");
        QTest::newRow("in a row that holds a line break")
            << QByteArray("\"A\n18\",\"H,1200,2500,2,4\nA-19,H,1200,2500,2,4\n")
            << QByteArray(
                   "the quote opened on line 4 is not closed before the file ends: 3 lines, 3 to 5, were not read")
            << QByteArray("кавычка, открытая в строке 4, не закрыта до конца файла: не прочитаны строки с 3 по 5");
    }
    void openQuoteTellsWhatWasNotRead() {
        QFETCH(QByteArray, rest);
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, russian);
        const QString path = WriteFile("open.csv", kHeader + kDefaultOrderRow + rest);
        const Run run = RunReport({"--orders", path, "--format", "json"});
        QCOMPARE(run.err, path.toUtf8() + ":3: " + message + "\n");
        // The order before the quote is still answered. The lost part gets one error answer in
        // all, under the line where its row starts, and that line number serves as id because no
        // id could be read.
        QCOMPARE(run.out, DefaultOrderJson(2, "A-17") + "{\"line\":3,\"id\":\"3\",\"error\":\"" + message + "\"}\n");
        QCOMPARE(run.exitCode, 1);
        QVERIFY(RunReport({"--orders", path}).out.endsWith("Заказ: 3\r\nОшибка: " + russian + "\r\n\r\n"));
    }

    void noOrdersIsNoFailure_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("answers");
        QTest::newRow("CSV header only") << "a.csv" << kHeader << "text" << QByteArray();
        // CSV output has its header even without orders, so a reader of the answers still finds
        // the columns; the text and JSON answers are simply empty.
        QTest::newRow("CSV header only, CSV out") << "a.csv" << kHeader << "csv"
                                                  << QByteArray(
                                                         "line,id,profile,schlegel,width,height,doors,middle_frames,"
                                                         "fill,upper_guide,lower_guide,verticals_count,"
                                                         "verticals_length,upper_frames_count,upper_frames_length,"
                                                         "middle_frames_count,middle_frames_length,lower_frames_count,"
                                                         "lower_frames_length,wheel_sets,fills_count,fills_length,"
                                                         "fills_height,schlegel_length,seal_length,warnings,error\n");
        // Blank lines alone are accepted as a file without orders; the complaint about missing
        // columns needs a header row that is there.
        QTest::newRow("empty CSV") << "a.csv" << QByteArray("\r\n\n") << "json" << QByteArray();
        QTest::newRow("empty JSON Lines") << "a.jsonl" << QByteArray() << "json" << QByteArray();
    }
    void noOrdersIsNoFailure() {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, format);
        QFETCH(QByteArray, answers);
        const Run run = RunReport({"--orders", WriteFile(fileName, bytes), "--format", format});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, answers);
        QCOMPARE(run.exitCode, 0);
    }

    // Nothing on standard output, exit status 2.
    void refusesTheWholeFile_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("message");
        // The columns missing are all named in one message. `id` and the optional fields are not
        // demanded.
        QTest::newRow("missing columns") << "a.csv" << QByteArray("id;profile;height;doors\nx;H;1;2\n") << QStringList{}
                                         << QByteArray(
                                                "FILE: line 1: the header row has no column for width (ширина), fill "
                                                "(заполнение)");
        QTest::newRow("column twice") << "a.csv" << Windows1251("\n\nwidth,profile,height,doors,fill,Ширина\n")
                                      << QStringList{}
                                      << QByteArray("FILE: line 3: two columns give the width (ширина)");
        // The literal is split after \x7F because the E that follows is itself a hexadecimal digit
        // and would be drawn into the escape. The length 10 keeps the zero bytes.
        QTest::newRow("binary") << "a.csv"
                                << QByteArray(
                                       "\x7F"
                                       "ELF\x02\x01\x01\x00\x00\x00",
                                       10)
                                << QStringList{}
                                << QByteArray(
                                       "FILE: line 1: the header row has no column for profile (профиль), width "
                                       "(ширина), height (высота), doors (двери), fill (заполнение)");
        QTest::newRow("unknown extension")
            << "a.txt" << QByteArray() << QStringList{}
            << QByteArray("cannot tell the format of 'FILE': give --input-format csv or jsonl");
        // An empty name makes the test use a path that it never creates. The reason given is the
        // system's own text.
        QTest::newRow("missing file") << "" << QByteArray() << QStringList{}
                                      << QByteArray("cannot open 'FILE': No such file or directory");
        QTest::newRow("with a single order's option") << "a.csv" << kHeader << QStringList{"--fill=8"}
                                                      << QByteArray(
                                                             "--fill gives one order; the orders of --orders come "
                                                             "from its file");
        QTest::newRow("windows-1251 JSON")
            << "a.csv" << kHeader << QStringList{"--format=json", "--encoding=windows-1251"}
            << QByteArray(
                   "--encoding windows-1251 is for --format text; json and csv are "
                   "always UTF-8");
        QTest::newRow("spreadsheet JSON") << "a.csv" << kHeader << QStringList{"--format=json", "--spreadsheet"}
                                          << QByteArray("--spreadsheet is for --format csv");
        QTest::newRow("bad format") << "a.csv" << kHeader << QStringList{"--format=xml"}
                                    << QByteArray("--format accepts text, json or csv, not 'xml'");
    }
    void refusesTheWholeFile() {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);
        // No test writes missing.csv, so the file is sure to be absent from the shared folder.
        const QString path = fileName.isEmpty() ? folder_.filePath("missing.csv") : WriteFile(fileName, bytes);
        const Run run = RunReport(QStringList{"--orders", path} + arguments);
        // A refusal of the whole run starts with the program's name, whereas a message about one
        // order starts with the path and line.
        QCOMPARE(run.err, "korvena-report: " + message.replace("FILE", path.toUtf8()) + "\n");
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.exitCode, 2);
    }

    // A spreadsheet in a Russian locale needs the byte-order mark to read UTF-8 and splits on ';'. The file
    // still reads back as the same orders.
    void spreadsheetCsvHasByteOrderMarkAndSemicolons() {
        // The id contains both separators, so it has to be quoted whether ';' or ',' divides the
        // columns, on the way in and on the way out.
        const QString path = WriteFile("orders.csv", kHeader + "\"Шкаф;1, левый\",Н,1200,2500,2,4\n");
        const Run run = RunReport({"--orders", path, "--format=csv", "--spreadsheet"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.startsWith("\xEF\xBB\xBFline;id;profile;schlegel;width;"));
        const QList<QByteArray> lines = run.out.split('\n');
        // 26 separators make 27 columns, the same as in the ordinary CSV answers.
        QCOMPARE(lines[0].count(';'), 26);
        QVERIFY(!lines[0].contains(','));
        QVERIFY2(lines[1].startsWith("2;\"Шкаф;1, левый\";Н;0;1200;2500;2;0;4;1200;1200;4;2460;"), lines[1]);
        // The two empty cells at the end are the warnings and the error.
        QVERIFY(lines[1].endsWith(";13235;;"));

        const Run readBack = RunReport({"--orders", WriteFile("answers.csv", run.out), "--format=json"});
        QCOMPARE(readBack.exitCode, 0);
        QCOMPARE(readBack.out, DefaultOrderJson(2, "Шкаф;1, левый"));
    }

    // Text cells a spreadsheet would run as formulas get an apostrophe; the order reader takes it off again.
    void formulaLikeCellsAreGuarded_data() {
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<QByteArray>("cell");
        QTest::newRow("equals") << QByteArray("=1+2") << QByteArray("'=1+2");
        QTest::newRow("plus") << QByteArray("+7") << QByteArray("'+7");
        QTest::newRow("minus") << QByteArray("-5") << QByteArray("'-5");
        QTest::newRow("at") << QByteArray("@SUM(A1)") << QByteArray("'@SUM(A1)");
        // An id that already looks guarded gets one more apostrophe. The reader takes one off,
        // which leaves the original id; without the second, `'=A1` would come back as `=A1`.
        QTest::newRow("already guarded") << QByteArray("'=A1") << QByteArray("''=A1");
        // No formula character follows the apostrophe, so none is added, and the reader must not
        // take this one off either.
        QTest::newRow("apostrophe alone") << QByteArray("'A-1") << QByteArray("'A-1");
        QTest::newRow("sign inside") << QByteArray("A=1") << QByteArray("A=1");
        // A plus followed by a number in phone form stays as it is; a word in it, as in the next
        // row, brings the guard back.
        QTest::newRow("phone") << QByteArray("+7 (912) 345-67-89") << QByteArray("+7 (912) 345-67-89");
        QTest::newRow("phone with a word") << QByteArray("+7 912 SUM") << QByteArray("'+7 912 SUM");
        // The bare phone number would need no guard, but this id starts with an apostrophe that
        // the reader would take for one, so it gets a second.
        QTest::newRow("guarded phone") << QByteArray("'+79123456789") << QByteArray("''+79123456789");
    }
    void formulaLikeCellsAreGuarded() {
        QFETCH(QByteArray, id);
        QFETCH(QByteArray, cell);
        // JSON Lines gives the ids exactly as they are, apostrophes included.
        const QByteArray order = "{\"id\":\"" + id + "\",\"profile\":\"Н\",\"height\":2500,\"doors\":2,\"fill\":4,";
        // The same id is used for an order that succeeds and one whose width is "x", because
        // answers and errors are both written as rows and each must guard the id.
        const QString path = WriteFile("orders.jsonl", order + "\"width\":1200}\n" + order + "\"width\":\"x\"}\n");
        const Run run = RunReport({"--orders", path, "--format=csv"});
        const QList<QByteArray> lines = run.out.split('\n');
        QCOMPARE(lines[1].split(',')[1], cell);
        QCOMPARE(lines[2].split(',')[1], cell);

        const Run readBack = RunReport({"--orders", WriteFile("answers.csv", run.out), "--format=json"});
        QVERIFY(readBack.out.startsWith(DefaultOrderJson(2, id)));
        QVERIFY(readBack.out.contains("{\"line\":3,\"id\":\"" + id + "\","));
    }

    void failedOutputIsReported() {
        QProcess process;
        // /dev/full is a Linux device on which every write fails as if the disk were full. It has
        // to be set before the process starts.
        process.setStandardOutputFile("/dev/full");
        process.start(REPORT_COMMAND, {"--orders", WriteFile("full.csv", kHeader + kDefaultOrderRow)});
        QVERIFY(process.waitForFinished(10000));
        // The order itself is sound, so the one message and status 1 come from the failed output
        // alone.
        QCOMPARE(process.readAllStandardError(),
                 QByteArray("korvena-report: cannot write the answers to standard output\n"));
        QCOMPARE(process.exitCode(), 1);
    }

    // An option about the input file has no meaning for a single order and is refused with status
    // 2, not ignored.
    void fileOptionsNeedOrders() {
        const Run run = RunReport({"--input-encoding", "utf-8"});
        QCOMPARE(run.err, QByteArray("korvena-report: --input-encoding needs --orders FILE\n"));
        QCOMPARE(run.exitCode, 2);
    }

    // The JSON answers carry each warning in English, the Russian text answers in Russian.
    void warnings_data() {
        // `row` and `order` describe the same order, once as a CSV row and once as options.
        // Options left out take the defaults, so "narrow doors" needs just the width.
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QByteArray>("warnings");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("narrow doors") << QByteArray("H,0,800,2500,2,4") << QStringList{"--width=800"}
                                      << QByteArray(
                                             "[{\"code\":\"door-width\",\"message\":\"each door is 418 mm wide, "
                                             "outside 500 to 1000 mm: a door this narrow binds\"}]")
                                      << QByteArray(
                                             "Внимание: дверь шириной 418 мм уже 500 мм — узкая дверь "
                                             "заклинивает в направляющих\r\n");
        QTest::newRow("wide doors") << QByteArray("С,1,3000,2500,3,4")
                                    << QStringList{"--profile=С", "--schlegel", "--width=3000", "--doors=3"}
                                    << QByteArray(
                                           "[{\"code\":\"door-width\",\"message\":\"each door is 1013 mm wide, "
                                           "outside 500 to 1000 mm: a door this wide sags\"}]")
                                    << QByteArray(
                                           "Внимание: дверь шириной 1013 мм шире 1000 мм — широкая дверь "
                                           "провисает\r\n");
        // The limit belongs to the allowed range: this width gives no warning, neither in JSON nor
        // in the text.
        QTest::newRow("widest door that does not sag")
            << QByteArray("H,0,1965,2500,2,4") << QStringList{"--width=1965"} << QByteArray("[]") << QByteArray();
        // An empty height is accepted and counts as 0, unlike a missing column. The verticals are
        // 40 mm shorter than the height and the fill 100 mm, as in 2500, 2460 and 2400 of the
        // default order, so they come out as -40 and -100.
        QTest::newRow("no height") << QByteArray("H,1,1200,,2,4") << QStringList{"--schlegel", "--height="}
                                   << QByteArray(
                                          "[{\"code\":\"non-positive\",\"message\":\"zero or negative lengths in the "
                                          "cut list: verticals -40, fill height -100, schlegel -176 mm\"}]")
                                   << QByteArray(
                                          "Внимание: нулевые или отрицательные длины в раскрое: вертикали -40, "
                                          "высота заполнения -100, шлегель -176 мм\r\n");
        // Both warnings appear, the one about door width first. Lengths of exactly 0, here the
        // guides, are listed with the negative ones.
        QTest::newRow("nothing at all") << QByteArray("H,1,,,2,10")
                                        << QStringList{"--schlegel", "--width=", "--height=", "--fill=10"}
                                        << QByteArray(
                                               "[{\"code\":\"door-width\",\"message\":\"each door is 12 mm wide, "
                                               "outside 500 to 1000 mm: a door this narrow binds\"},{\"code\":"
                                               "\"non-positive\",\"message\":\"zero or negative lengths in the cut "
                                               "list: upper guide 0, lower guide 0, verticals -40, door frames -58, "
                                               "fill length -42, fill height -97, schlegel -176 mm\"}]")
                                        << QByteArray(
                                               "Внимание: дверь шириной 12 мм уже 500 мм — узкая дверь заклинивает "
                                               "в направляющих\r\nВнимание: нулевые или отрицательные длины в "
                                               "раскрое: направляющая верхняя 0, направляющая нижняя 0, вертикали "
                                               "-40, рамки дверей -58, длина заполнения -42, высота заполнения -97, "
                                               "шлегель -176 мм\r\n");
    }
    void warnings() {
        QFETCH(QByteArray, row);
        QFETCH(QStringList, order);
        QFETCH(QByteArray, warnings);
        QFETCH(QByteArray, shown);
        const QString path = WriteFile("warn.csv", "profile,schlegel,width,height,doors,fill\n" + row + "\n");
        const Run json = RunReport({"--orders", path, "--format", "json"});
        // A warning does not make the order a failed one: the status stays 0 and the cut list is
        // given.
        QCOMPARE(json.exitCode, 0);
        // The warnings are the last member of the answer, so comparing its end is enough and the
        // figures need not be repeated here.
        QVERIFY2(json.out.endsWith(",\"warnings\":" + warnings + "}\n"), json.out);

        const Run text = RunReport({"--orders", path});
        // The warning lines come after the report of the single order and before the blank line
        // that ends the answer. The title shows 2 because the file has no id column.
        QCOMPARE(text.out, "Заказ: 2\r\n" + RunReport(order).out + shown + "\r\n");
        QCOMPARE(text.exitCode, 0);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file must be included
// below because the class with Q_OBJECT is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestReportOrders)
#include "tst_report_orders.moc"
