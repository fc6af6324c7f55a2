#pragma once
// A PostgreSQL connection text that libpq cannot parse, told without any part that may hold a
// password: libpq's own messages quote the word, or the whole URI, they stumble on.

#include <QString>

struct UnreadableConnection {
    QString english;
    QString russian;
};

// The text with "***" for every part that may hold a password: the value of password (in the
// key=value form or a URI's query) and of any option libpq does not know, a URI's password, a
// value whose quote is never closed, and a word without "=", which may be the rest of a password
// that holds a space.
QString MaskedConnectionText(const QString& connection);

// What is wrong with a text libpq cannot parse and where, in words that quote only its masked form.
UnreadableConnection WhyConnectionIsUnreadable(const QString& connection);
