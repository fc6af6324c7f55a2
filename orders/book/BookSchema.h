#pragma once
// The book's tables, created and upgraded by numbered migrations.

#include "orders/book/BookLocation.h"

#include <QStringList>

// The schema this version of the program makes and reads.
inline constexpr int kBookSchemaVersion = 4;

// The statements that take a book from schema version `version` - 1 to `version`.
QStringList MigrationStatements(int version, BookEngine engine);
