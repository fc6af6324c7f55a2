#pragma once
// Where an order book lives: a SQLite file on this computer, or a PostgreSQL database shared by
// several desks.

#include <QString>

enum class BookEngine { Sqlite, Postgres };

struct BookLocation {
    BookEngine engine = BookEngine::Sqlite;
    QString sqlitePath;       // the SQLite file
    QString postgresOptions;  // libpq "key='value' ..." options, password included when the user gave one
    QString shownConnection;  // the connection as messages show it: never with its password
};

// The book a --database value names. A value with '=' or a postgres:// or postgresql:// URI is a
// libpq connection string; a bare word (letters, digits, '_', '-', '.' without a file extension)
// is a libpq service name; anything else is a SQLite file. Throws BookError for a connection
// string libpq cannot parse, saying what is wrong without any part that may hold a password.
BookLocation BookLocationFrom(const QString& database);

// The --database value when given, else KORVENA_DATABASE when set, else the SQLite book in the
// user's data folder ($XDG_DATA_HOME/korvena/orders.sqlite).
BookLocation ChosenBookLocation(const QString& databaseOption = {});

// The user's own SQLite book. Throws BookUnavailableError when the user has no home folder.
QString DefaultSqliteBookPath();
