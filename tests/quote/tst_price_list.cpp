// Reading the workshop's price list: the ways a spreadsheet saves it, and each bad row with its line.

#include "orders/MaterialsCatalogue.h"
#include "platform/Cp1251.h"
#include "quote/PriceListReader.h"
#include "quote/QuoteError.h"

#include <QtTest>

#include <sstream>

namespace {

// "name:kopecks" of guide_upper, then the waste and the minimum; or the error.
QString Read(const QByteArray& bytes) {
    // The bytes go to the reader unchanged, BOM, line ends and encoding included, so that a row of
    // the table can hold a file exactly as a spreadsheet saves it.
    std::istringstream in(bytes.toStdString());
    try {
        // The name given here opens the expected error texts. No catalogue is passed, so these
        // rows use the price list's own codes.
        const WorkshopPrices prices = ReadWorkshopPrices(in, "prices.csv");
        // The items are indexed by PriceCode, and an item the list does not price is an empty
        // optional. It is then written as "-" and -1, which no accepted price can be, since the
        // reader refuses negative ones. The reference points into `prices` and must not outlive
        // it.
        const std::optional<PriceItem>& guide = prices.items[std::size_t(PriceCode::GuideUpper)];
        // Each arg() fills the lowest-numbered marker left, so the calls must stay in this order,
        // and a name in a test file must not hold a % with a digit after it.
        return QStringLiteral("%1:%2 waste %3 minimum %4")
            .arg(guide ? QString::fromStdString(guide->name) : QStringLiteral("-"))
            .arg(guide ? guide->price : -1)
            .arg(prices.wastePercent)
            .arg(prices.minimumSet);
    } catch (const QuoteError& error) {
        return QString::fromUtf8(error.what());
    }
}

// "name:kopecks" of `code` for an order of `colour`, the list read for a catalogue of the default
// materials and `materials`; or the error.
QString Priced(const QByteArray& bytes, const QStringList& materials, const QString& code, const QString& colour) {
    // The catalogue starts with the default materials and has to be complete before the list is
    // read, because the reader accepts a material's code by looking at it.
    MaterialCatalogue catalogue;
    // The catalogue name differs from the code on purpose: an expected "mirror_silver:290000"
    // shows that a price row without a name falls back to the code and not to the catalogue's
    // name.
    for (const QString& material : materials)
        catalogue.Put(Material{material.toStdString(),
                               "Материал " + material.toStdString(),
                               4,
                               MaterialKind::Mirror,
                               {{3210, 2250}},
                               0,
                               0,
                               true,
                               std::nullopt});
    std::istringstream in(bytes.toStdString());
    try {
        const WorkshopPrices prices = ReadWorkshopPrices(in, "prices.csv", catalogue);
        // The lookup stands inside the try as well, because a missing price is found here and not
        // while reading. Both kinds of refusal thus come back as text.
        const PriceItem& item = prices.item(code.toStdString(), colour.toStdString());
        return QStringLiteral("%1:%2").arg(QString::fromStdString(item.name)).arg(item.price);
    } catch (const QuoteError& error) {
        return QString::fromUtf8(error.what());
    }
}

// Takes UTF-8 text from this source and gives the bytes a Windows-1251 file would have. value()
// throws if there is no converted text, so a bad row cannot pass as an empty file.
QByteArray Windows1251(const char* utf8) {
    return QByteArray::fromStdString(cp1251::FromUtf8(utf8).value());
}

}  // namespace

// Qt Test runs each slot ending in _data first to fill a table, then calls the slot of the same
// name without the ending once for each row. Refusals are compared word for word, so a changed
// message in the reader has to be changed here too.
class TestPriceList : public QObject {
    Q_OBJECT

private slots:
    // Prices are expected in kopecks and percentages in hundredths of a percent: 1234.56 is read
    // as 123456, and a waste of 5 as 500. A setting the file leaves out is expected as 0.
    void reading_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("read");

