/*
 * Compares two ways to the same order: command-line options gathered into TOrderInputs and
 * converted by ReadOrder, and an array of field texts converted by OrderFromFields. Both start
 * from the same five values and a row replaces one of them, so a difference in the outcome comes
 * from that field. The last test covers spaces in sizes, where the two ways are meant to differ.
 */
#include "calc/OrderChoices.h"
#include "calc/OrderInputs.h"
#include "cli/common/OrderOptions.h"
#include "orders/OrderFields.h"
#include "platform/ConvertError.h"

#include <QtTest>

#include <optional>

namespace {

// The fields of an order that every row below starts from; a row changes one of them.
OrderFieldTexts DefaultFields() {
    OrderFieldTexts texts;
    // Must match DefaultOptions() value for value, or the two ways would be compared on different
    // orders. Middle frames are left out of both.
    const std::pair<OrderField, const char*> fields[] = {
        {OrderField::Profile, "Н"}, {OrderField::Width, "1600"}, {OrderField::Height, "2500"},
        {OrderField::Doors, "2"},   {OrderField::Fill, "4"},
    };
    for (const auto& [field, text] : fields) texts[std::size_t(field)] = std::string(text);
    return texts;
}

std::vector<std::string> DefaultOptions() {
    return {"--profile", "Н", "--width", "1600", "--height", "2500", "--doors", "2", "--fill", "4"};
}

// The order the options give, or nullopt when they are refused or do not convert.
std::optional<TOrderParams> OrderOfOptions(const std::vector<std::string>& arguments) {
    TOrderInputs inputs = DefaultOrderInputs();
    try {
        // Options are applied in turn and a later one replaces an earlier one, so a test can
        // append its own option to DefaultOptions() without removing the default.
        ArgumentReader reader(arguments);
        // The reader is passed along with the option's name so that the value after it can be
        // taken; false means that the option is not one of an order's.
        while (!reader.AtEnd())
            if (!ReadOrderOption(reader.NextOption(), reader, inputs)) return std::nullopt;
        return ReadOrder(inputs);
    } catch (const UsageError&) {
        return std::nullopt;
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

}  // namespace

class TestOrderOptions : public QObject {
    Q_OBJECT

private slots:
    // An order's option on the command line and its column in an order file take the same spellings
    // to the same order, and refuse the same ones.
    void optionAndFileAgree_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        // The fields travel through the data table as int, a type Qt Test columns already know,
        // and are cast back to an index in the test.
        const int profile = int(OrderField::Profile), width = int(OrderField::Width);
        const int height = int(OrderField::Height), doors = int(OrderField::Doors);
        const int middle = int(OrderField::MiddleFrames), fill = int(OrderField::Fill);
        // Cyrillic letters and the Latin ones that look like them are mixed on purpose, in both
        // cases, with and without the word before them.
        for (const char* spelling : {"Н", "н", "H", "h", "С", "с", "C", "c", "Профиль Н", "профиль с", " ПРОФИЛЬ С "})
            QTest::newRow(spelling) << "--profile" << profile << QString::fromUtf8(spelling) << true;
        QTest::newRow("no profile named") << "--profile" << profile << "Профиль" << false;
        // The allowance for look-alikes covers the profile's letter only, not the word.
        QTest::newRow("Latin P in the profile's name") << "--profile" << profile << "Пpофиль Н" << false;
        QTest::newRow("width") << "--width" << width << "2400" << true;
        QTest::newRow("width of five characters") << "--width" << width << "12000" << false;
        QTest::newRow("empty width") << "--width" << width << "" << true;
        QTest::newRow("width not a number") << "--width" << width << "24a" << false;
        // The dollar sign is Pascal's mark for hexadecimal: $9C4 = 9·256 + 12·16 + 4 = 2500, the
        // default height.
        QTest::newRow("height, hex as the window takes it") << "--height" << height << "$9C4" << true;
        QTest::newRow("height in Cyrillic") << "--height" << height << "двао" << false;
        QTest::newRow("doors") << "--doors" << doors << "3" << true;
        QTest::newRow("doors with a space") << "--doors" << doors << " 4" << true;
        QTest::newRow("six doors") << "--doors" << doors << "6" << false;
        QTest::newRow("middle frames") << "--middle-frames" << middle << "2" << true;
        QTest::newRow("no middle frames") << "--middle-frames" << middle << "" << true;
        QTest::newRow("fill") << "--fill" << fill << "10" << true;
        QTest::newRow("fill not offered") << "--fill" << fill << "6" << false;
    }
    void optionAndFileAgree() {
        QFETCH(QString, option);
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(bool, accepted);

        std::vector<std::string> arguments = DefaultOptions();
        arguments.push_back(option.toStdString());
        arguments.push_back(text.toStdString());
        const std::optional<TOrderParams> fromOption = OrderOfOptions(arguments);

        OrderFieldTexts texts = DefaultFields();
        texts[std::size_t(field)] = text.toStdString();
        OrderError error;
        const std::optional<TOrderParams> fromFile = OrderFromFields(texts, error);

        // Each way is compared with the expected answer, not with the other, so being wrong in the
        // same manner still fails.
        QCOMPARE(fromOption.has_value(), accepted);
        QCOMPARE(fromFile.has_value(), accepted);
        // Past this point both optionals hold an order and may be dereferenced.
        if (!accepted) return;
        QCOMPARE(fromOption->ProfileText, fromFile->ProfileText);
        QCOMPARE(fromOption->WidthText, fromFile->WidthText);
        QCOMPARE(fromOption->OpeningWidth, fromFile->OpeningWidth);
        QCOMPARE(fromOption->HeightText, fromFile->HeightText);
        QCOMPARE(fromOption->OpeningHeight, fromFile->OpeningHeight);
        QCOMPARE(fromOption->DoorsAmount, fromFile->DoorsAmount);
        QCOMPARE(fromOption->MiddleFrames, fromFile->MiddleFrames);
        QCOMPARE(fromOption->FillWidth, fromFile->FillWidth);
    }

    // A size option is what the user would type in the window's size field, spaces and all; a
    // file's cell has the spaces a spreadsheet pads it with taken off.
    void aSizeOptionKeepsItsSpacesWhereAFileCellIsTrimmed() {
        std::vector<std::string> arguments = DefaultOptions();
        // These come after the default sizes and override them. The trailing space in "250 " is
        // what gets the order refused, as the next steps show.
        arguments.insert(arguments.end(), {"--width", " 120", "--height", "250 "});
        QVERIFY(!OrderOfOptions(arguments));
        // Takes off only the value "250 ", so the --height before it gets the new one.
        arguments.pop_back();
        arguments.push_back("250");
        QCOMPARE(OrderOfOptions(arguments)->WidthText, " 120");

        OrderFieldTexts texts = DefaultFields();
        // Six characters with its spaces and four without; the cell's text must come out as the
        // four.
        texts[std::size_t(OrderField::Width)] = " 2400 ";
        OrderError error;
        QCOMPARE(OrderFromFields(texts, error)->WidthText, "2400");
    }
};

QTEST_GUILESS_MAIN(TestOrderOptions)
#include "tst_order_options.moc"
