#pragma once
// The book's tables, created and upgraded by numbered migrations.

#include "orders/book/BookLocation.h"

#include <QStringList>

// The schema this version of the program makes and reads.
inline constexpr int kBookSchemaVersion = 8;

// Where what a book holds began; a book read at an older schema reads without it.
inline constexpr int kFirstSchemaWithTotal = 2;
inline constexpr int kFirstSchemaWithVersions = 3;
inline constexpr int kFirstSchemaWithAgreedQuote = 4;
inline constexpr int kFirstSchemaWithDesign = 5;
inline constexpr int kFirstSchemaWithPayments = 6;
inline constexpr int kFirstSchemaWithRemnants = 7;
inline constexpr int kFirstSchemaWithSearchIndex = 8;

// The statements that take a book from schema version `version` - 1 to `version`.
QStringList MigrationStatements(int version, BookEngine engine);