        QTest::newRow("commas, decimal point")
            << QByteArray("code,name,unit,price\nguide_upper,Верхняя,м,1234.56\nwaste_percent,,%,5\n")
            << "Верхняя:123456 waste 500 minimum 0";
        // A single decimal counts as tenths, so "1 234,5" is 1234,50 and gives 123450. The BOM
        // must be dropped before the header is matched, or the first column would not be
        // recognised as the code.
        QTest::newRow("semicolons, decimal comma, thousands spaced, Russian headers, BOM")
            << QByteArray(
                   "\xEF\xBB\xBFкод;наименование;ед.;цена\r\nguide_upper;Верхняя;м;1 234,5\r\n"
                   "minimum_set;;руб.;12 000\r\n")
            << "Верхняя:123450 waste 0 minimum 1200000";
        // Commas separate the fields here, so the name and the price need quotes to keep theirs.
        // The literal is split after \xA0 because a hex escape would otherwise take in the digits
        // 234 that follow.
        QTest::newRow("a quoted price with a decimal comma and a no-break space")
            << QByteArray(
                   "code,name,price\nguide_upper,\"Верхняя, 6 м\",\"1\xC2\xA0"
                   "234,00\"\n")
            << "Верхняя, 6 м:123400 waste 0 minimum 0";
        // There is no BOM, and the Cyrillic bytes are not valid UTF-8, so the encoding has to be
        // told from the content alone.
        QTest::newRow("Windows-1251") << Windows1251("Код;Наименование;Ед.;Цена\nguide_upper;Направляющая;м;99,9\n")
                                      << "Направляющая:9990 waste 0 minimum 0";
        // The row holding just a comma has two empty fields and counts as blank. With no name
        // column the code serves as the name.
        QTest::newRow("comments, blank rows, columns in another order, a name left out")
            << QByteArray("price,code\n# prices are examples\n\n,\n300,guide_upper\n2.5,waste_percent\n")
            << "guide_upper:30000 waste 250 minimum 0";

