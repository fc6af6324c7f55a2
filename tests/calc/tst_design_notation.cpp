// The text of a design's doors: read as the user writes it, written so that it reads back the same,
// and refused with a message that says where it is wrong.

#include "calc/DesignError.h"
#include "calc/DesignNotation.h"

#include <QtTest>

namespace {

// The tests expect fill_4, fill_8 and fill_10 to be in a new catalogue already. The mirror put
// here comes after them, and the messages that list the catalogue rely on that order.
MaterialCatalogue TestCatalogue() {
    MaterialCatalogue catalogue;
    catalogue.Put({"mirror_silver", "Зеркало серебро", 4, MaterialKind::Mirror, {{3210, 2250}}, 0, 0, true, {}});
    return catalogue;
}

}  // namespace

class TestDesignNotation : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the slot of the same name without "_data" once for each row here, and QFETCH
    // finds the columns by these names.
    void textsReadAndWriteBack_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::newRow("the issue's example") << "mirror_silver | fill_10/mirror_silver:1200/fill_10"
                                             << "mirror_silver | fill_10/mirror_silver:1200/fill_10";
        // A bare thickness is short for a default material, so "8" is written back as "fill_8";
        // the written form puts spaces around the bar only.
        QTest::newRow("thicknesses alone, no spaces") << "4|8/10"
                                                      << "fill_4 | fill_8/fill_10";
        QTest::newRow("spaces and tabs around every separator") << " \t4 /  mirror_silver : 700\t|\t10 : 1 "
                                                                << "fill_4/mirror_silver:700 | fill_10:1";
        // The largest design the notation takes: five doors, each of five sections.
        QTest::newRow("five doors of five sections")
            << "4/4/4/4/4|4/4/4/4/4|4/4/4/4/4|4/4/4/4/4|4/4/4/4/4"
            << "fill_4/fill_4/fill_4/fill_4/fill_4 | fill_4/fill_4/fill_4/fill_4/fill_4 | "
               "fill_4/fill_4/fill_4/fill_4/fill_4 | fill_4/fill_4/fill_4/fill_4/fill_4 | "
               "fill_4/fill_4/fill_4/fill_4/fill_4";
    }

    // The text need not come back as it was typed, only in its one written form, and reading that
    // form must give the same doors.
    void textsReadAndWriteBack() {
        QFETCH(QString, text);
        QFETCH(QString, written);
        const MaterialCatalogue catalogue = TestCatalogue();
        const std::vector<DesignDoor> doors = ParseDesignDoors(text.toStdString(), catalogue);
        const std::string again = DesignDoorsText(doors);
        QCOMPARE(QString::fromStdString(again), written);
        // Comparing the doors too catches a loss that the text alone would not show.
        QCOMPARE(ParseDesignDoors(again, catalogue), doors);
    }

    // A section without a height holds nullopt, not 0, which is how the calculation knows that it
    // shares the space left over.
    void aHeightIsKeptAndSharedSectionsHaveNone() {
        const std::vector<DesignDoor> doors = ParseDesignDoors("4:1200/10 | 8", TestCatalogue());
        QCOMPARE(doors.size(), std::size_t(2));
        // The parentheses keep the comma inside the braces from splitting the macro's arguments.
        QCOMPARE(doors[0].sections[0], (DesignSection{"fill_4", 1200}));
        QCOMPARE(doors[0].sections[1], (DesignSection{"fill_10", std::nullopt}));
        QCOMPARE(doors[1].sections, (std::vector<DesignSection>{{"fill_8", std::nullopt}}));
    }

    // The messages are compared whole, so a change of wording, of the catalogue's order or of the
    // numbering from 1 has to be made here as well.
    void badTextsAreRefused_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "  "
                               << "дизайн дверей пуст";
        QTest::newRow("one door") << "4"
                                  << "дверей в дизайне 1, а можно 2, 3, 4 или 5";
        QTest::newRow("six doors") << "4|4|4|4|4|4"
                                   << "дверей в дизайне 6, а можно 2, 3, 4 или 5";
        // A blank door between two bars keeps its number: it is refused as door 2, not dropped to
        // leave a design of two doors.
        QTest::newRow("a door left empty") << "4 |  | 4"
                                           << "дверь 2: нет секций, нужен хотя бы материал";
        QTest::newRow("six sections") << "4 | 4/4/4/4/4/4"
                                      << "дверь 2: секций 6, а можно от 1 до 5";
        // Empty sections are counted too, so the gap between the slashes is section 2.
        QTest::newRow("an empty section") << "4//4 | 4"
                                          << "дверь 1, секция 2: секция пуста, нужен материал";
        QTest::newRow("a height without material") << "4 | :500"
                                                   << "дверь 2, секция 1: перед высотой нет материала";
        QTest::newRow("an unknown material") << "4 | 4/mirror_gold:500"
                                             << "дверь 2, секция 2: неизвестный материал «mirror_gold»; в каталоге "
                                                "есть fill_4, fill_8, fill_10, mirror_silver";
        QTest::newRow("a thickness of no material")
            << "6 | 4"
            << "дверь 1, секция 1: неизвестный материал «6»; в каталоге есть fill_4, fill_8, fill_10, mirror_silver";
        QTest::newRow("a height of letters")
            << "4:12a | 4"
            << "дверь 1, секция 1: высота «12a» — не целое число миллиметров от 1 до 99999";
        QTest::newRow("an empty height") << "4 | 4:"
                                         << "дверь 2, секция 1: высота «» — не целое число миллиметров от 1 до 99999";
        QTest::newRow("a zero height") << "4 | 4:0/4"
                                       << "дверь 2, секция 1: высота «0» — не целое число миллиметров от 1 до 99999";
        QTest::newRow("a negative height")
            << "4 | 4/4:-5"
            << "дверь 2, секция 2: высота «-5» — не целое число миллиметров от 1 до 99999";
        // 100000 is the first height past the upper limit, as 0 is the first below the lower one.
        QTest::newRow("a height too large")
            << "4 | 4:100000"
            << "дверь 2, секция 1: высота «100000» — не целое число миллиметров от 1 до 99999";
        // The height is all that follows the first colon, so the message quotes "500:600" and not
        // "600".
        QTest::newRow("two heights")
            << "4:500:600 | 4"
            << "дверь 1, секция 1: высота «500:600» — не целое число миллиметров от 1 до 99999";
    }

    void badTextsAreRefused() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        try {
            ParseDesignDoors(text.toStdString(), TestCatalogue());
            // QFAIL ends the slot here, so a text that is wrongly accepted cannot pass by never
            // reaching the handler.
            QFAIL("the text was taken");
        } catch (const DesignError& error) {
            QCOMPARE(QString::fromStdString(error.russian()), message);
        }
    }
};

QTEST_APPLESS_MAIN(TestDesignNotation)
#include "tst_design_notation.moc"
