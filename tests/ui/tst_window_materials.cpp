// The materials file chosen in the window's settings: the designer offers its materials and the quote
// prices them, and with none chosen the window keeps to the materials it had.
#include "drawing/QuoteSettings.h"
#include "ui/QuotePrices.h"
#include "ui/WindowDesign.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestWindowMaterials : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString WriteFile(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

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
};

QTEST_GUILESS_MAIN(TestWindowMaterials)
#include "tst_window_materials.moc"
