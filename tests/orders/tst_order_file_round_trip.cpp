// An order file written by OrderFileWriter reads back through OrderFileReader with every field
// as it was written: CSV and JSON Lines, in UTF-8 and in Windows-1251.

#include "calc/DesignNotation.h"
#include "calc/PriceList.h"
#include "orders/OrderFile.h"
#include "orders/OrderFileWriter.h"
#include "platform/Cp1251.h"

#include <QtTest>

#include <sstream>
#include <vector>

// Writes orders to text with the order file writer, reads the text back and compares the records
// field by field, for both formats and both encodings. A second test feeds handwritten rows to the
// reader and checks the door design, or the error, that each one gives. Both enums are declared as
// metatypes because they travel through Qt Test data columns. CompareOrder holds the field rules,
// and its caller has to check whether it failed.
Q_DECLARE_METATYPE(OrderFileFormat)
Q_DECLARE_METATYPE(InputEncoding)

namespace {

// Texts that a careless writer would break: separators, quotes, line ends, a tab, a formula's
// first character, a phone number that is no formula, Cyrillic, a total.
const OrderFileEntry kFullEntry = {
    // id, profile, schlegel, width, height, doors, middle frames, fill
    {"=2612-0001", "С", "1", "2000", "2400", "3", "2", "10"},
    // customer, phone, address, note, status, total, created, changed
    {"Иванов, Пётр \"младший\"", "+7 (912) 345-67-89", "ул. Ленина, 5;\r\nкв. 2", "-позвонить\tзаранее", "В работе",
     "2008155", "2026-12-03T10:15:00+03:00", "2026-12-04T18:00:05+03:00"},
};

// The least an order has: no schlegel, no middle frames, no customer and no total.
const OrderFileEntry kBareEntry = {
    {"7", "Н", "0", "1200", "2500", "2", "0", "4"},
    {"", "", "", "", "", "", "", ""},
};

// A colour and a design of doors unlike, beside an order of neither in the same file.
const OrderFileEntry kDesignEntry = {
    {"D-1", "Н", "0", "1800", "2400", "", "", "", "шампань", "4 | 10/4:1200/10 | fill_8:500/8"},
    {"", "", "", "", "", "", "", ""},
};

// An absent field and an empty one compare as equal.
std::string Text(const std::optional<std::string>& text) {
    return text.value_or(std::string());
}

// The QVERIFY and QCOMPARE macros return only from this helper when they fail, so the calling test
// goes on unless it checks for the failure.
void CompareOrder(const OrderRecord& record, const OrderFileEntry& entry) {
    // The enumerator is used as an index, so the initialisers of the entries above must list their
    // fields in the order of OrderField.
    const auto field = [&entry](OrderField name) { return Text(entry.order[std::size_t(name)]); };
    // A refused row has no order but carries an error. This check must precede the dereferences
    // below, and it prints the reader's reason.
    QVERIFY2(record.order, record.error.c_str());
    QCOMPARE(record.id, field(OrderField::Id));
    QVERIFY(record.idGiven);
    const TOrderParams& order = record.order->params;
    // The file holds a one-letter profile while the parameters hold a longer constant, so the
    // letter is mapped before comparing.
    QCOMPARE(order.ProfileText, std::string(field(OrderField::Profile) == "С" ? kProfileS : kProfileH));
    QCOMPARE(order.UseShlegel, field(OrderField::Schlegel) == "1");
    // Width and height are kept both as text and as a number, so both forms are checked: "2000" as
    // typed and 2000 turned back into text.
    QCOMPARE(order.WidthText, field(OrderField::Width));
    QCOMPARE(std::to_string(order.OpeningWidth), field(OrderField::Width));
    QCOMPARE(order.HeightText, field(OrderField::Height));
    QCOMPARE(std::to_string(order.OpeningHeight), field(OrderField::Height));
    // The input colour is held in Windows-1251 and the design's colour in UTF-8, so only the first
    // is converted before the comparison.
    QCOMPARE(cp1251::ToUtf8(record.order->inputs.ColourText), field(OrderField::Colour));
    QCOMPARE(record.order->design.colour, field(OrderField::Colour));
    // An order with a design leaves its doors, middle frames and fill fields blank, and a number
    // turned into text never equals an empty string. The parsed doors are compared instead, and
    // the return skips the checks below.
    if (const std::string design = field(OrderField::Design); !design.empty()) {
        QCOMPARE(record.order->design.doors, ParseDesignDoors(design, MaterialCatalogue()));
        return;
    }
    QCOMPARE(std::to_string(order.DoorsAmount), field(OrderField::Doors));
    QCOMPARE(std::to_string(order.MiddleFrames), field(OrderField::MiddleFrames));
    QCOMPARE(std::to_string(order.FillWidth), field(OrderField::Fill));
    // Customer fields are compared by position, with a missing one equal to an empty one.
    for (std::size_t customer = 0; customer < kCustomerFieldCount; ++customer)
        QCOMPARE(Text(record.customer[customer]), Text(entry.customer[customer]));
}

}  // namespace

