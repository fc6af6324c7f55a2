// korvena-report --quote and --quote-pdf, run as the real program on real files.

#include "PdfTools.h"
#include "ProgramRun.h"
#include "TestFiles.h"

#include <QtTest>

namespace {

// The seal's 3,00 a metre makes a half kopeck (13 235 mm is 3970,5), and 1,2 % markup and 1 %
// discount round 160,63332 and 135,4674.
const QByteArray kPrices =
    "код;наименование;ед.;цена\n"
    "guide_upper;Направляющая верхняя;м;333,33\n"
    "guide_lower;Направляющая нижняя;м;333,33\n"
    "vertical_H;Профиль Н;м;500\n"
    "vertical_C;Профиль С;м;450\n"
    "frame_upper;Рамка верхняя;м;200\n"
    "frame_lower;Рамка нижняя;м;200\n"
    "frame_middle;Рамка средняя;м;150\n"
    "fill_4;Стекло;м²;1 000\n"
    "fill_10;Плита;м²;1 200\n"
    "wheel_set;Ролики;шт.;750\n"
    "schlegel;Шлегель;м;25,55\n"
    "seal;Уплотнитель;м;3,00\n"
    "work_door;Сборка;шт.;1 500\n"
    "markup_percent;;%;1,2\n"
    "discount_percent;;%;1\n";

// The lines add up to 13 386,11. The markup is rounded first, 160,63332 to 160,63, and the
// discount is then taken from the sum with the markup in it: 1 % of 13 546,74 is 135,4674, shown
// as 135,47. So the total is 13 386,11 + 160,63 − 135,47 = 13 411,27. The same amounts come back
// in kopecks in the JSON and CSV tests, so a change to a price in kPrices has to be carried
// through to them too.
const QByteArray kDefaultQuoteText =
    "СМЕТА\r\n"
    "Направляющая верхняя: 1,2 м × 333,33 = 400,00 руб.\r\n"
    "Направляющая нижняя: 1,2 м × 333,33 = 400,00 руб.\r\n"
    "Профиль Н: 9,84 м × 500,00 = 4 920,00 руб.\r\n"
    "Рамка верхняя: 1,096 м × 200,00 = 219,20 руб.\r\n"
    "Рамка нижняя: 1,096 м × 200,00 = 219,20 руб.\r\n"
    "Стекло: 2,688 м² × 1 000,00 = 2 688,00 руб.\r\n"
    "Ролики: 2 шт. × 750,00 = 1 500,00 руб.\r\n"
    "Уплотнитель: 13,235 м × 3,00 = 39,71 руб.\r\n"
    "Сборка: 2 шт. × 1 500,00 = 3 000,00 руб.\r\n"
    "Сумма по позициям: 13 386,11 руб.\r\n"
    "Наценка 1,2 %: 160,63 руб.\r\n"
    "Скидка 1 %: 135,47 руб.\r\n"
    "Итого: 13 411,27 руб.\r\n"
    "\r\n";

// The window's order, one with a profile no one makes, and one too narrow for any door.
const QByteArray kOrders =
    "id,profile,width,height,doors,fill\n"
    "A-1,Н,1200,2500,2,4\n"
    "B-2,Х,1200,2500,2,4\n"
    "C-3,Н,100,2500,2,4\n";
// Shared by the JSON answer, the CSV answer and the line on standard error, which are expected to
// hold the same English words. The text format answers in Russian and has its own expected string.
// There is no comma in the message, so the CSV row expects it without quotes around it.
const QByteArray kNoRealDoor = "the order makes no real door: its cut list has zero or negative lengths";

// Gives the program empty standard input and no display. Tests that feed orders through standard
// input or change the environment call RunProgram themselves.
ProgramRun RunReport(const QStringList& arguments) {
    return RunProgram(REPORT_COMMAND, arguments, {}, EnvironmentWithoutDisplay());
}

// The letters drawn large on the first page, left to right: a word written across it.
QString LargeLetters(const QString& pdf) {
    // Relies on PdfWords giving the letters of the large word one by one or in pieces, each with
    // its own box. The limit of 30 on the height keeps the ordinary text of the page out.
    QList<PdfWord> letters;
    for (const PdfWord& word : PdfWords(pdf))
        if (word.page == 1 && word.box.height() > 30) letters << word;
    // Sorting by the left edge puts the word together whatever order the pieces were extracted in,
    // and also when the letters stand at different heights. With no large letters the result is an
    // empty string, which is what a page without a mark is compared with.
    std::sort(letters.begin(), letters.end(),
              [](const PdfWord& a, const PdfWord& b) { return a.box.left() < b.box.left(); });
    QString text;
    for (const PdfWord& letter : letters) text += letter.text;
    return text;
}

// "1,93305" (or "1.93305") times a price in kopecks ("333,33" or "33333"), rounded half up as an
// accountant does, against the sum written beside them.
bool MultipliesOut(QString quantity, QString price, QString sum) {
    // JSON and CSV write the decimals with a point, the text and the page with a comma; one sign
    // is enough for the search and the removal below.
    quantity.replace('.', ',');
    const qsizetype point = quantity.indexOf(',');
    qint64 scale = 1;
    // The scale is ten for every digit after the comma: 13,235 gives 1000. A whole quantity such
    // as "2" has no comma, so the loop does not run and the scale stays 1. This must come before
    // the comma is removed, as its place is lost then.
    for (qsizetype i = point < 0 ? quantity.size() : point + 1; i < quantity.size(); ++i) scale *= 10;
    const qint64 digits = quantity.remove(',').toLongLong();
    // Dropping the comma turns roubles into kopecks only because amounts are written with two
    // decimals: "1 500,00" becomes 150000. Amounts already in kopecks have no comma and pass
    // through unchanged.
    const auto kopecks = [](QString text) { return text.remove(' ').remove(',').toLongLong(); };
    // Whole numbers throughout, as a double could fall on the wrong side of a half kopeck. Adding
    // half the divisor before dividing rounds half up: 13,235 m at 3,00 is (2 × 13235 × 300 +
    // 1000) / 2000 = 3971, where the exact product is 3970,5.
    return (2 * digits * kopecks(price) + scale) / (2 * scale) == kopecks(sum);
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, and a slot named with _data
// supplies the rows for the slot of the same name without it. The tests share one temporary
// folder, so a test that needs another price list or order file writes it under a name of its own
// and leaves the two common files as they are.
class TestQuoteCommand : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Paths of the two common files, empty until initTestCase has run.
    QString prices_;
    QString orders_;

private slots:
    // Qt Test calls this once, before the first test and not before each one, so the tests must
    // not change these files.
    void initTestCase() {
        prices_ = dir_.filePath("prices.csv");
        orders_ = dir_.filePath("orders.csv");
        WriteFile(prices_, kPrices);
        WriteFile(orders_, kOrders);
    }

    // With no sizes and no order file the program prices its default order, which comes to the
    // same total as A-1 of kOrders.
    void oneOrderAsText() {
        const ProgramRun run = RunReport({"--quote", "--prices", prices_});
        // Standard error is compared first, so that when the program refuses to run the failure
        // shows its message and not just a missing quote.
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, kDefaultQuoteText);
        QCOMPARE(run.exitCode, 0);
    }

