// The price list chosen in the window's settings is the workshop's for every program: the window's
// quote, korvena-report's quotes and customer's pages, and the totals korvena-orders add and import
// store, all without --prices; so are the materials chosen there, korvena-plan's sheets included.
#include "PdfTools.h"
#include "ProgramRun.h"
#include "TestFiles.h"
#include "calc/OrderInputs.h"
#include "calc/PriceList.h"
#include "drawing/QuoteSettings.h"
#include "quote/Money.h"
#include "quote/OrderTotal.h"
#include "ui/QuotePrices.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Prices no example has, so that a program pricing by another list shows.
const QByteArray kChosenPrices =
    "code,name,unit,price\n"
    "guide_upper,Направляющая верхняя,м,777.77\nguide_lower,Направляющая нижняя,м,555.55\n"
    "vertical_H,Профиль Н,м,912\nframe_upper,Рамка верхняя,м,301\nframe_lower,Рамка нижняя,м,302\n"
    "fill_8,Зеркало,м²,4321\nwheel_set,Ролики,шт.,987\nseal,Уплотнитель,м,17\n"
    "work_door,Сборка,шт.,2345\nmarkup_percent,,%,9\n";

// The same order as TheOrder, in the form of command line options. Change both together, and the
// imported CSV line too, or the totals stop matching.
const QStringList kOrderOptions{"--width", "2400", "--height", "2600", "--doors", "3", "--fill", "8"};

// The profile, the second field and the "0" have no option in kOrderOptions, so the totals agree
// only while the programs' defaults are these same values.
TOrderInputs TheOrder() {
    return {std::string(kProfileH), false, "2400", "2600", "3", "0", 8};
}

// Text that is not JSON, or an object without the total, gives -1, which cannot be taken for a
// real total.
qint64 TotalOf(const QByteArray& jsonLine) {
    return QJsonDocument::fromJson(jsonLine).object().value("total_kopecks").toInteger(-1);
}

}  // namespace

