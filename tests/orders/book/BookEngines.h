#pragma once
// The two engines every book test runs on, as rows of its table, a new empty book on each, a
// connection of a test's own to one, and a price list beside the books.

#include <QString>

#include <functional>

class PrivatePostgres;
class QSqlDatabase;

// Adds the column "engine" and one row per engine, each row's name prefixed to `row`.
void AddEngineColumn();
void NewEngineRow(const QString& engine, const char* row);

// A --database value for a new, empty book on "sqlite" or "postgresql". SQLite books lie in a
// temporary folder of the test run.
QString NewBook(const QString& engine);

// Runs `use` on a connection of its own to the book's database, as another program would.
void WithOwnConnection(const QString& database, const std::function<void(QSqlDatabase&)>& use);

// The cluster of the test run, started on first use.
PrivatePostgres& Postgres();

// Stops the cluster and removes the books; call at the end of the test run.
void RemoveBooks();

// The folder the SQLite books lie in.
QString BookFolder();

// A price list beside the books that prices every part of the usual order, each price times
// `factor`; returns its path.
QString WritePrices(const QString& name, int factor);
