#include "BookEngines.h"

#include "PrivatePostgres.h"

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

PrivatePostgres& Postgres() {
    if (!cluster) cluster = std::make_unique<PrivatePostgres>();
    return *cluster;
}

QString BookFolder() {
    if (!folder) folder = std::make_unique<QTemporaryDir>();
    return folder->path();
}

QString NewBook(const QString& engine) {
    if (engine == u"postgresql") return Postgres().newDatabase();
    return BookFolder() + QStringLiteral("/book%1.sqlite").arg(++books);
}

void RemoveBooks() {
    cluster.reset();
    folder.reset();
}
