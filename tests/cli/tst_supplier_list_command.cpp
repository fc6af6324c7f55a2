// korvena-report --supplier-list and korvena-plan --supplier-list: the panels to order cut to size, material by
// material, as CSV for a spreadsheet and as numbered A4 pages.
#include "PdfTools.h"
#include "ProgramRun.h"

#include <QtTest>

namespace {

// Headings and kinds are in Russian and the separator is a semicolon, so these tests also cover
// reading a catalogue in that form. The mirror may be turned on its sheet and the board may not.
constexpr char kMaterials[] =
    "код;наименование;толщина;вид;лист;кромка;пропил;поворот\n"
    "mirror_silver;Зеркало серебро;4;зеркало;3210×2250;0;0;да\n"
    "board_white;ЛДСП Белый;10;плита;2800×2070;10;4;нет\n";

// The window's opening, 1200 × 2460: the left door a board, a mirror of 1200 and a board, the right a mirror.
constexpr char kDesignOrder[] =
    "id,profile,width,height,design\n"
    "Д-7,Н,1200,2500,board_white/mirror_silver:1200/board_white | mirror_silver\n";

// Both programs go through here, so that each runs with the same environment and an empty standard
// input.
ProgramRun Run(const QString& program, const QStringList& arguments) {
    return RunProgram(program, arguments, {}, EnvironmentWithoutDisplay());
}

// A list that was not written reads as empty and fails the comparison with the expected text.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// The two input files are written once and only read afterwards. Output files are written again by
// each data row that uses the same name, so a row must run its program before it reads the file.
class TestSupplierListCommand : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Paths of the files made in initTestCase, empty if the writing failed.
    QString materials_, order_;

    // Gives back the path of the written file, or an empty one when it cannot be opened or takes
    // fewer bytes than given. The file closes as the function returns, so a program started with
    // the path finds all the bytes.
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
        return path;
    }

