// The materials file chosen in the window's settings: the designer offers its materials and the quote
// prices them, and with none chosen the window keeps to the materials it had; the catalogue is read
// again when the file changes on disk or another is chosen, a bad one leaving the default materials.
#include "TestFiles.h"
#include "calc/DesignNotation.h"
#include "drawing/QuoteSettings.h"
#include "ui/CatalogueWatch.h"
#include "ui/QuotePrices.h"
#include "ui/WindowDesign.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestWindowMaterials : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString WriteFile(const QString& name, const QByteArray& bytes) { return ::WriteFile(dir_, name, bytes); }

private slots:
    void init() {
        QVERIFY(!qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"));  // never the user's own settings
        QSettings(QStringLiteral("Korvena"), QStringLiteral("Korvena")).clear();
    }

    void theChosenMaterialsAreDesignedAndPriced() {
        QuoteSettings settings;
        settings.pricesPath = WriteFile("prices.csv",
                                        "код;наименование;ед.;цена\n"
                                        "mirror_gold;Зеркало золото;м²;3 000\n");
        settings.materialsPath = WriteFile("materials.csv",
                                           "code;name;thickness;kind;sheet;trim;kerf;turn\n"
                                           "mirror_gold;Зеркало золото;4;mirror;3210x2250;0;0;yes\n");
        QVERIFY(!WindowDesign().editor().catalogue().Find("mirror_gold"));
        SaveQuoteSettings(settings);
        const WindowDesign design;
        QVERIFY(design.catalogueProblem().isEmpty());
        QVERIFY(design.editor().catalogue().Find("mirror_gold"));
        QuotePrices quotePrices;
        const WorkshopPrices& prices = quotePrices.prices(settings.pricesPath);
        QCOMPARE(prices.rows.size(), std::size_t(1));
        QCOMPARE(prices.rows.front().code, std::string("mirror_gold"));
    }

    void theCatalogueIsReadAgain() {
        const QByteArray header = "code;name;thickness;kind;sheet;trim;kerf;turn\n";
        QuoteSettings settings;
        settings.materialsPath =
            WriteFile("watched.csv", header + "mirror_gold;Зеркало золото;4;mirror;3210x2250;0;0;yes\n");
        SaveQuoteSettings(settings);
        WindowDesign design;
        CatalogueWatch watch(design);
        QSignalSpy read(&watch, &CatalogueWatch::catalogueRead);
        DoorDesign golden;
        golden.doors = ParseDesignDoors("mirror_gold/fill_8|fill_4", design.editor().catalogue());
        design.editor().open(golden);

        // saved in place: a material the design has gone becomes the default one of its thickness
        WriteFile("watched.csv", header + "mirror_bronze;Зеркало бронза;4;mirror;3210x2250;0;0;yes\n");
        QTRY_COMPARE(read.count(), 1);
        QCOMPARE(read.at(0).at(0).toBool(), true);
        QVERIFY(design.editor().catalogue().Find("mirror_bronze"));
        QCOMPARE(DesignDoorsText(design.editor().design().doors), "fill_4/fill_8 | fill_4");
        QCOMPARE(QString::fromStdString(design.editor().status()),
                 "В каталоге больше нет «Зеркало золото»: его секции теперь из материала той же толщины по "
                 "умолчанию. Отменить — Ctrl+Z");
        QVERIFY(!design.editor().undo());

        // replaced by another file, as editors save: a bad one is said, the default materials stay
        const QString written = WriteFile("written.csv", header + "mirror_bronze;Зеркало бронза;6;mirror;;;;\n");
        QVERIFY(QFile::remove(settings.materialsPath) && QFile::rename(written, settings.materialsPath));
        QTRY_COMPARE(read.count(), 2);
        QCOMPARE(read.at(1).at(0).toBool(), false);
        QVERIFY2(
            design.catalogueProblem().startsWith("Каталог материалов не читается: " + settings.materialsPath + ":2:"),
            qPrintable(design.catalogueProblem()));
        QVERIFY(!design.editor().catalogue().Find("mirror_bronze"));

        // mended: read again, and watched still
        WriteFile("watched.csv", header + "mirror_gold;Зеркало золото;4;mirror;3210x2250;0;0;yes\n");
        QTRY_COMPARE(read.count(), 3);
        QVERIFY(design.catalogueProblem().isEmpty());
        QVERIFY(design.editor().undo());
        QCOMPARE(DesignDoorsText(design.editor().design().doors), "mirror_gold/fill_8 | fill_4");
    }
};

QTEST_GUILESS_MAIN(TestWindowMaterials)
#include "tst_window_materials.moc"