class OrderFileRoundTripTest : public QObject {
    Q_OBJECT

private slots:
    void everyFieldReadsBackAsWritten_data() {
        QTest::addColumn<OrderFileFormat>("format");
        QTest::addColumn<InputEncoding>("encoding");
        QTest::addColumn<bool>("designs");
        // Two formats, two encodings and files with or without a design give eight rows. The
        // suffix keeps their names distinct.
        for (const bool designs : {false, true}) {
            const char* with = designs ? ", designs" : "";
            QTest::addRow("CSV, UTF-8%s", with) << OrderFileFormat::Csv << InputEncoding::Utf8 << designs;
            QTest::addRow("CSV, Windows-1251%s", with) << OrderFileFormat::Csv << InputEncoding::Windows1251 << designs;
            QTest::addRow("JSON Lines, UTF-8%s", with) << OrderFileFormat::JsonLines << InputEncoding::Utf8 << designs;
            QTest::addRow("JSON Lines, Windows-1251%s", with)
                << OrderFileFormat::JsonLines << InputEncoding::Windows1251 << designs;
        }
    }

    // The design's array form reads as its text does; a row whose columns disagree with its design, or
    // whose design names what the catalogue lacks, is refused alone.
    void designsAreReadOrRefusedRowByRow_data() {
        QTest::addColumn<OrderFileFormat>("format");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("results");
        // The expected text is the normal form: a bare thickness becomes the code of its default
        // material, so 4 | 10/4:1200/10 comes back with fill_4 and fill_10. Only the section that
        // was given a height shows one.
        const QString read = "fill_4 | fill_10/fill_4:1200/fill_10";
        // The first row needs no doors column because its design supplies the two doors. The
        // second has neither, so its door count is missing. The third names oak, which is not
        // among the default materials, and the message locates it by door and section.
        QTest::newRow("CSV without doors or fill columns")
            << OrderFileFormat::Csv
            << QByteArray(
                   "profile;width;height;цвет;заполнение дверей\n"
                   "Н;1800;2400;;4 | 10/4:1200/10\n"
                   "Н;1800;2400;;\n"
                   "Н;1800;2400;;4 | oak\n")
            << QStringList{
                   read, "no doors (двери) given",
                   "design (дизайн): door 2, section 1: unknown material 'oak'; the catalogue has fill_4, fill_8, "
                   "fill_10"};
        // In the first row doors is 2, as in the design, and the blank fields are not held against
        // it. The second says 3 doors against 2. The third has the right number of doors but a
        // fill of 8 against 10 mm material.
        QTest::newRow("CSV whose columns must agree")
            << OrderFileFormat::Csv
            << QByteArray(
                   "profile,width,height,doors,middle_frames,fill,design\n"
                   "Н,1800,2400,2,,,4 | 10/4:1200/10\n"
                   "Н,1800,2400,3,1,,4 | 10/4:1200/10\n"
                   "Н,1800,2400,2,1,8,fill_10/10 | 10/10\n")
            << QStringList{read, "design (дизайн): the design has 2 doors, the doors field 3",
                           "design (дизайн): the design's material fill_10 is 10 mm thick, the fill field 8"};
        // The first two lines must give the same design: one is text without spaces, the other an
        // array where a null height means no height and a material may be "10" or "fill_10". The
        // last two lack sections and a material.
        QTest::newRow("JSON Lines, text and array")
            << OrderFileFormat::JsonLines
            << QByteArray(
                   "{\"profile\":\"Н\",\"width\":1800,\"height\":2400,\"design\":\"4|10/4:1200/10\"}\n"
                   "{\"profile\":\"Н\",\"width\":1800,\"height\":2400,\"design\":[{\"sections\":[{\"material\":"
                   "\"fill_4\"}]},{\"sections\":[{\"material\":\"10\",\"height\":null},{\"material\":\"4\","
                   "\"height\":1200},{\"material\":\"fill_10\"}]}],\"doors\":2}\n"
                   "{\"profile\":\"Н\",\"width\":1800,\"height\":2400,\"design\":[{\"sections\":[]}]}\n"
                   "{\"profile\":\"Н\",\"width\":1800,\"height\":2400,\"design\":[{\"sections\":[{\"height\":"
                   "1}]}]}\n")
            << QStringList{read, read, "design (дизайн): door 1 has no sections",
                           "design (дизайн): door 1, section 1: not an object with a \"material\" text"};
    }

