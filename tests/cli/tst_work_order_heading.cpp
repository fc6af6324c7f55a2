// A work order's dates as the book's export and list write them: the day of the date, in the workshop's time zone
// for a time given in UTC.
#include "cli/common/WorkOrderHeading.h"

#include <QtTest>

#include <ctime>

class TestWorkOrderHeading : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        qputenv("TZ", "Europe/Moscow");
        tzset();
    }

    void dayOfADate_data() {
        QTest::addColumn<QString>("iso");
        QTest::addColumn<QString>("day");
        QTest::newRow("a date") << "2026-12-20"
                                << "20.12.2026";
        QTest::newRow("a time with its offset") << "2026-12-03T23:15:00-05:00"
                                                << "03.12.2026";
        QTest::newRow("UTC before midnight here") << "2027-01-02T20:59:59Z"
                                                  << "02.01.2027";
        QTest::newRow("UTC after midnight here") << "2027-01-02T21:00:00Z"
                                                 << "03.01.2027";
        QTest::newRow("not a date") << "в пятницу"
                                    << "в пятницу";
        QTest::newRow("a date cut short") << "2026-12"
                                          << "2026-12";
    }
    void dayOfADate() {
        QFETCH(QString, iso);
        QFETCH(QString, day);
        QCOMPARE(QString::fromStdString(DayOf(iso.toStdString())), day);
    }
};

QTEST_GUILESS_MAIN(TestWorkOrderHeading)
#include "tst_work_order_heading.moc"
