#pragma once
// Small file chores of the tests: writing a fixture, reading a file back, listing what a folder holds.

#include <QByteArray>
#include <QString>
#include <QStringList>

class QTemporaryDir;

// Writes the bytes or ends the test run: a fixture that cannot be written tests nothing.
void WriteFile(const QString& path, const QByteArray& bytes);

// The same, to the file `name` in `folder`; returns its path.
QString WriteFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes);

// The file's bytes, or "(unreadable)" when it cannot be opened.
QByteArray Contents(const QString& path);

// Every entry of the folder, hidden ones included.
QStringList Entries(const QString& folder);