// The tests pass their choices to the programs through the saved settings. A change in a
// QuoteSettings object therefore counts only after SaveQuoteSettings, and must be saved before the
// program that should see it is started.
class TestWindowPrices : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function, so none starts with the paths another one saved.
    void init() { QSettings(QStringLiteral("Korvena"), QStringLiteral("Korvena")).clear(); }

    void aListChosenInTheWindowPricesEveryProgramAlike() {
        QVERIFY(!qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"));  // never the user's own settings
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString chosen = folder.filePath("workshop.csv");
        WriteFile(chosen, kChosenPrices);
        // The settings are loaded first and one field is changed, so the rest are saved as they
        // were.
        QuoteSettings settings = LoadQuoteSettings();
        settings.pricesPath = chosen;
        SaveQuoteSettings(settings);

        QuotePrices windowPrices;
        // The window's total is worked out in this process from the path read back from the
        // settings, not from the local variable. It is the figure that every program below must
        // reach.
        const std::optional<Kopecks> window =
            OrderTotal(TheOrder(), &windowPrices.prices(LoadQuoteSettings().pricesPath));
        // The total is optional and is dereferenced from here on, so the test stops if there is
        // none.
        QVERIFY(window);
        // With the path emptied, the same order is priced without the chosen list, and the path is
        // then put back. The totals have to differ, or the equal ones below would not show that
        // the list was used.
        settings.pricesPath.clear();
        SaveQuoteSettings(settings);
        const ProgramRun example = RunProgram(REPORT_COMMAND, QStringList{"--quote", "--format=json"} + kOrderOptions);
        settings.pricesPath = chosen;
        SaveQuoteSettings(settings);
        QVERIFY(TotalOf(example.out) != *window);

        const ProgramRun quote = RunProgram(REPORT_COMMAND, QStringList{"--quote", "--format=json"} + kOrderOptions);
        // Nothing may be said on the error stream either, such as a complaint about the list.
        QCOMPARE(quote.err, QByteArray());
        QCOMPARE(TotalOf(quote.out), *window);

        const QString pdf = folder.filePath("quote.pdf");
        QCOMPARE(RunProgram(REPORT_COMMAND, QStringList{"--quote-pdf", pdf} + kOrderOptions).exitCode, 0);
        // The page shows roubles as text, so the total in kopecks goes through RoublesText before
        // it is searched for.
        const QString total = QString::fromStdString(RoublesText(*window));
        QVERIFY2(PdfPageTexts(pdf).join('\n').contains(total), qPrintable(total));

        const QString book = folder.filePath("orders.sqlite");
        // The database is a new file in the temporary folder, so the listing below holds only the
        // order added here and the one imported next.
        const ProgramRun added = RunProgram(BOOK_COMMAND, QStringList{"--database", book, "add"} + kOrderOptions);
        QCOMPARE(added.exitCode, 0);
        // The order of kOrderOptions once more as a line of CSV, with its profile written out. It
        // is fed through standard input, which the "-" of the import names.
        const QByteArray file = "id,profile,width,height,doors,fill\nT-1,Н,2400,2600,3,8\n";
        const ProgramRun imported =
            RunProgram(BOOK_COMMAND, {"--database", book, "import", "-", "--input-format", "csv"}, file);
        QCOMPARE(imported.exitCode, 0);
        const ProgramRun listed = RunProgram(BOOK_COMMAND, {"--database", book, "list", "--format", "json"});
        // The listing has one JSON object to a line. Trimming drops the last line's end, which
        // would otherwise count as a third, empty line.
        const QList<QByteArray> lines = listed.out.trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        for (const QByteArray& line : lines) QCOMPARE(TotalOf(line), *window);
    }

    // A materials file chosen in the window names the materials every program's orders and prices may name,
    // without --materials.
    void materialsChosenInTheWindowAreEveryProgramsToo() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QuoteSettings settings = LoadQuoteSettings();
        settings.pricesPath = folder.filePath("workshop.csv");
        // The price list gets a row under the material's own code, since kChosenPrices has no
        // price for mirror_gold.
        WriteFile(settings.pricesPath, kChosenPrices + "mirror_gold,Зеркало золото,м²,5000\n");
        settings.materialsPath = folder.filePath("materials.csv");
        WriteFile(settings.materialsPath,
                  "code,name,thickness,kind,sheet,trim,kerf,turn\n"
                  "mirror_gold,Зеркало золото,4,mirror,3210x2250,0,0,yes\n");
        SaveQuoteSettings(settings);
        // Two doors take the material from the chosen file and the third takes fill_8, which that
        // file does not list, so both sorts must work in one design.
        const QStringList design{"--width", "2400", "--height", "2600", "--design", "mirror_gold|mirror_gold|fill_8"};

        const ProgramRun quote = RunProgram(REPORT_COMMAND, QStringList{"--quote", "--format=json"} + design);
        QCOMPARE(quote.err, QByteArray());
        // This also rules out the -1 of an output without a total, which would make the comparison
        // at the end meaningless.
        QVERIFY(TotalOf(quote.out) > 0);
        const QString book = folder.filePath("orders.sqlite");
        const ProgramRun added = RunProgram(BOOK_COMMAND, QStringList{"--database", book, "add"} + design);
        QVERIFY2(added.exitCode == 0, added.err.constData());
        const ProgramRun listed = RunProgram(BOOK_COMMAND, {"--database", book, "list", "--format", "json"});
        // The book holds this one order, so the whole trimmed output is a single JSON object.
        QCOMPARE(TotalOf(listed.out.trimmed()), TotalOf(quote.out));
    }

    // korvena-plan cuts a design's panels on the sheets of the materials chosen in the window, without
    // --materials; --materials still chooses another.
    void korvenaPlanCutsOnTheSheetsOfTheMaterialsChosenInTheWindow() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QuoteSettings settings = LoadQuoteSettings();
        // Only the materials are set, as init has cleared the price list of the tests before.
        settings.materialsPath = folder.filePath("materials.csv");
        // The sheet is 2600 × 1500, unlike the 3210 × 2250 in the test above, so its size in the
        // plan shows which file was read.
        WriteFile(settings.materialsPath,
                  "code,name,thickness,kind,sheet,trim,kerf,turn\n"
                  "mirror_gold,Зеркало золото,4,mirror,2600x1500,0,0,yes\n");
        SaveQuoteSettings(settings);
        const QStringList plan{"--width", "2400",   "--height", "2600", "--design", "mirror_gold|mirror_gold",
                               "--only",  "sheets", "--format", "json"};

        const ProgramRun chosen = RunProgram(PLAN_COMMAND, plan);
        QVERIFY2(chosen.exitCode == 0, chosen.err.constData());
        // A missing key or an empty array gives an empty object and no crash, and the comparisons
        // below then fail.
        const QJsonObject kind = QJsonDocument::fromJson(chosen.out).object().value("sheet_kinds")[0].toObject();
        QCOMPARE(kind.value("material").toString(), QStringLiteral("mirror_gold"));
        // The sheet's dx is the first figure of 2600x1500.
        QCOMPARE(kind.value("sheets")[0].toObject().value("dx").toInt(), 2600);

        const QString other = folder.filePath("other.csv");
        // This catalogue has no mirror_gold, so the same design can no longer be read if the
        // option really replaces the window's choice. It also leaves out the trim, kerf and turn
        // columns.
        WriteFile(other, "code,name,thickness,kind,sheet\nglass_grey,Стекло серое,4,glass,3000x2000\n");
        const ProgramRun given = RunProgram(PLAN_COMMAND, plan + QStringList{"--materials", other});
        QCOMPARE(given.exitCode, 2);
        // The message has to name both the material asked for and the one that the given file
        // offers, which shows that this file was read.
        QVERIFY2(given.err.contains("mirror_gold") && given.err.contains("glass_grey"), given.err.constData());
    }
};

QTEST_MAIN(TestWindowPrices)
#include "tst_window_prices.moc"
