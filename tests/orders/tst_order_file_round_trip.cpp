// An order file written by OrderFileWriter reads back through OrderFileReader with every field
// as it was written: CSV and JSON Lines, in UTF-8 and in Windows-1251.

#include "calc/PriceList.h"
#include "orders/OrderFile.h"
#include "orders/OrderFileWriter.h"
#include "platform/Cp1251.h"

#include <QtTest>

#include <sstream>
#include <vector>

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

std::string Text(const std::optional<std::string>& text) {
    return text.value_or(std::string());
}

void CompareOrder(const OrderRecord& record, const OrderFileEntry& entry) {
    const auto field = [&entry](OrderField name) { return Text(entry.order[std::size_t(name)]); };
    QVERIFY2(record.order, record.error.c_str());
    QCOMPARE(record.id, field(OrderField::Id));
    QVERIFY(record.idGiven);
    const TOrderParams& order = record.order->params;
    QCOMPARE(order.ProfileText, std::string(field(OrderField::Profile) == "С" ? kProfileS : kProfileH));
    QCOMPARE(order.UseShlegel, field(OrderField::Schlegel) == "1");
    QCOMPARE(order.WidthText, field(OrderField::Width));
    QCOMPARE(std::to_string(order.OpeningWidth), field(OrderField::Width));
    QCOMPARE(order.HeightText, field(OrderField::Height));
    QCOMPARE(std::to_string(order.OpeningHeight), field(OrderField::Height));
    QCOMPARE(std::to_string(order.DoorsAmount), field(OrderField::Doors));
    QCOMPARE(std::to_string(order.MiddleFrames), field(OrderField::MiddleFrames));
    QCOMPARE(std::to_string(order.FillWidth), field(OrderField::Fill));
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
        QTest::newRow("CSV, UTF-8") << OrderFileFormat::Csv << InputEncoding::Utf8;
        QTest::newRow("CSV, Windows-1251") << OrderFileFormat::Csv << InputEncoding::Windows1251;
        QTest::newRow("JSON Lines, UTF-8") << OrderFileFormat::JsonLines << InputEncoding::Utf8;
        QTest::newRow("JSON Lines, Windows-1251") << OrderFileFormat::JsonLines << InputEncoding::Windows1251;
    }

    void everyFieldReadsBackAsWritten() {
        QFETCH(OrderFileFormat, format);
        QFETCH(InputEncoding, encoding);
        const std::vector<OrderFileEntry> entries = {kFullEntry, kBareEntry};
        std::string utf8 = OrderFileHeader(format);
        for (const OrderFileEntry& entry : entries) utf8 += OrderFileLine(entry, format);
        const std::optional<std::string> bytes =
            encoding == InputEncoding::Utf8 ? std::optional(utf8) : cp1251::FromUtf8(utf8);
        QVERIFY(bytes);

        std::istringstream in(*bytes);
        std::vector<std::string> notices;
        OrderFileReader reader(in, format, encoding,
                               [&notices](std::int64_t, const std::string& message) { notices.push_back(message); });
        for (const OrderFileEntry& entry : entries) {
            OrderRecord record;
            QVERIFY(reader.Next(record));
            CompareOrder(record, entry);
            if (QTest::currentTestFailed()) return;
        }
        OrderRecord rest;
        QVERIFY(!reader.Next(rest));
        QVERIFY2(notices.empty(), notices.empty() ? "" : notices.front().c_str());
    }
};

QTEST_GUILESS_MAIN(OrderFileRoundTripTest)
#include "tst_order_file_round_trip.moc"
