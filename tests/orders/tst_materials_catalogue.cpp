// The materials catalogue as a workshop writes it in a spreadsheet, and every way a bad one is refused
// with its file and line.

#include "calc/DesignError.h"
#include "orders/MaterialsCatalogue.h"
#include "platform/Cp1251.h"

#include <QtTest>

#include <sstream>

namespace {

// Feeds catalogue text to the reader and compares the resulting materials, or the Russian refusal
// message, with what is expected. Read wraps a string in a stream under the fixed name
// materials.csv, so the expected messages begin with that name and a line number. A catalogue
// starts from the built-in default materials, and its rows add to them or adjust them. Two tests
// bypass Read and use the file-level functions, on an example on disk and on a temporary
// configuration directory.
MaterialCatalogue Read(const std::string& bytes) {
    std::istringstream in(bytes);
    return ReadMaterialsCatalogue(in, "materials.csv");
}

// The rows deliberately mix sheet notations: ×, Cyrillic х, Latin x and * all separate length from
// width. The name of mirror_bronze is quoted because it contains the field separator. The comment
// line and the blank line must add no material.
const std::string kRussianTable =
    "код;наименование;толщина;вид;лист;кромка;пропил;поворот;цвет\n"
    "# пример\n"
    "mirror_bronze;\"Зеркало бронза; тонированное\";4;Зеркало;3210×2250;0;0;да;#A47E5E\n"
    "\n"
    "oak;ЛДСП Дуб;10;плита;2800х2070, 2750x1830;10;4;нет;\n"
    "fill_8;МДФ 8 мм;;;2800*2070;;;;\n";

// The same table with ',' between fields, English headers and values, and a byte-order mark.
const std::string kEnglishTable =
    "\xEF\xBB\xBF"
    "Code,Name,Thickness,Kind,Sheet,Trim,Kerf,Turn,Swatch\n"
    "# example\n"
    "mirror_bronze,\"Зеркало бронза; тонированное\",4,mirror,3210×2250,0,0,yes,#a47e5e\n"
    "oak,ЛДСП Дуб,10,board,\"2800х2070, 2750x1830\",10,4,no,\n"
    "fill_8,МДФ 8 мм,8,,2800*2070,,,,\n";

}  // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// test of the same name. Because the Q_OBJECT class lives in a .cpp file, its generated moc code
// is included at the end.
class TestMaterialsCatalogue : public QObject {
    Q_OBJECT

private slots:
    void catalogueIsRead_data() {
        // The column holds raw bytes, not a QString, since the Windows-1251 row is not valid UTF-8
        // and the reader has to work out the encoding itself.
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("';', Russian, UTF-8") << QByteArray::fromStdString(kRussianTable);
        // Windows-1251 has no × character, so the table needs the lossy conversion. The row with
        // 3210×2250 must still read as the same two numbers.
        QTest::newRow("';', Russian, Windows-1251") << QByteArray::fromStdString(cp1251::FromUtf8Lossy(kRussianTable));
        QTest::newRow("',', English, BOM") << QByteArray::fromStdString(kEnglishTable);
    }

    void catalogueIsRead() {
        QFETCH(QByteArray, bytes);
        const MaterialCatalogue catalogue = Read(bytes.toStdString());
        // Three defaults plus mirror_bronze and oak make 5. The fill_8 row changes the default of
        // that code and adds no sixth material.
        QCOMPARE(catalogue.materials().size(), std::size_t(5));
        // The initialiser follows the column order: code, name, thickness, kind, sheets, trim,
        // kerf, turn, swatch. The swatch is compared as a number, so #A47E5E and #a47e5e are
        // equal.
        QCOMPARE(*catalogue.Find("mirror_bronze"), (Material{"mirror_bronze",
                                                             "Зеркало бронза; тонированное",
                                                             4,
                                                             MaterialKind::Mirror,
                                                             {{3210, 2250}},
                                                             0,
                                                             0,
                                                             true,
                                                             0xA47E5E}));
        // One cell gives two sheets, kept in the order written. The empty swatch must become
        // nullopt, not black.
        QCOMPARE(
            *catalogue.Find("oak"),
            (Material{
                "oak", "ЛДСП Дуб", 10, MaterialKind::Board, {{2800, 2070}, {2750, 1830}}, 10, 4, false, std::nullopt}));
        // A default material keeps its thickness, kind and allowances where the row leaves them empty.
        QCOMPARE(*catalogue.Find("8"),
                 (Material{"fill_8", "МДФ 8 мм", 8, MaterialKind::Board, {{2800, 2070}}, 10, 4, false, std::nullopt}));
        QCOMPARE(*catalogue.Find("4"), DefaultMaterials()[0]);
    }