    void oneOrderAsJsonInKopecks() {
        const ProgramRun run = RunReport({"--quote", "--prices", prices_, "--format=json"});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject answer = QJsonDocument::fromJson(run.out).object();
        QCOMPARE(answer["id"].toString(), "");
        // Money is given in whole kopecks here, so 13 386,11 roubles is 1338611 and nothing is
        // lost to decimal fractions.
        QCOMPARE(answer["subtotal_kopecks"].toInteger(), 1338611);
        QCOMPARE(answer["markup_kopecks"].toInteger(), 16063);
        QCOMPARE(answer["discount_kopecks"].toInteger(), 13547);
        QCOMPARE(answer["total_kopecks"].toInteger(), 1341127);
        QCOMPARE(answer["lines"].toArray().size(), 9);
        // Checked on the raw bytes, because a parsed object would hide the order of the keys and
        // the way numbers are written. Without waste in the price list both quantities are the
        // same.
        QVERIFY(
            run.out.contains("{\"code\":\"seal\",\"name\":\"Уплотнитель\",\"quantity\":13.235,"
                             "\"priced_quantity\":13.235,\"unit\":\"м\",\"price_kopecks\":300,\"sum_kopecks\":3971}"));
    }

    void oneOrderAsCsvForASpreadsheet() {
        const ProgramRun run = RunReport({"--quote", "--prices", prices_, "--format", "csv", "--spreadsheet"});
        QCOMPARE(run.exitCode, 0);
        const QList<QByteArray> rows = run.out.split('\n');
        // The header opens with the UTF-8 byte order mark. The hex escape ends where it should
        // because "l" is not a hexadecimal digit; a header starting with a letter from a to f
        // would be swallowed by it.
        QCOMPARE(rows[0],
                 "\xEF\xBB\xBFline;id;code;name;quantity;unit;price_kopecks;sum_kopecks;error;priced_quantity");
        // With --spreadsheet the fields are parted by semicolons, which leaves the comma free for
        // decimals: 2,688. The first two fields, line and id, are empty because the order did not
        // come from a file.
        QCOMPARE(rows[6], ";;fill_4;Стекло;2,688;м²;100000;268800;;2,688");
        // Row 0 is the header and rows 1 to 9 are the priced lines, so the four totals start at
        // row 10. The empty last entry is what split leaves after the final line break.
        QCOMPARE(rows.mid(10), (QList<QByteArray>{";;subtotal;;;;;1338611;;", ";;markup;;;;;16063;;",
                                                  ";;discount;;;;;13547;;", ";;total;;;;;1341127;;", ""}));
    }