private slots:
    // Qt Test calls this once, before the first test, so the paths are set for all of them.
    void initTestCase() {
        materials_ = Write("materials.csv", kMaterials);
        order_ = Write("order.csv", kDesignOrder);
    }

    // The panels of each material, each size of an order a row with its count and every panel's door, place and
    // piece, its piece the number its label's QR code holds.
    void aDesignOfTwoMaterialsAsCsv_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("csv");
        // The left door's boards of 591 and mirror of 1200 come to 2382, against 2400 for the
        // undivided mirror of the right door. The two boards are equal and share a row with the
        // count 2. Piece numbers follow the doors and their sections, 13 to 15 on the left and 16
        // on the right, so the board's row holds 13 and 15 and skips the mirror's 14.
        const QByteArray rows =
            "board_white,ЛДСП Белый,10,564,591,2,Д-7,\"Д1, панель 1 (Д-7/13); Д1, панель 3 (Д-7/15)\"\n"
            "mirror_silver,Зеркало серебро,4,560,1200,1,Д-7,\"Д1, панель 2 (Д-7/14)\"\n"
            "mirror_silver,Зеркало серебро,4,560,2400,1,Д-7,\"Д2, панель (Д-7/16)\"\n";
        QTest::newRow("plain") << QStringList() << "material,name,thickness,width,height,count,order,labels\n" + rows;
        // The spreadsheet's form starts with a UTF-8 byte order mark and parts fields by
        // semicolons. Quotes move accordingly: the boards' labels hold a semicolon and stay
        // quoted, while a single label with only a comma no longer needs them. The escape \xBF
        // ends at the m of material; a heading starting with a letter from a to f would be read as
        // part of it.
        QTest::newRow("for a spreadsheet")
            << QStringList{"--spreadsheet"}
            << QByteArray(
                   "\xEF\xBB\xBFmaterial;name;thickness;width;height;count;order;labels\n"
                   "board_white;ЛДСП Белый;10;564;591;2;Д-7;\"Д1, панель 1 (Д-7/13); Д1, панель 3 (Д-7/15)\"\n"
                   "mirror_silver;Зеркало серебро;4;560;1200;1;Д-7;Д1, панель 2 (Д-7/14)\n"
                   "mirror_silver;Зеркало серебро;4;560;2400;1;Д-7;Д2, панель (Д-7/16)\n");
    }

    void aDesignOfTwoMaterialsAsCsv() {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, csv);
        const QString out = dir_.filePath("supplier.csv");
        const ProgramRun run =
            Run(REPORT_COMMAND,
                QStringList{"--orders", order_, "--materials", materials_, "--supplier-list", out} + options);
        QCOMPARE(run.exitCode, 0);
        // The whole file is compared byte for byte, so the order of the rows, the quoting and the
        // last line's end count too.
        QCOMPARE(Read(out), csv);
    }

    // The plan adds the sheet each panel is cut from; the panels of a size cut from two sheets are two rows.
    void thePlanNamesEachPanelsSheet() {
        // Every door here is one undivided panel, and the doors of an order are alike, so a second
        // row for an order can only come from a second sheet.
        const QString orders = Write("orders.csv",
                                     "id,profile,width,height,doors,fill\n"
                                     "A-1,Н,2400,2600,3,10\n"
                                     "A-2,Н,1200,2500,2,4\n");
        const QString out = dir_.filePath("planned.csv");
        // The time limit keeps the search for a plan short. The checks below hold for whichever
        // plan is found, and so expect no particular sheet.
        const ProgramRun run = Run(
            PLAN_COMMAND, {"--orders", orders, "--materials", materials_, "--supplier-list", out, "--time-limit", "2"});
        QCOMPARE(run.exitCode, 0);
        const QStringList rows = QString::fromUtf8(Read(out)).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(rows.value(0), "material,name,thickness,width,height,count,order,labels,sheet");
        int panels = 0;
        QStringList sheets;
        for (const QString& row : rows.mid(1)) {
            // A plain split also cuts quoted labels at their commas, so only fields counted from
            // the start, up to the order's at index 6, and the last one can be relied on.
            const QStringList fields = row.split(',');
            panels += fields.value(5).toInt();
            QVERIFY2(fields.last().startsWith("лист "), qPrintable(row));
            sheets << fields.value(6) + " " + fields.last();
        }
        // Three doors of A-1 and two of A-2, with one panel each.
        QCOMPARE(panels, 3 + 2);
        // If A-1 were cut from two sheets, it would give two different pairs of order and sheet. A
        // pair met twice means panels that belonged in one row were split, and the sizes then
        // differ.
        sheets.removeDuplicates();
        QCOMPARE(sheets.size(), rows.size() - 1);  // a row for each order's sheet
    }

    // Every figure and label is on the pages, inside them; many orders take several pages, each numbered.
    void thePagesHoldEveryRow_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("orders");
        QTest::newRow("one order") << REPORT_COMMAND << 1;
        QTest::newRow("forty orders") << REPORT_COMMAND << 40;
        QTest::newRow("forty orders planned") << PLAN_COMMAND << 40;
    }

    void thePagesHoldEveryRow() {
        QFETCH(QString, program);
        QFETCH(int, orders);
        // Each order is the design of kDesignOrder under its own number, so the labels end in the
        // same pieces, 13 to 16.
        QByteArray file = "id,profile,width,height,design\n";
        for (int order = 1; order <= orders; ++order)
            file += QByteArray("Заказ-") + QByteArray::number(order) +
                    ",Н,1200,2500,board_white/mirror_silver:1200/board_white | mirror_silver\n";
        const QString path = Write("many.csv", file), pdf = dir_.filePath("supplier.pdf");
        QStringList arguments{"--orders", path, "--materials", materials_, "--supplier-list", pdf};
        // The limit is passed to the planner alone, whose search it bounds.
        if (program == PLAN_COMMAND)
            arguments << "--time-limit"
                      << "2";
        QCOMPARE(Run(program, arguments).exitCode, 0);
        const int pages = PdfPageCount(pdf);
        QVERIFY(orders == 1 ? pages == 1 : pages > 1);
        const QStringList texts = PdfPageTexts(pdf);
        // Pages are numbered from 1 and the texts from 0. A page without a text gives an empty
        // string here and fails the check.
        for (int page = 1; page <= pages; ++page)
            QVERIFY(texts.value(page - 1).contains(QStringLiteral("Страница %1 из %2").arg(page).arg(pages)));
        // Runs of spaces and line ends become single spaces, so a phrase wrapped in its cell is
        // still found.
        const QString text = texts.join('\n').simplified();
        // An order has two boards and two mirrors, one of 1200 and one of 2400, so forty orders
        // make 80 panels of either material.
        QVERIFY(text.contains(QStringLiteral("ЛДСП Белый, 10 мм: %1 шт.").arg(2 * orders)));
        QVERIFY(text.contains(QStringLiteral("Зеркало серебро, 4 мм: %1 шт.").arg(2 * orders)));
        // The slash after the number keeps the orders apart: the label of order 1 is not found
        // inside that of order 11.
        for (int order = 1; order <= orders; ++order)
            for (const QString& label : {"Д1, панель 1 (Заказ-%1/13)", "Д1, панель 3 (Заказ-%1/15)",
                                         "Д1, панель 2 (Заказ-%1/14)", "Д2, панель (Заказ-%1/16)"})
                QVERIFY2(text.contains(QString(label).arg(order)), qPrintable(QString(label).arg(order)));
        // The limits are an A4 page in points, 595.28 by 841.89, rounded up a little.
        for (const PdfWord& word : PdfWords(pdf))
            QVERIFY2(word.box.left() >= 0 && word.box.right() <= 595.3 && word.box.bottom() <= 841.9,
                     qPrintable(word.text));
    }

    // An order of the file that cannot be read is told as FILE:N and left out; the others are listed.
    void anUnreadOrderIsToldAndLeftOut() {
        const QString orders = Write("bad.csv",
                                     "id,profile,width,height,doors,fill\n"
                                     "A-1,Н,1200,2500,2,4\n"
                                     "B-2,Х,1200,2500,2,4\n");
        const QString out = dir_.filePath("some.csv");
        const ProgramRun run = Run(REPORT_COMMAND, {"--orders", orders, "--supplier-list", out});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains((orders + ":3: ").toUtf8()), run.err.constData());
        const QList<QByteArray> rows = Read(out).split('\n');
        QCOMPARE(rows.size(), 3);  // the header, A-1's panels and the end of the last line
        // The commas on both sides match the whole field of the order's name.
        QVERIFY(rows[1].contains(",A-1,"));
    }

    // Each row names a program, arguments that it must turn down and a piece of the message that
    // tells why.
    void refusals_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("error");
        QTest::newRow("another extension")
            << REPORT_COMMAND << QStringList{"--supplier-list", "list.txt"} << QByteArray("--supplier-list");
        QTest::newRow("with the quote") << REPORT_COMMAND << QStringList{"--supplier-list", "list.csv", "--quote"}
                                        << QByteArray("give it without --quote");
        QTest::newRow("a spreadsheet's pages")
            << REPORT_COMMAND << QStringList{"--supplier-list", "list.pdf", "--spreadsheet"}
            << QByteArray("--spreadsheet is for a .csv --supplier-list");
        QTest::newRow("the plan's bars alone")
            << PLAN_COMMAND << QStringList{"--supplier-list", "list.csv", "--only", "bars"}
            << QByteArray("--only bars has none");
        // The list and the plan would go to the same file, one over the other.
        QTest::newRow("over the plan") << PLAN_COMMAND
                                       << QStringList{"--supplier-list", "plan.csv", "--output", "plan.csv"}
                                       << QByteArray("give each its own");
        QTest::newRow("a spreadsheet without the list") << PLAN_COMMAND << QStringList{"--spreadsheet"}
                                                        << QByteArray("--spreadsheet is for a .csv --supplier-list");
    }

    void refusals() {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, error);
        const ProgramRun run = Run(program, arguments);
        // Code 2 is for arguments that are refused; an order that cannot be read ends with 1, as
        // in the test above.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(error), run.err.constData());
    }
};

// An application without a GUI is enough, since the test only starts programs and reads what they
// wrote.
QTEST_GUILESS_MAIN(TestSupplierListCommand)
#include "tst_supplier_list_command.moc"