    void theExampleIsReadAndHasTheDefaults() {
        const MaterialCatalogue catalogue = ReadMaterialsCatalogueFile(EXAMPLE_MATERIALS);
        // The 9 include the three defaults. The loop checks seven codes and the line after it an
        // eighth, so adding or removing a row in the example means changing this number.
        QCOMPARE(catalogue.materials().size(), std::size_t(9));
        for (const char* code :
             {"fill_4", "fill_8", "fill_10", "mirror_silver", "mirror_bronze", "glass_matt", "mdf_white"})
            QVERIFY2(catalogue.Find(code), code);
        QCOMPARE(catalogue.Find("board_white")->sheets.size(), std::size_t(2));
    }

    void anEmptyFileHasTheDefaultsOnly() {
        // Input without any header is accepted, although a header that lacks the code column is
        // refused.
        QCOMPARE(Read("").materials(), DefaultMaterials());
        QCOMPARE(Read("code,name\n").materials(), DefaultMaterials());
    }

    void badCataloguesAreRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QByteArray header = "code;name;thickness;kind;sheet;trim;kerf;turn;swatch\n";
        const QByteArray good = "oak;Дуб;10;board;2800x2070;10;4;no;\n";
        QTest::newRow("no code column") << QByteArray("name;thickness\nДуб;10\n")
                                        << "materials.csv:1: в строке заголовка нужен столбец «код»";
        // Code and Код are two spellings of one column, so the pair counts as a repeat. The
        // message quotes the second heading as it was typed.
        QTest::newRow("a column twice") << QByteArray("code;Код\n") << "materials.csv:1: два столбца названы «Код»";
        QTest::newRow("a code twice") << header + good + "\n" + good
                                      << "materials.csv:4: код «oak» указан дважды, впервые в строке 2";
        // One row may adjust a default, so the first fill_4 is fine. Only the second row for the
        // same code is a duplicate.
        QTest::newRow("a default code twice") << header + "fill_4;A;;;;;;;\nfill_4;B;;;;;;;\n"
                                              << "materials.csv:3: код «fill_4» указан дважды, впервые в строке 2";
        QTest::newRow("an empty code") << header + ";Дуб;10;board;2800x2070;;;;\n"
                                       << "materials.csv:2: код не указан";
        // In the text of a design, / separates the sections of a door, so a code containing it
        // could not be told from two sections.
        QTest::newRow("a code with a separator of the design")
            << header + "oak/1;Дуб;10;board;2800x2070;;;;\n"
            << "materials.csv:2: в коде «oak/1» есть знаки кроме латинских букв, цифр, «_», «-» и «.»";
        QTest::newRow("a code of digits") << header + "12;Дуб;10;board;2800x2070;;;;\n"
                                          << "materials.csv:2: код «12» из одних цифр: так пишется толщина";
        QTest::newRow("thickness 6") << header + good + "x;X;6;glass;100x100;;;;\n"
                                     << "materials.csv:3: толщина «6» — не 4, 8 или 10";
        // A new material has no default to fall back on, so thickness, kind and sheet must each be
        // given. The next cases leave out the other two.
        QTest::newRow("no thickness") << header + "x;X;;glass;100x100;;;;\n"
                                      << "materials.csv:2: для «x» не указана толщина";
        // A default is also found by its thickness, so fill_10 at 8 mm would contradict its
        // lookup. Repeating the same thickness is allowed, as the English table does for fill_8.
        QTest::newRow("a default's thickness redefined")
            << header + "fill_10;Плита;8;;;;;;\n"
            << "materials.csv:2: толщина «fill_10» — 10 мм, её изменить нельзя";
        QTest::newRow("an unknown kind")
            << header + "x;X;4;wood;100x100;;;;\n"
            << "materials.csv:2: вид «wood» — не зеркало, стекло, плита или другое (mirror, glass, board, other)";
        QTest::newRow("no kind") << header + "x;X;4;;100x100;;;;\n"
                                 << "materials.csv:2: для «x» не указан вид";
        QTest::newRow("no sheet") << header + "x;X;4;glass;;;;;\n"
                                  << "materials.csv:2: для «x» не указан лист";
        // These cover a missing side, a zero, a negative, a third dimension, an empty item after
        // the comma, and letters. The cell is quoted in the file, but the message shows it without
        // the quotes.
        for (const char* sheet : {"2800", "2800x0", "2800x-5", "2800 x 2070 x 4", "2800x2070,", "L×W"})
            QTest::newRow(qPrintable(QString("the sheet '%1'").arg(sheet)))
                << header + "x;X;4;glass;\"" + sheet + "\";;;;\n"
                << QString("materials.csv:2: лист «%1» — не размеры Д×Ш в целых мм больше нуля, через запятую")
                       .arg(sheet);
        QTest::newRow("a trim of letters") << header + "x;X;4;glass;100x100;abc;;;\n"
                                           << "materials.csv:2: кромка «abc» — не целое число мм от 0";
        QTest::newRow("a negative kerf") << header + "x;X;4;glass;100x100;;-1;;\n"
                                         << "materials.csv:2: пропил «-1» — не целое число мм от 0";
        // Trim is taken from both edges: 60 - 2 * 30 = 0, so nothing is left of the second sheet.
        // The first leaves 2940 by 1940, which shows that each sheet is checked and the failing
        // one is named.
        QTest::newRow("a trim leaving nothing") << header + "x;X;4;glass;\"3000x2000, 100x60\";30;;;\n"
                                                << "materials.csv:2: кромка 30 мм не оставляет ничего от листа 100×60";
        // The row gives no sheet, so the trim is checked against the default one: 2070 - 2 * 1035
        // = 0. The check therefore has to run after the row and the default are merged.
        QTest::newRow("a default's trim leaving nothing of its sheet")
            << header + "fill_8;;;;;1035;;;\n"
            << "materials.csv:2: кромка 1035 мм не оставляет ничего от листа 2800×2070";
        QTest::newRow("a bad turn") << header + "x;X;4;glass;100x100;;;maybe;\n"
                                    << "materials.csv:2: поворот «maybe» — не да или нет (yes, no)";
        // Wrong in turn: a colour name, five digits, seven digits, letters that are not
        // hexadecimal, and a missing #.
        for (const char* swatch : {"red", "#12345", "#1234567", "#GG0000", "123456"})
            QTest::newRow(qPrintable(QString("the swatch '%1'").arg(swatch)))
                << header + "x;X;4;glass;100x100;;;;" + swatch + "\n"
                << QString("materials.csv:2: цвет «%1» — не цвет вида #RRGGBB").arg(swatch);
        // The open quote swallows the rest of the file, so the error cites the line where the
        // quote began.
        QTest::newRow("a quote left open")
            << header + good + "x;\"X;4\n"
            << "materials.csv:3: кавычка, открытая в строке 3, не закрыта до конца файла: не прочитана строка 3";
    }

    void badCataloguesAreRefused() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        try {
            Read(bytes.toStdString());
            // QFAIL records the failure and leaves the function, so a catalogue that is wrongly
            // accepted cannot pass for a refusal.
            QFAIL("the catalogue was taken");
        } catch (const DesignError& error) {
            QCOMPARE(QString::fromStdString(error.russian()), message);
        }
    }

    void theUsersCopyIsChosenBeforeTheExample() {
        QTemporaryDir config;
        // Pointing the configuration directory at an empty temporary one keeps a real catalogue of
        // whoever runs the test out of the result. It must be set before the first
        // ReadChosenMaterials call.
        QVERIFY(qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit()));
        const std::filesystem::path programDir = EXAMPLE_PROGRAM_DIR;
        const ChosenMaterials example = ReadChosenMaterials("", programDir);
        QVERIFY(example.example);
        QVERIFY(example.catalogue.Find("mirror_silver"));

        // QFile::open does not create missing directories, so the path has to exist first.
        QVERIFY(QDir(config.path()).mkpath("korvena"));
        QFile own(config.path() + "/korvena/materials.csv");
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.write("code,name,thickness,kind,sheet\nsteel,Сталь,4,other,1000x500\n");
        // Closing flushes the buffered text to disk, so the read that follows sees the whole file.
        own.close();
        const ChosenMaterials users = ReadChosenMaterials("", programDir);
        QCOMPARE(QString::fromStdString(users.fileName), own.fileName());
        QVERIFY(!users.example);
        // The user's file replaces the example and is not merged with it: steel is found and
        // mirror_silver is not. The omitted trim, kerf, turn and swatch columns are no error.
        QVERIFY(users.catalogue.Find("steel") && !users.catalogue.Find("mirror_silver"));

        // The user's copy must go first, or it would be found again and the fallback to the
        // defaults would never be reached.
        QVERIFY(QFile::remove(own.fileName()));
        const ChosenMaterials defaults = ReadChosenMaterials("", config.path().toStdString() + "/nowhere");
        QVERIFY(defaults.fileName.empty());
        QCOMPARE(defaults.catalogue.materials(), DefaultMaterials());
    }
};

QTEST_APPLESS_MAIN(TestMaterialsCatalogue)
#include "tst_materials_catalogue.moc"