    // Each order of the file is answered; one that is not read or makes no door holds its error.
    // With waste on the profile, the quantity shown has it in, so that every line's quantity
    // times its price is its sum; JSON and CSV keep "quantity" as the cut list's and add the
    // quantity priced.
    void everyLineMultipliesOut_data() {
        // Each row brings a pattern that finds the priced lines in its format and captures three
        // numbers. The totals must not match, or the count of nine at the end of the test fails.
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("line");  // quantity, price, sum
        QTest::newRow("text") << "text"
                              << R"(^.+: ([\d,]+) (?:м²|м|шт\.) × ([\d ,]+) = ([\d ,]+) руб\.$)";
        // This pattern has no anchors, since many lines of the quote may stand on one line of
        // output. The [^}]* keeps the match inside one object, so a quantity is never paired with
        // the price of the next line.
        QTest::newRow("json") << "json"
                              << R"("priced_quantity":([\d.]+),[^}]*"price_kopecks":(\d+),"sum_kopecks":(\d+))";
        // The priced quantity is the last column, so it is the third capture here, after price and
        // sum. Rows of totals have no code in the same place with a quantity after it, so they do
        // not match.
        QTest::newRow("csv") << "csv"
                             << R"(^,,\w+,[^,]*,[\d.]+,[^,]+,(\d+),(\d+),,([\d.]+)$)";
        // Columns on the page are parted by spaces, and thousands are too. Spelling out the groups
        // of three digits and the two decimals stops the price and the sum from running together
        // into one number. Other text may follow the sum on the same line.
        QTest::newRow("pdf")
            << "pdf"
            << R"(^\S.*?\s([\d,]+) (?:м²|м|шт\.)\s+(\d{1,3}(?: \d{3})*,\d\d)\s+(\d{1,3}(?: \d{3})*,\d\d)(?:\s|$))";
    }

