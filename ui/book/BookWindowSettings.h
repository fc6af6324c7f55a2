#pragma once
// What the order book's window keeps between runs: its size, its columns and which book it uses.
// The book is a connection string or service name and never holds a password: libpq's password
// and service files keep those.

#include <QByteArray>
#include <QString>

struct BookWindowSettings {
    QByteArray geometry;
    QByteArray columns;  // empty until the user sizes a column: until then they fit their contents
    QString database;    // empty: KORVENA_DATABASE, else the user's own SQLite book
};

BookWindowSettings LoadBookWindowSettings();
void SaveBookWindowSettings(const BookWindowSettings& settings);

// A database value that gives a password, which the settings must not keep.
bool GivesPassword(const QString& database);
