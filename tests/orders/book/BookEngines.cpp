/*
 * Gives the order book tests a new book on either engine: a numbered file in a temporary folder,
 * or a new database on one PostgreSQL cluster. The cluster and the folder are shared by the whole
 * run, each made on first use and kept until RemoveBooks drops both. The text NewBook returns is
 * also what WithOwnConnection parses to reach the same book over a second connection.
 */
#include "BookEngines.h"

#include "PrivatePostgres.h"
#include "TestFiles.h"
#include "orders/book/BookLocation.h"

#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

std::unique_ptr<PrivatePostgres> cluster;
std::unique_ptr<QTemporaryDir> folder;
int books = 0;

}  // namespace

void AddEngineColumn() {
    QTest::addColumn<QString>("engine");
}

void NewEngineRow(const QString& engine, const char* row) {
    QTest::addRow("%s: %s", qPrintable(engine), row) << engine;
}

void WithOwnConnection(const QString& database, const std::function<void(QSqlDatabase&)>& use) {
    const BookLocation location = BookLocationFrom(database);
    {
        // Lives in an inner block because removeDatabase must run after the last QSqlDatabase of
        // the connection is gone; otherwise Qt warns that it is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(
            location.engine == BookEngine::Sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"),
            QStringLiteral("own"));
        if (location.engine == BookEngine::Sqlite) db.setDatabaseName(location.sqlitePath);
        else db.setConnectOptions(location.postgresOptions);
        QVERIFY(db.open());
        use(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("own"));
}

PrivatePostgres& Postgres() {
    if (!cluster) cluster = std::make_unique<PrivatePostgres>();
    return *cluster;
}

QString BookFolder() {
    if (!folder) folder = std::make_unique<QTemporaryDir>();
    return folder->path();
}

QString NewBook(const QString& engine) {
    // Any other engine name gets a SQLite path. The counter outlives RemoveBooks, so no path
    // repeats a number.
    if (engine == u"postgresql") return Postgres().newDatabase();
    return BookFolder() + QStringLiteral("/book%1.sqlite").arg(++books);
}

void RemoveBooks() {
    cluster.reset();
    folder.reset();
}

QString WritePrices(const QString& name, int factor) {
    const QString path = BookFolder() + "/" + name;
    QByteArray rows = "code,name,unit,price\n";
    const std::pair<const char*, int> prices[] = {{"guide_upper,Направляющая верхняя,м,", 300},
                                                  {"guide_lower,Направляющая нижняя,м,", 300},
                                                  {"vertical_H,Профиль Н,м,", 500},
                                                  {"frame_upper,Рамка верхняя,м,", 200},
                                                  {"frame_lower,Рамка нижняя,м,", 200},
                                                  {"fill_4,Стекло,м²,", 1000},
                                                  {"wheel_set,Ролики,шт.,", 750},
                                                  {"seal,Уплотнитель,м,", 3},
                                                  {"work_door,Сборка,шт.,", 1500}};
    // Each row ends in a comma, so the price completes it: with factor 2 the first ends in 600.
    for (const auto& [row, price] : prices) rows += row + QByteArray::number(price * factor) + "\n";
    WriteFile(path, rows);
    return path;
}