        QTest::newRow("a code given twice") << QByteArray("code,price\nguide_upper,1\nseal,2\nguide_upper,3\n")
                                            << "prices.csv:4: the code 'guide_upper' is given twice, first on line 2";
        QTest::newRow("an unknown code") << QByteArray("code,price\n\nguide_middle,1\n")
                                         << "prices.csv:3: unknown code 'guide_middle'";
        QTest::newRow("a price that is not a number")
            << QByteArray("code,price\nseal,12 $\n") << "prices.csv:2: the value '12 $' of 'seal' is not a number";
        // After a space a group must have three digits. Joining "1 23,00" into 123,00 would hide a
        // typing error in a price.
        QTest::newRow("thousands grouped wrongly") << QByteArray("code;price\nseal;1 23,00\n")
                                                   << "prices.csv:2: the value '1 23,00' of 'seal' is not a number";
        // The row stops after the code, and the missing field is read as empty. An empty price is
        // refused and not taken as zero, which would quote the item for nothing.
        QTest::newRow("an empty price") << QByteArray("code,price\nseal\n")
                                        << "prices.csv:2: the value '' of 'seal' is not a number";
        QTest::newRow("a negative price")
            << QByteArray("code;price\nseal;-0,50\n") << "prices.csv:2: the value of 'seal' is negative";
        // Percentages are kept in whole hundredths, and 2,125 would be 212,5 of them, so it is
        // refused and not rounded.
        QTest::newRow("three decimals") << QByteArray("code;price\r\nwaste_percent;2,125\r\n")
                                        << "prices.csv:2: the value of 'waste_percent' has more than two decimals";
        // 100.01 is 10001 hundredths of a percent, the smallest excess that two decimals can
        // write.
        QTest::newRow("a discount over 100 %")
            << QByteArray("code,price\ndiscount_percent,100.01\n") << "prices.csv:2: a discount over 100 %";
        // An open quote swallows the rest of the file, so the message names the line where it was
        // opened, not the one where the file ended.
        QTest::newRow("a quote left open")
            << QByteArray("code,price\nseal,\"1\n")
            << "prices.csv:2: the quote opened on line 2 is not closed before the file ends: line 2 was not read";
        QTest::newRow("no price column") << QByteArray("\ncode,name,unit\nseal,Уплотнитель,м\n")
                                         << "prices.csv:2: the header row needs the columns code and price";
        // With no row to point at, the message has the file's name but no line.
        QTest::newRow("no header row") << QByteArray("\r\n\n") << "prices.csv: the price list is empty";
    }

    void reading() {
        // QFETCH finds a column by the variable's name and type, so both must agree with
        // addColumn() in the data slot.
        QFETCH(QByteArray, file);
        QFETCH(QString, read);
        QCOMPARE(Read(file), read);
    }

    // A row with a colour prices its code for that colour, the row without one for every other; a
    // material is priced by its code as an item is.
    void pricing_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("materials");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("priced");

        // One code has a row without a colour and two with one. The three prices and names differ,
        // so the result tells which row was chosen.
        const QByteArray coloured =
            "code,name,price,colour\nvertical_H,Н,600,\nvertical_H,Н золото,700,Золото\n"
            "vertical_H,Н шампань,710,шампань\n";
        QTest::newRow("the colour's row, its case and spaces aside") << coloured << QStringList() << "vertical_H"
                                                                     << " золото "
                                                                     << "Н золото:70000";
        QTest::newRow("another colour takes the row without one") << coloured << QStringList() << "vertical_H"
                                                                  << "серебро"
                                                                  << "Н:60000";
        QTest::newRow("no colour takes the row without one") << coloured << QStringList() << "vertical_H"
                                                             << ""
                                                             << "Н:60000";
        // The list has no row at all for this code. The message names the colour, as a row for it
        // or one without a colour would have served.
        QTest::newRow("an item without a colour of its own") << coloured << QStringList() << "guide_upper"
                                                             << "золото"
                                                             << "prices.csv: no price for 'guide_upper' in the colour "
                                                                "'золото' or without a colour, which the order needs";
        // The fallback works one way: a colour may take the colourless row, but an order without a
        // colour does not take the white one.
        QTest::newRow("only rows of colours, and an order without one")
            << QByteArray("код;цена;цвет\nseal;10;белый\n") << QStringList() << "seal"
            << ""
            << "prices.csv: no price for 'seal', which the order needs";
        // Had "ё" and "е" been kept apart, the order would have fallen back to the colourless row
        // and given 900 in place of 1000.
        QTest::newRow("Russian header, «ё» as «е»")
            << QByteArray("Код;Цена;Цвет\nseal;10;Чёрный\nseal;9;\n") << QStringList() << "seal"
            << "черный"
            << "seal:1000";

        const QByteArray materials = "code,name,price,colour\nmirror_silver,,2900,\nmirror_silver,,3100,бронза\n";
        QTest::newRow("a material of the catalogue") << materials << QStringList{"mirror_silver"} << "mirror_silver"
                                                     << ""
                                                     << "mirror_silver:290000";
        QTest::newRow("a material in a colour") << materials << QStringList{"mirror_silver"} << "mirror_silver"
                                                << "Бронза"
                                                << "mirror_silver:310000";
        // Reading does not demand a price for every material of the catalogue. The gap is reported
        // when an order asks for that material, so a list may be incomplete.
        QTest::newRow("a material without its price")
            << materials << QStringList{"mirror_silver", "glass_matt"} << "glass_matt"
            << ""
            << "prices.csv: no price for 'glass_matt', which the order needs";
        QTest::newRow("a material the catalogue lacks") << materials << QStringList() << "mirror_silver"
                                                        << ""
                                                        << "prices.csv:2: unknown code 'mirror_silver'";
        // Reading fails before "fill_4" is looked up; the code asked for just fills the column.
        QTest::newRow("a thickness alone is no code") << QByteArray("code,price\n4,2900\n") << QStringList() << "fill_4"
                                                      << ""
                                                      << "prices.csv:2: unknown code '4'";

        QTest::newRow("a code twice for one colour")
            << QByteArray("code,price,colour\nseal,1,золото\nseal,2,\nseal,3,ЗОЛОТО\n") << QStringList() << "seal"
            << ""
            << "prices.csv:4: the code 'seal' is given twice for the colour 'ЗОЛОТО', first on line 2";
        QTest::newRow("a code twice without a colour, the colour column there")
            << QByteArray("code,price,colour\nseal,1,\nseal,2,золото\nseal,3,\n") << QStringList() << "seal"
            << ""
            << "prices.csv:4: the code 'seal' is given twice, first on line 2";
        // The order asks for "seal", which this list does not price, yet the expected error is the
        // setting's: the row is refused during reading.
        QTest::newRow("a setting in a colour")
            << QByteArray("code,price,colour\nwaste_percent,5,золото\n") << QStringList() << "seal"
            << ""
            << "prices.csv:2: the setting 'waste_percent' is the same for every colour; its colour should be left "
               "empty";
        // The clash is between the catalogue and the price list's codes, not in a row, so the
        // message carries no line number.
        QTest::newRow("a material of an item's code")
            << QByteArray("code,price\nseal,1\n") << QStringList{"seal"} << "seal"
            << ""
            << "prices.csv: the material 'seal' of the materials catalogue has the code of an item of the price list; "
               "give the material another code";
        // The file does not mention "minimum_set", so the clash is found from the catalogue alone,
        // whether or not the list uses the code.
        QTest::newRow("a material of a setting's code")
            << QByteArray("code,price\nseal,1\n") << QStringList{"minimum_set"} << "seal"
            << ""
            << "prices.csv: the material 'minimum_set' of the materials catalogue has the code of an item of the "
               "price list; give the material another code";
    }

    void pricing() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, materials);
        QFETCH(QString, code);
        QFETCH(QString, colour);
        QFETCH(QString, priced);
        QCOMPARE(Priced(file, materials, code, colour), priced);
    }

    // The example list prices every material of the example catalogue, and the gold profile apart.
    void theExamplePricesTheExampleMaterials() {
        // Both paths are macros that the build must define. The list has to be read with this same
        // catalogue, or its material rows would be unknown codes.
        const MaterialCatalogue catalogue = ReadMaterialsCatalogueFile(EXAMPLE_MATERIALS);
        const WorkshopPrices prices = ReadWorkshopPricesFile(EXAMPLE_PRICES, catalogue);
        // Guards the loop below: with nothing beyond the default materials it would pass without
        // testing a material the catalogue adds.
        QVERIFY(catalogue.materials().size() > DefaultMaterials().size());
        for (const Material& material : catalogue.materials())
            QVERIFY2(prices.item(material.code, "").price > 0, material.code.c_str());
        // Gold must have a row of its own and be dearer; silver, on the next line, must have none
        // and cost what the colourless row says.
        QVERIFY(prices.item("vertical_H", "Золото").price > prices.item("vertical_H", "").price);
        QCOMPARE(prices.item("vertical_H", "серебро").price, prices.item("vertical_H", "").price);
    }

    // A spreadsheet saves currency and percent cells with their mark: a price may end in a
    // currency's, a percentage in %, and nothing else.
    void spreadsheetMarks_data() {
        QTest::addColumn<QByteArray>("guide");
        QTest::addColumn<QByteArray>("waste");
        QTest::addColumn<QString>("read");

        // Being a QByteArray, it lets + join the literals around it, and it keeps the hex escape
        // apart from the digits that follow.
        const QByteArray nbsp = "\xC2\xA0";
        QTest::newRow("р. and %") << QByteArray("450,00 р.") << QByteArray("7%") << "guide:45000 waste 700 minimum 0";
        QTest::newRow("руб. and a decimal percent")
            << QByteArray("450,00 руб.") << QByteArray("7,5%") << "guide:45000 waste 750 minimum 0";
        QTest::newRow("₽ after thousands, % after a space")
            << QByteArray("1 200 ₽") << QByteArray("7,5 %") << "guide:120000 waste 750 minimum 0";
        QTest::newRow("no-break spaces, as a spreadsheet writes them") << "1" + nbsp + "200,00" + nbsp + "₽"
                                                                       << "5" + nbsp + "%"
                                                                       << "guide:120000 waste 500 minimum 0";
        // The space before a mark is optional, and a space left after a bare number is ignored.
        QTest::newRow("the mark against the number")
            << QByteArray("450р.") << QByteArray("5 ") << "guide:45000 waste 500 minimum 0";

        const QString notANumber = "prices.csv:%1: the value '%2' of '%3' is not a number";
        QTest::newRow("% after a price") << QByteArray("450 %") << QByteArray("5")
                                         << notANumber.arg(2).arg("450 %", "guide_upper");
        QTest::newRow("a currency after a percentage")
            << QByteArray("450") << QByteArray("5 р.") << notANumber.arg(3).arg("5 р.", "waste_percent");
        QTest::newRow("the mark before the number")
            << QByteArray("₽ 450") << QByteArray("5") << notANumber.arg(2).arg("₽ 450", "guide_upper");
        QTest::newRow("two marks") << QByteArray("450 р. р.") << QByteArray("5")
                                   << notANumber.arg(2).arg("450 р. р.", "guide_upper");
        // The dot belongs to the mark: "руб." is accepted above and "руб" is not.
        QTest::newRow("another currency")
            << QByteArray("450 руб") << QByteArray("5") << notANumber.arg(2).arg("450 руб", "guide_upper");
        QTest::newRow("a mark alone") << QByteArray("р.") << QByteArray("5")
                                      << notANumber.arg(2).arg("р.", "guide_upper");
        // The refusal is for the sign and not for the form, so the mark must be taken off before
        // the number is judged.
        QTest::newRow("a negative price with its mark")
            << QByteArray("-450 р.") << QByteArray("5") << "prices.csv:2: the value of 'guide_upper' is negative";
    }

    void spreadsheetMarks() {
        QFETCH(QByteArray, guide);
        QFETCH(QByteArray, waste);
        QFETCH(QString, read);
        // Semicolons separate the fields, so the decimal commas of the table need no quotes. The
        // order of the two rows fixes the line numbers in the expected errors.
        QCOMPARE(Read("code;name;price\nguide_upper;guide;" + guide + "\nwaste_percent;;" + waste + "\n"), read);
    }
};

// The tests need no application object or event loop. The .moc include after it is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_APPLESS_MAIN(TestPriceList)
#include "tst_price_list.moc"
