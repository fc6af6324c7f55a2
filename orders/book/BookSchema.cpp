#include "orders/book/BookSchema.h"

namespace {

// Times are milliseconds since 1970 (UTC) in both engines. An order's number is "YYMM-NNNN" when
// the book gave it; `month` and `serial` hold its two parts so the next free number is found
// without reading every number of the month.
const char* const kVersion1[] = {
    "CREATE TABLE orders ("
    " id %ID%,"
    " number TEXT NOT NULL UNIQUE,"
    " month TEXT, serial BIGINT,"
    " created BIGINT NOT NULL, changed BIGINT NOT NULL,"
    " customer TEXT NOT NULL, phone TEXT NOT NULL, address TEXT NOT NULL, note TEXT NOT NULL,"
    " status INTEGER NOT NULL,"
    " profile TEXT NOT NULL, schlegel INTEGER NOT NULL, width_text TEXT NOT NULL, height_text TEXT NOT NULL,"
    " doors TEXT NOT NULL, middle_frames TEXT NOT NULL, fill INTEGER NOT NULL,"
    " version BIGINT NOT NULL, in_bin INTEGER NOT NULL DEFAULT 0,"
    " search_text TEXT NOT NULL)",
    "CREATE INDEX orders_newest ON orders (in_bin, created, number)",
    "CREATE INDEX orders_month ON orders (month, serial)",
    "CREATE TABLE status_changes ("
    " id %ID%,"
    " order_id BIGINT NOT NULL REFERENCES orders (id),"
    " at BIGINT NOT NULL, from_status INTEGER, to_status INTEGER NOT NULL,"
    " os_user TEXT NOT NULL, host TEXT NOT NULL)",
    "CREATE INDEX status_changes_order ON status_changes (order_id, id)",
};

// The total of the order's quote in kopecks, NULL when it had none. Orders entered before keep
// NULL until they are next saved: opening a book never rewrites the user's orders.
const char* const kVersion2[] = {
    "ALTER TABLE orders ADD COLUMN total BIGINT",
};

// Every saved version of an order's inputs and customer fields, with who saved it, so that an
// overwrite can be seen and undone. The orders a book already holds start their history with the
// version they have (by whom is not known); the orders themselves are left as they are.
const char* const kVersion3[] = {
    "CREATE TABLE order_versions ("
    " id %ID%,"
    " order_id BIGINT NOT NULL REFERENCES orders (id),"
    " at BIGINT NOT NULL, os_user TEXT NOT NULL, host TEXT NOT NULL,"
    " customer TEXT NOT NULL, phone TEXT NOT NULL, address TEXT NOT NULL, note TEXT NOT NULL,"
    " profile TEXT NOT NULL, schlegel INTEGER NOT NULL, width_text TEXT NOT NULL, height_text TEXT NOT NULL,"
    " doors TEXT NOT NULL, middle_frames TEXT NOT NULL, fill INTEGER NOT NULL, total BIGINT)",
    "CREATE INDEX order_versions_order ON order_versions (order_id, id)",
    "INSERT INTO order_versions (order_id, at, os_user, host, customer, phone, address, note, profile, schlegel,"
    " width_text, height_text, doors, middle_frames, fill, total)"
    " SELECT id, changed, '', '', customer, phone, address, note, profile, schlegel, width_text, height_text, doors,"
    " middle_frames, fill, total FROM orders ORDER BY id",
};

// From «Принят» on, the quote the order was accepted at (AgreedQuoteText), NULL before. Orders
// accepted before keep NULL: their lines were never kept.
const char* const kVersion4[] = {
    "ALTER TABLE orders ADD COLUMN agreed_quote TEXT",
};

// The profile's colour and the doors' design, as typed: empty for no colour and for the uniform
// doors of the doors, middle frames and fill columns, which every order kept before is.
const char* const kVersion5[] = {
    "ALTER TABLE orders ADD COLUMN colour TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE orders ADD COLUMN design TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE order_versions ADD COLUMN colour TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE order_versions ADD COLUMN design TEXT NOT NULL DEFAULT ''",
};

}  // namespace

QStringList MigrationStatements(int version, BookEngine engine) {
    const QString id =
        engine == BookEngine::Sqlite ? QStringLiteral("INTEGER PRIMARY KEY") : QStringLiteral("BIGSERIAL PRIMARY KEY");
    QStringList statements;
    if (version == 1)
        for (const char* statement : kVersion1)
            statements << QString::fromUtf8(statement).replace(QStringLiteral("%ID%"), id);
    if (version == 2)
        for (const char* statement : kVersion2) statements << QString::fromUtf8(statement);
    if (version == 3)
        for (const char* statement : kVersion3)
            statements << QString::fromUtf8(statement).replace(QStringLiteral("%ID%"), id);
    if (version == 4)
        for (const char* statement : kVersion4) statements << QString::fromUtf8(statement);
    if (version == 5)
        for (const char* statement : kVersion5) statements << QString::fromUtf8(statement);
    return statements;
}
