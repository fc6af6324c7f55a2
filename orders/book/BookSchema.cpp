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

// Payments and the order's dates. A payment is kept for good: cancelling one marks it, with when
// and by whom. `paid` is the sum of an order's payments not cancelled, kept with each of them, so
// that the list sorts and filters by the balance through an index. Names and phones are sorted by
// their first hundred characters: an index entry has a limit, a customer's name has none, and the
// number orders the names that begin alike. `paid_on` and the dates are
// texts ("2027-01-15", "2027-01-15 10:30", empty for none) that sort as their days do. The
// indexes are the list's orders: each of them found a page at a time, never by sorting every row.
const char* const kVersion6[] = {
    "CREATE TABLE payments ("
    " id %ID%,"
    " order_id BIGINT NOT NULL REFERENCES orders (id),"
    " paid_on TEXT NOT NULL, amount BIGINT NOT NULL, way INTEGER NOT NULL, note TEXT NOT NULL,"
    " at BIGINT NOT NULL, os_user TEXT NOT NULL, host TEXT NOT NULL,"
    " cancelled_at BIGINT, cancelled_user TEXT, cancelled_host TEXT)",
    "CREATE INDEX payments_order ON payments (order_id, id)",
    "CREATE TABLE date_changes ("
    " id %ID%,"
    " order_id BIGINT NOT NULL REFERENCES orders (id),"
    " at BIGINT NOT NULL, which INTEGER NOT NULL, from_value TEXT NOT NULL, to_value TEXT NOT NULL,"
    " os_user TEXT NOT NULL, host TEXT NOT NULL)",
    "CREATE INDEX date_changes_order ON date_changes (order_id, id)",
    "ALTER TABLE orders ADD COLUMN paid BIGINT NOT NULL DEFAULT 0",
    "ALTER TABLE orders ADD COLUMN due TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE orders ADD COLUMN install TEXT NOT NULL DEFAULT ''",
    "CREATE INDEX orders_by_number ON orders (in_bin, number)",
    "CREATE INDEX orders_by_customer ON orders (in_bin, (substr(customer, 1, 100)), number)",
    "CREATE INDEX orders_by_phone ON orders (in_bin, (substr(phone, 1, 100)), number)",
    "CREATE INDEX orders_by_status ON orders (in_bin, status, number)",
    "CREATE INDEX orders_by_total ON orders (in_bin, (COALESCE(total, -4611686018427387904)), number)",
    "CREATE INDEX orders_by_paid ON orders (in_bin, paid, number)",
    "CREATE INDEX orders_by_balance ON orders (in_bin, (COALESCE(total - paid, -4611686018427387904)), number)",
    "CREATE INDEX orders_by_due ON orders (in_bin, due, number)",
    "CREATE INDEX orders_by_install ON orders (in_bin, install, number)",
};

// The store of remnants: bars (a kind of piece, its colour, a length) and sheets (a material, L × W) on the
// workshop's rack, each row with where it came from: the accepted plan and the orders cut beside it, or a note of
// who counted it. A row whose count falls to 0 stays, so that its history still names it. Every change of a count
// is a row of remnant_changes. An accepted plan is a row of cutting_plans with the orders it cut.
const char* const kVersion7[] = {
    "CREATE TABLE cutting_plans ("
    " id %ID%,"
    " at BIGINT NOT NULL, os_user TEXT NOT NULL, host TEXT NOT NULL, orders TEXT NOT NULL)",
    "CREATE TABLE remnants ("
    " id %ID%,"
    " shape TEXT NOT NULL, kind TEXT NOT NULL, colour TEXT NOT NULL, length BIGINT NOT NULL, width BIGINT NOT NULL,"
    " count BIGINT NOT NULL CHECK (count >= 0),"
    " plan_id BIGINT REFERENCES cutting_plans (id), from_orders TEXT NOT NULL, at BIGINT NOT NULL,"
    " note TEXT NOT NULL)",
    "CREATE INDEX remnants_size ON remnants (shape, kind, colour, length, width)",
    "CREATE TABLE remnant_changes ("
    " id %ID%,"
    " remnant_id BIGINT NOT NULL REFERENCES remnants (id),"
    " at BIGINT NOT NULL, os_user TEXT NOT NULL, host TEXT NOT NULL,"
    " change TEXT NOT NULL, count BIGINT NOT NULL, plan_id BIGINT REFERENCES cutting_plans (id), note TEXT NOT NULL)",
};

// An index of the search column's trigrams, so that a search looks at the orders holding its text instead
// of at every order. On SQLite a full-text table of the column, which the triggers keep in step with every
// insert, change and removal of an order; it compares the folded texts as they are. On PostgreSQL a trigram
// index: a role without the right to add pg_trgm, or a server without it, keeps its book as it was and
// searches without the index.
const char* const kVersion8Sqlite[] = {
    "CREATE VIRTUAL TABLE IF NOT EXISTS orders_search USING fts5(search_text, content='orders', content_rowid='id',"
    " tokenize='trigram case_sensitive 1')",
    "INSERT INTO orders_search (orders_search) VALUES ('rebuild')",
    "CREATE TRIGGER IF NOT EXISTS orders_search_insert AFTER INSERT ON orders BEGIN"
    " INSERT INTO orders_search (rowid, search_text) VALUES (new.id, new.search_text); END",
    "CREATE TRIGGER IF NOT EXISTS orders_search_delete AFTER DELETE ON orders BEGIN"
    " INSERT INTO orders_search (orders_search, rowid, search_text) VALUES ('delete', old.id, old.search_text); END",
    "CREATE TRIGGER IF NOT EXISTS orders_search_update AFTER UPDATE OF id, search_text ON orders BEGIN"
    " INSERT INTO orders_search (orders_search, rowid, search_text) VALUES ('delete', old.id, old.search_text);"
    " INSERT INTO orders_search (rowid, search_text) VALUES (new.id, new.search_text); END",
};

const char* const kVersion8Postgres[] = {
    "DO $$ BEGIN"
    " CREATE EXTENSION IF NOT EXISTS pg_trgm;"
    " CREATE INDEX IF NOT EXISTS orders_search ON orders USING gin (search_text gin_trgm_ops);"
    " EXCEPTION WHEN insufficient_privilege OR undefined_file OR undefined_object OR feature_not_supported THEN NULL;"
    " END $$",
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
    if (version == 6)
        for (const char* statement : kVersion6)
            statements << QString::fromUtf8(statement).replace(QStringLiteral("%ID%"), id);
    if (version == 7)
        for (const char* statement : kVersion7)
            statements << QString::fromUtf8(statement).replace(QStringLiteral("%ID%"), id);
    if (version == 8 && engine == BookEngine::Sqlite)
        for (const char* statement : kVersion8Sqlite) statements << QString::fromUtf8(statement);
    if (version == 8 && engine == BookEngine::Postgres)
        for (const char* statement : kVersion8Postgres) statements << QString::fromUtf8(statement);
    return statements;
}
