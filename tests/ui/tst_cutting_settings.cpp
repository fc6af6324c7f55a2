// The cutting tab's remembered settings: each fill keeps its own sheets, and the one set of sheets an earlier
// version kept is where every fill starts.
#include "ui/CuttingSettings.h"

#include <QSettings>
#include <QtTest>

class TestCuttingSettings : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(!qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"));  // never the user's own settings
        QSettings(QStringLiteral("Korvena"), QStringLiteral("Korvena")).clear();
    }

    void eachFillKeepsItsOwnSheets() {
        CuttingSettings settings;
        settings.sheets[0] = {3210, 2250, 0, 0};
        settings.sheets[2] = {2800, 2070, 4, std::nullopt};
        SaveCuttingSettings(settings);
        const CuttingSettings loaded = LoadCuttingSettings();
        QVERIFY(loaded.sheets[0] == settings.sheets[0]);
        QVERIFY(loaded.sheets[1] == SheetSettings());
        QVERIFY(loaded.sheets[2] == settings.sheets[2]);
    }

    // Those sheets planned whichever fill the main window had, so each fill starts from them until it is set.
    void theEarlierSingleSheetsAreWhereEveryFillStarts() {
        {
            QSettings store(QStringLiteral("Korvena"), QStringLiteral("Korvena"));
            store.setValue("cutting/sheetLength", 3000);
            store.setValue("cutting/sheetWidth", 2000);
            store.setValue("cutting/sheetKerf", 3);
        }
        CuttingSettings settings = LoadCuttingSettings();
        const SheetSettings earlier{3000, 2000, 3, std::nullopt};
        for (const SheetSettings& sheets : settings.sheets) QVERIFY(sheets == earlier);

        settings.sheets[1] = {2500, 1250, 4, 10};
        SaveCuttingSettings(settings);
        const CuttingSettings again = LoadCuttingSettings();
        QVERIFY(again.sheets[0] == earlier);
        QVERIFY(again.sheets[1] == settings.sheets[1]);
    }

    // Earlier versions wrote 0 for the usual lengths and sizes and -1 for the usual kerf and trim; a settings
    // file stays readable by them and reads the same here.
    void theUsualValuesAreStoredAsEarlierVersionsStoredThem() {
        SaveCuttingSettings(CuttingSettings());
        {
            const QSettings store(QStringLiteral("Korvena"), QStringLiteral("Korvena"));
            QCOMPARE(store.value("cutting/stockLength").toLongLong(), 0);
            for (const char* side : {"length", "width"})
                QCOMPARE(store.value(QStringLiteral("cutting/sheets/4/") + side).toLongLong(), 0);
            for (const char* cut : {"kerf", "trim"})
                QCOMPARE(store.value(QStringLiteral("cutting/sheets/4/") + cut).toLongLong(), -1);
        }
        const CuttingSettings loaded = LoadCuttingSettings();
        QCOMPARE(loaded.stockLength, std::nullopt);
        for (const SheetSettings& sheets : loaded.sheets) QVERIFY(sheets == SheetSettings());
    }
};

QTEST_GUILESS_MAIN(TestCuttingSettings)
#include "tst_cutting_settings.moc"
