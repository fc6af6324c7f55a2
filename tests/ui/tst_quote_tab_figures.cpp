// What the «Смета» tab shows of a quote, on a real X server: lines that multiply out, and a plain
// sign when the prices are the example's, on screen and on the customer's page.

#include "drawing/PdfPages.h"
#include "drawing/QuoteSettings.h"
#include "tests/calc/Orders.h"
#include "ui/QuoteTab.h"

#include "PdfTools.h"
#include "TestFiles.h"

#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

const QByteArray kPrices =
    "код;наименование;ед.;цена\n"
    "guide_upper;Направляющая верхняя;м;333,33\nguide_lower;Направляющая нижняя;м;333,33\n"
    "vertical_H;Профиль Н;м;500\nframe_upper;Рамка верхняя;м;200\nframe_lower;Рамка нижняя;м;200\n"
    "fill_4;Стекло;м²;1 000\nwheel_set;Ролики;шт.;750\nseal;Уплотнитель;м;3,00\n"
    "work_door;Сборка;шт.;1 500\nwaste_percent;;%;5\n";

// The letters drawn large on the page, left to right: a word written across it.
QString LargeLetters(const QString& pdf) {
    QList<PdfWord> letters;
    for (const PdfWord& word : PdfWords(pdf))
        if (word.box.height() > 30) letters << word;
    std::sort(letters.begin(), letters.end(),
              [](const PdfWord& a, const PdfWord& b) { return a.box.left() < b.box.left(); });
    QString text;
    for (const PdfWord& letter : letters) text += letter.text;
    return text;
}

}  // namespace

class TestQuoteTabFigures : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<QuoteTab> tab_;

    QString writePrices() {
        const QString path = dir_.filePath("prices.csv");
        WriteFile(path, kPrices);
        return path;
    }

    // The tab shown with the window's order, priced from `pricesPath` (empty: the example).
    QuoteTab& showTab(const QString& pricesPath) {
        SaveQuoteSettings({pricesPath, "Мастерская", "", 10});
        tab_ = std::make_unique<QuoteTab>();
        tab_->setOrder({Calculated(DefaultOrder()), {}});
        tab_->show();
        if (!QTest::qWaitForWindowExposed(tab_.get())) qFatal("the quote tab is not shown");
        return *tab_;
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(!QFileInfo::exists(qEnvironmentVariable("XDG_CONFIG_HOME") + "/korvena/prices.csv"));
    }

    void init() { QSettings(QStringLiteral("Korvena"), QStringLiteral("Korvena")).clear(); }
    void cleanup() { tab_.reset(); }

    // 1,2 m of guide with 5 % waste is 1,26 m: times 333,33 that is the 420,00 beside it.
    void theQuantityShownHasTheWasteInIt() {
        QuoteTab& tab = showTab(writePrices());
        QCOMPARE(tab.Table->item(0, 1)->text(), "1,26");
        QCOMPARE(tab.Table->item(0, 3)->text(), "333,33");
        QCOMPARE(tab.Table->item(0, 4)->text(), "420,00");
        QCOMPARE(tab.Table->item(2, 1)->text(), "10,332");  // 9,84 m of profile Н
        QCOMPARE(tab.Table->item(5, 1)->text(), "2,688");   // the glass has no waste
    }

    // A hardware row of the list is a line of the tab, by the piece, before the work, and in the total.
    void aHardwareRowIsALine() {
        const QString path = dir_.filePath("prices with hardware.csv");
        WriteFile(path, "код;наименование;ед.;цена;на;кол-во\n" + kPrices.mid(kPrices.indexOf('\n') + 1) +
                            "stopper;Стоппер;шт.;45;door;2\n");
        QuoteTab& tab = showTab(path);
        QCOMPARE(tab.Table->rowCount(), 10);
        const QStringList stopper{tab.Table->item(8, 0)->text(), tab.Table->item(8, 1)->text(),
                                  tab.Table->item(8, 2)->text(), tab.Table->item(8, 4)->text()};
        QCOMPARE(stopper, (QStringList{"Стоппер", "4", "шт.", "180,00"}));
        QCOMPARE(tab.Table->item(9, 0)->text(), "Сборка");
    }

    void examplePricesAreNamedAndTheirPageMarked_data() {
        QTest::addColumn<bool>("example");
        QTest::newRow("the example") << true;
        QTest::newRow("the workshop's list") << false;
    }

    void examplePricesAreNamedAndTheirPageMarked() {
        QFETCH(bool, example);
        QuoteTab& tab = showTab(example ? QString() : writePrices());
        QVERIFY(tab.quote());
        QCOMPARE(tab.ExampleNote->isVisible(), example);
        QCOMPARE(tab.ExampleNote->text(), "Цены из примера — укажите свой прайс-лист");
        const QString pdf = dir_.filePath("page.pdf");
        WritePdfFile(pdf, tab.pages());
        QCOMPARE(LargeLetters(pdf), example ? "ОБРАЗЕЦ" : "");
    }

    void choosingTheWorkshopsListTakesTheSignAway() {
        QuoteTab& tab = showTab({});
        QVERIFY(tab.ExampleNote->isVisible());
        tab.PricesPath->setText(writePrices());
        emit tab.PricesPath->editingFinished();
        QVERIFY(!tab.ExampleNote->isVisible());
        const QString pdf = dir_.filePath("own.pdf");
        WritePdfFile(pdf, tab.pages());
        QCOMPARE(LargeLetters(pdf), "");
    }
};

QTEST_MAIN(TestQuoteTabFigures)
#include "tst_quote_tab_figures.moc"