    void everyLineMultipliesOut() {
        QFETCH(QString, format);
        QFETCH(QString, line);
        const QString prices = dir_.filePath("prices with waste.csv");
        WriteFile(prices, kPrices + "waste_percent;;%;7,25\n");
        const QString pdf = dir_.filePath("multiplied.pdf");
        // Sizes and a waste percentage that give uneven quantities, so that a sum worked out from
        // a quantity other than the one shown would be likely to differ.
        const QStringList common{"--prices", prices, "--width", "1841", "--height", "2377", "--doors", "3"};
        const ProgramRun run = RunReport(
            common + (format == "pdf" ? QStringList{"--quote-pdf", pdf} : QStringList{"--quote", "--format", format}));
        QCOMPARE(run.exitCode, 0);
        // The text format ends its lines with \r\n; a \r left at the end would keep the $ in its
        // pattern from matching.
        const QStringList lines =
            format == "pdf" ? PdfLayoutLines(pdf) : QString::fromUtf8(run.out).split(QRegularExpression("\r?\n"));
        const QRegularExpression pattern(line);
        int checked = 0;
        for (const QString& text : lines) {
            for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
                const bool csv = format == "csv";
                // The CSV pattern captures price, sum and quantity in that order, the others
                // quantity, price and sum.
                const QString quantity = match.captured(csv ? 3 : 1);
                const QString price = match.captured(csv ? 1 : 2), sum = match.captured(csv ? 2 : 3);
                QVERIFY2(MultipliesOut(quantity, price, sum), qPrintable(text));
                ++checked;
            }
        }
        // Without this count a pattern that matched nothing would let the test pass. Nine is the
        // number of priced lines, the same as in the default quote.
        QCOMPARE(checked, 9);
    }

    // The hardware rows of a list join each form of the quote as lines of their own, before the work.
    void hardwareJoinsEveryQuote_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("lines");  // in this order, among the others
        // The default order has two doors, so 2 stoppers a door make 4, at 45,00 each 180,00. Its
        // guides are 2,4 m together, and 3 screws a metre would be 7,2; 8 whole ones are expected.
        // The work line comes last to show that the hardware stands before it.
        QTest::newRow("text") << "text"
                              << QStringList{"Стоппер: 4 шт. × 45,00 = 180,00 руб.",
                                             "Саморез: 8 шт. × 3,00 = 24,00 руб.", "Сборка: 2 шт."};
        QTest::newRow("json") << "json"
                              << QStringList{R"({"code":"stopper","name":"Стоппер","quantity":4,"priced_quantity":4,)"
                                             R"("unit":"шт.","price_kopecks":4500,"sum_kopecks":18000})",
                                             R"({"code":"guide_screw")", R"({"code":"work_door")"};
        QTest::newRow("csv") << "csv"
                             << QStringList{",,stopper,Стоппер,4,шт.,4500,18000,,4",
                                            ",,guide_screw,Саморез,8,шт.,300,2400,,8", ",,work_door,"};
        QTest::newRow("pdf") << "pdf" << QStringList{"Стоппер", "Саморез", "Сборка"};
    }

    void hardwareJoinsEveryQuote() {
        QFETCH(QString, format);
        QFETCH(QStringList, lines);
        const QString prices = dir_.filePath("prices with hardware.csv");
        // The header is replaced by one with two more columns, while the old rows keep their four
        // fields. This also checks that rows shorter than the header are still read.
        WriteFile(prices, "код;наименование;ед.;цена;на;кол-во\n" + kPrices.mid(kPrices.indexOf('\n') + 1) +
                              "stopper;Стоппер;шт.;45;door;2\nguide_screw;Саморез;шт.;3;metre_guide;3\n");
        const QString pdf = dir_.filePath("hardware.pdf");
        const QStringList output =
            format == "pdf" ? QStringList{"--quote-pdf", pdf} : QStringList{"--quote", "--format", format};
        const ProgramRun run = RunReport(QStringList{"--prices", prices} + output);
        QCOMPARE(run.exitCode, 0);
        const QString out = format == "pdf" ? PdfLayoutLines(pdf).join('\n') : QString::fromUtf8(run.out);
        qsizetype at = 0;
        for (const QString& line : lines) {
            // Each search starts where the last line was found, so a line that stands earlier in
            // the output gives -1. The start is not moved past the find, which works as long as
            // the expected lines differ from one another.
            at = out.indexOf(line, at);
            QVERIFY2(at >= 0, qPrintable(line + " not in order in:\n" + out));
        }
    }

    void orderFileAnswersEveryOrder_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QList<QByteArray>>("answers");  // what each answer starts with

        QTest::newRow("json") << "json"
                              << QList<QByteArray>{"{\"line\":2,\"id\":\"A-1\",\"lines\":[",
                                                   "{\"line\":3,\"id\":\"B-2\",\"error\":\"profile (профиль) accepts",
                                                   "{\"line\":4,\"id\":\"C-3\",\"error\":\"" + kNoRealDoor + "\"}"};
        // The seven commas after the id pass over the empty fields from code to sum_kopecks, which
        // puts the message in the error column.
        QTest::newRow("csv") << "csv"
                             << QList<QByteArray>{"2,A-1,guide_upper,", "3,B-2,,,,,,,\"profile (профиль) accepts",
                                                  "4,C-3,,,,,,," + kNoRealDoor};
        QTest::newRow("text") << "text"
                              << QList<QByteArray>{"Заказ: A-1\r\nСМЕТА\r\n",
                                                   "Заказ: B-2\r\nОшибка: поле «профиль» принимает",
                                                   "Заказ: C-3\r\nОшибка: заказ не даёт настоящей двери"};
    }

    void orderFileAnswersEveryOrder() {
        QFETCH(QString, format);
        QFETCH(QList<QByteArray>, answers);
        const ProgramRun run = RunReport({"--quote", "--prices", prices_, "--orders", orders_, "--format", format});
        // Two of the three orders fail, so the exit code is 1 although A-1 is fully quoted.
        QCOMPARE(run.exitCode, 1);
        QByteArray rest = run.out;
        for (const QByteArray& answer : answers) {
            const qsizetype at = rest.indexOf(answer);
            QVERIFY2(at >= 0, answer.constData());
            // What has been matched is cut off, so the next answer must come after it and the
            // orders must keep the order of the file.
            rest = rest.mid(at + answer.size());
        }
        const QList<QByteArray> errors = run.err.split('\n');
        // The errors are on standard error as well, each as file, line and message, in the order
        // of the file.
        QVERIFY(errors[0].startsWith(orders_.toUtf8() + ":3: profile"));
        QCOMPARE(errors[1], orders_.toUtf8() + ":4: " + kNoRealDoor);
    }

    void refusals_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("prices");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("error");

        QTest::newRow("a bad row refuses the whole list")
            << QStringList{"--quote"} << kPrices + "waste_percent;;%;5\nwaste_percent;;%;6\n"
            << 2 << QByteArray("korvena-report: PRICES:18: the code 'waste_percent' is given twice, first on line 17");
        // The list itself is good and only this order cannot be priced, so the exit code is 1; a
        // bad list or bad arguments give 2.
        QTest::newRow("a price the order needs is missing")
            << QStringList{"--quote", "--fill", "8"} << kPrices << 1
            << QByteArray("korvena-report: PRICES: no price for 'fill_8', which the order needs");
        QTest::newRow("--prices without a quote")
            << QStringList{} << kPrices << 2 << QByteArray("korvena-report: --prices needs --quote or --quote-pdf");
        QTest::newRow("--format for one order's cut list")
            << QStringList{"--format", "json"} << QByteArray() << 2
            << QByteArray("korvena-report: --format needs --orders FILE or --quote");
        QTest::newRow("the quote's pages in another format")
            << QStringList{"--quote-pdf", "quote.svg"} << QByteArray() << 2
            << QByteArray("korvena-report: --quote-pdf accepts a file name ending in .pdf, not 'quote.svg'");
    }

    void refusals() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, prices);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, error);
        const QString path = dir_.filePath("refused prices.csv");
        // An empty list in a row means that no --prices is passed at all, not that an empty file
        // is.
        if (!prices.isEmpty()) {
            WriteFile(path, prices);
            arguments << "--prices" << path;
        }
        const ProgramRun run = RunReport(arguments);
        // PRICES in the expected message stands for the path, which is known only when the test
        // runs. The replacement minds the case, so the option --prices in a message stays as it
        // is. The whole of standard error is compared, so one line and nothing more is expected.
        QCOMPARE(run.err, error.replace("PRICES", path.toUtf8()) + "\n");
        QCOMPARE(run.exitCode, exitCode);
    }

    // Without --prices the user's own list is used, and without that the example installed.
    // An order file's design is priced by material, its areas summed, and its colour by the colour's
    // rows: a gold door of 4 mm beside one of 10 mm, 560 × 2400 and 564 × 2403, only the first sealed.
    void aDesignIsPricedByMaterialAndColour() {
        const QString prices = dir_.filePath("prices by colour.csv");
        // kPrices is constant, so a copy is changed: the header gets a colour column, and one row
        // for gold is added beside the plain vertical_H. The order says "Золото" and the list
        // "золото", so the match must not depend on case.
        WriteFile(prices,
                  QByteArray(kPrices).replace("цена\n", "цена;цвет\n") + "vertical_H;Профиль Н золото;м;600;золото\n");
        const QString orders = dir_.filePath("designs.csv");
        WriteFile(orders, "id,profile,width,height,colour,design\nA,Н,1200,2500,Золото,4 | 10\n");
        const ProgramRun run = RunReport({"--quote", "--prices", prices, "--orders", orders, "--format=json"});
        QCOMPARE(run.exitCode, 0);
        QStringList lines;
        // The output can be parsed as one JSON document because the file holds a single order.
        for (const QJsonValue line : QJsonDocument::fromJson(run.out).object()["lines"].toArray())
            lines << QStringLiteral("%1 %2 %3")
                         .arg(line["code"].toString(), line["name"].toString())
                         .arg(line["sum_kopecks"].toInteger());
        // The gold row sets the profile's price: 9,84 m × 600 is 5 904,00. The doors' areas are
        // priced apart: 1,344 m² × 1 000 is 1 344,00, and 1,355292 m² × 1 200 is 1 626,3504, so
        // 162635 kopecks. The file has no doors column; the two parts of the design make the two
        // sets of wheels and the work on two doors.
        QCOMPARE(lines, (QStringList{"guide_upper Направляющая верхняя 40000", "guide_lower Направляющая нижняя 40000",
                                     "vertical_H Профиль Н золото 590400", "frame_upper Рамка верхняя 21920",
                                     "frame_lower Рамка нижняя 21920", "fill_4 Стекло 134400", "fill_10 Плита 162635",
                                     "wheel_set Ролики 150000", "seal Уплотнитель 1985", "work_door Сборка 300000"}));
    }

    // A material only --materials names is priced by the list's row of its code, in text and on the page.
    void theChosenMaterialsArePriced_data() {
        QTest::addColumn<bool>("pdf");
        QTest::newRow("--quote") << false;
        QTest::newRow("--quote-pdf") << true;
    }

    void theChosenMaterialsArePriced() {
        QFETCH(bool, pdf);
        const QString materials = dir_.filePath("gold materials.csv");
        // The code mirror_gold has to be the same in three places: here, in the price list and in
        // the design.
        WriteFile(materials,
                  "code;name;thickness;kind;sheet;trim;kerf;turn\n"
                  "mirror_gold;Зеркало золото;4;mirror;3210x2250;0;0;yes\n");
        const QString prices = dir_.filePath("prices with gold.csv");
        WriteFile(prices, kPrices + "mirror_gold;Зеркало золото;м²;3 000\n");
        const QString page = dir_.filePath("gold.pdf");
        QStringList arguments{"--prices", prices, "--materials", materials, "--design", "mirror_gold | mirror_gold"};
        arguments << (pdf ? QStringList{"--quote-pdf", page} : QStringList{"--quote"});
        const ProgramRun run = RunReport(arguments);
        QVERIFY2(run.exitCode == 0, run.err);
        const QString text = pdf ? PdfLayoutLines(page).join('\n') : QString::fromUtf8(run.out);
        QVERIFY2(text.contains("Зеркало золото"), qPrintable(text));
    }

    void theUsersPriceListWinsOverTheExample() {
        const QString userList = qEnvironmentVariable("XDG_CONFIG_HOME") + "/korvena/prices.csv";
        QVERIFY(!qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"));  // never the user's own list
        // A list left by an earlier run would be taken for the example. The check above has to
        // come first, as this deletes a file at a path built from that variable.
        QFile::remove(userList);
        const ProgramRun example = RunReport({"--quote", "--format=json"});
        QCOMPARE(example.exitCode, 0);
        QVERIFY(QDir().mkpath(QFileInfo(userList).path()));
        WriteFile(userList, kPrices);
        const ProgramRun own = RunReport({"--quote", "--format=json"});
        // Removed before the comparisons, because a failed one leaves the function at once, and
        // the list left behind would upset the sample test below, which needs it gone.
        QFile::remove(userList);
        QCOMPARE(QJsonDocument::fromJson(own.out).object()["total_kopecks"].toInteger(), 1341127);
        // Shows that the first run did use another list; if both totals were the same, the
        // comparison above would prove nothing.
        QVERIFY(QJsonDocument::fromJson(example.out).object()["total_kopecks"].toInteger() != 1341127);
    }

    // A page priced from the example installed is no one's quote: it says so across it.
    void aPagePricedFromTheExampleIsMarkedAsASample_data() {
        QTest::addColumn<QString>("prices");
        QTest::addColumn<QString>("mark");
        // The example is looked for relative to the program's own folder, so the test needs the
        // program laid out with share beside that folder.
        const QString example = QFileInfo(REPORT_COMMAND).dir().filePath("../share/korvena/prices.csv");
        QTest::newRow("the example, as no list is chosen") << QString() << "ОБРАЗЕЦ";
        QTest::newRow("the example, chosen by its name") << example << "ОБРАЗЕЦ";
        QTest::newRow("the workshop's own list") << "OWN" << QString();
    }

    void aPagePricedFromTheExampleIsMarkedAsASample() {
        QFETCH(QString, prices);
        QFETCH(QString, mark);
        // With a user's list in place the row that passes no --prices would not reach the example.
        QVERIFY(!QFileInfo::exists(qEnvironmentVariable("XDG_CONFIG_HOME") + "/korvena/prices.csv"));
        const QString pdf = dir_.filePath("sample.pdf");
        QStringList arguments{"--quote-pdf", pdf};
        if (!prices.isEmpty()) arguments << "--prices" << (prices == "OWN" ? prices_ : prices);
        QCOMPARE(RunReport(arguments).exitCode, 0);
        // The mark of the workshop's own list is an empty string, so this also fails if any large
        // letters appear on a page that should have none.
        QCOMPARE(LargeLetters(pdf), mark);
        QVERIFY(PdfLayoutLines(pdf).join('\n').contains("Итого: "));
    }

    // An exported order file names each order and its customer; every page carries them, and its
    // number among all, whether the file is named or comes on standard input.
    void pagesFromAnOrderFileNameTheOrderAndCustomer_data() {
        QTest::addColumn<bool>("standardInput");
        QTest::newRow("a named file") << false;
        QTest::newRow("standard input") << true;
    }

    void pagesFromAnOrderFileNameTheOrderAndCustomer() {
        QFETCH(bool, standardInput);
        const QByteArray exported =
            "id,customer,phone,profile,width,height,doors,fill\n"
            "2701-0001,Иванов Иван Иванович,+7 900 000-00-01,Н,2400,2600,3,8\n"
            "2701-0002,,,Н,1800,2400,2,4\n"
            "2701-0003,ООО «Ромашка»,,Х,1800,2400,2,4\n";
        const QString file = dir_.filePath("exported.csv");
        WriteFile(file, exported);
        const QString pdf = dir_.filePath("customers.pdf");
        // The program is given "-" as the file name for standard input, and the same name then
        // stands in its error messages in place of a path.
        const ProgramRun run = RunProgram(
            REPORT_COMMAND, {"--orders", standardInput ? "-" : file, "--quote-pdf", pdf, "--prices", prices_},
            standardInput ? exported : QByteArray(), EnvironmentWithoutDisplay());
        QCOMPARE(run.exitCode, 1);  // the third order's profile
        QVERIFY2(run.err.contains((standardInput ? "-" : file).toUtf8() + ":4: profile"), run.err);
        const QStringList pages = PdfPageTexts(pdf);
        QCOMPARE(pages.size(), 3);
        // The second order has no customer, and its page must then leave out the word "Заказчик"
        // altogether. The third cannot be quoted but still gets a page with its customer and
        // number.
        const QStringList customers{"Заказчик: Иванов Иван Иванович", {}, "Заказчик: ООО «Ромашка»"};
        for (int number = 1; number <= 3; ++number) {
            const QString& page = pages[number - 1];
            QVERIFY2(page.contains(QString("— заказ 2701-000%1").arg(number)), qPrintable(page));
            QVERIFY2(page.contains(QString("Страница %1 из 3").arg(number)), qPrintable(page));
            const QString& customer = customers[number - 1];
            QVERIFY2(customer.isEmpty() ? !page.contains("Заказчик") : page.contains(customer), qPrintable(page));
        }
    }

    // Standard input is copied to be read twice; one that goes on past the copy's limit is refused
    // and leaves neither the PDF nor the copy behind.
    void standardInputIsCopiedOnlyUpToItsLimit() {
        QByteArray orders = "profile,width,height,doors,fill\n";
        const QByteArray row = "Н,1200,2500,2,4\n";
        // The loop below stops at the first row past 64 MiB, so the input is over the limit by no
        // more than one row. Reserving the room first saves the array from being moved as it
        // grows.
        orders.reserve((65 << 20) + row.size());
        while (orders.size() <= (64 << 20)) orders += row;
        const QString pdf = dir_.filePath("endless.pdf");
        QTemporaryDir tmp;
        QProcessEnvironment environment = EnvironmentWithoutDisplay();
        // On Unix, Qt takes its folder for temporary files from TMPDIR. Pointing it at an empty
        // folder of the test's own makes a copy left behind show up in the listing at the end.
        environment.insert("TMPDIR", tmp.path());
        const ProgramRun run =
            RunProgram(REPORT_COMMAND, {"--orders", "-", "--quote-pdf", pdf, "--prices", prices_}, orders, environment);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains("-: standard input is longer than 64 MiB"), run.err);
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(QDir(tmp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // An order that fails keeps its page, so that the pages match the orders one to one: A-1 with
    // its total, and B-2 and C-3 with the notice that no quote was made.
    void customersPagesHoldEachOrdersTotal() {
        const QString pdf = dir_.filePath("quotes.pdf");
        const ProgramRun run = RunReport({"--quote-pdf", pdf, "--prices", prices_, "--orders", orders_});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(PdfPageCount(pdf), 3);
        const QString text = PdfLayoutLines(pdf).join('\n');
        QVERIFY(text.contains("Смета на комплект раздвижных дверей — заказ A-1"));
        QVERIFY(text.contains("Итого: 13 411,27 руб."));
        QCOMPARE(text.count("Смета не составлена"), 2);
    }
};

// The test needs no window system itself, as the pages are drawn by the program it starts, so an
// application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestQuoteCommand)
#include "tst_quote_command.moc"