    void designsAreReadOrRefusedRowByRow() {
        QFETCH(OrderFileFormat, format);
        QFETCH(QByteArray, file);
        QFETCH(QStringList, results);
        std::istringstream in(file.toStdString());
        // Notices are dropped here, since only the outcome of each row is compared.
        OrderFileReader reader(in, format, InputEncoding::Utf8, [](std::int64_t, const std::string&) {});
        QStringList got;
        // Next also returns true for a refused row, leaving order empty and error set. Each row
        // therefore adds one result, and the rows after a bad one are still read.
        for (OrderRecord record; reader.Next(record);)
            got << QString::fromStdString(record.order ? DesignDoorsText(record.order->design.doors) : record.error);
        // Comparing whole lists also catches a row that was skipped or read twice.
        QCOMPARE(got, results);
    }

    void everyFieldReadsBackAsWritten() {
        QFETCH(OrderFileFormat, format);
        QFETCH(InputEncoding, encoding);
        QFETCH(bool, designs);
        std::vector<OrderFileEntry> entries = {kFullEntry, kBareEntry};
        if (designs) entries.push_back(kDesignEntry);
        // The choice is made for the whole file: one order with a colour or a design gives the
        // columns to all, so the plain orders are then written with those fields empty.
        const DesignColumns columns = NeedDesignColumns(entries) ? DesignColumns::With : DesignColumns::Without;
        QCOMPARE(columns == DesignColumns::With, designs);
        std::string utf8 = OrderFileHeader(format, columns);
        for (const OrderFileEntry& entry : entries) utf8 += OrderFileLine(entry, format, columns);
        // The plain entries do not contain this word, so finding it means that the writer put out
        // the design field.
        QCOMPARE(utf8.find("design") != std::string::npos, designs);
        // The strict conversion returns an optional, so a character without a place in
        // Windows-1251 fails the test here instead of being replaced and showing up later as a
        // mismatch.
        const std::optional<std::string> bytes =
            encoding == InputEncoding::Utf8 ? std::optional(utf8) : cp1251::FromUtf8(utf8);
        QVERIFY(bytes);

        std::istringstream in(*bytes);
        std::vector<std::string> notices;
        // The callback stores notices in a vector declared before the reader, so the vector
        // outlives it.
        OrderFileReader reader(in, format, encoding,
                               [&notices](std::int64_t, const std::string& message) { notices.push_back(message); });
        for (const OrderFileEntry& entry : entries) {
            // A fresh record for each order keeps a value left from the previous one from hiding a
            // field the reader failed to set.
            OrderRecord record;
            QVERIFY(reader.Next(record));
            CompareOrder(record, entry);
            // Without this check the loop would go on to the next order after a mismatch and bury
            // the first failure under later ones.
            if (QTest::currentTestFailed()) return;
        }
        OrderRecord rest;
        // No record may be left over. The line end inside the first order's address, for example,
        // must not split it in two.
        QVERIFY(!reader.Next(rest));
        // A correctly written file must read without notices. The condition avoids calling front()
        // on an empty vector when the message is built.
        QVERIFY2(notices.empty(), notices.empty() ? "" : notices.front().c_str());
    }
};

// This main creates a QCoreApplication without a GUI, so the test runs where there is no display.
QTEST_GUILESS_MAIN(OrderFileRoundTripTest)
#include "tst_order_file_round_trip.moc"
