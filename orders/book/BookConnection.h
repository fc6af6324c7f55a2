#pragma once
// The connection an order book works through, whatever it does with its orders: opening a SQLite
// file (its permissions checked first) or a PostgreSQL database, bringing the schema up to date,
// connecting again to a server that went away, hearing of other desks' and programs' changes,
// write transactions, and the statements kept prepared. Every failure is a BookError naming the
// book, never with its password.

#include "orders/book/BookAccess.h"
#include "orders/book/BookLocation.h"
#include "orders/book/BookSchema.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

class BookConnection {
public:
    // Opens the book as OrderBook's constructor says. `othersChanged` is told when another desk
    // writes to a PostgreSQL book. Throws BookUnavailableError.
    BookConnection(const BookLocation& location, BookAccess access, std::function<void()> othersChanged);
    ~BookConnection();
    BookConnection(const BookConnection&) = delete;
    BookConnection& operator=(const BookConnection&) = delete;

    const BookLocation& location() const { return location_; }
    BookEngine engine() const { return location_.engine; }
    // This opening made the book: it was not there before.
    bool created() const { return created_; }
    // The schema the book is read at: its own where it may only be read, else the newest.
    int schema() const { return schema_; }

    // Runs a statement with its values, throwing BookError when it fails; `writing` says which
    // message a failure gives, and a writing statement with values is kept prepared.
    QSqlQuery run(const QString& statement, const QVariantList& values, bool writing) const;
    // A server that went away and came back: the next use of the book connects again.
    void reconnectIfLost() const;
    // Told of each statement run, with its values: how a test or a bench sees which queries a list
    // asks and looks at their plans.
    void setStatementSeen(std::function<void(const QString&, const QVariantList&)> seen) {
        statementSeen_ = std::move(seen);
    }

    // Whether another program has written to a SQLite book since it was opened or last asked.
    bool sqliteChangedElsewhere();

    // A consistent copy of a SQLite book into a new file at `path`.
    void copyInto(const QString& path) const;

    // A writer on a SQLite book that another program's import holds waits for it, after telling
    // `waiting`; without it, the writer is refused at once (OrderBook::setWaitingForImport).
    void setWaitingForImport(const std::function<void()>& waiting) { waitingForImport_ = waiting; }
    const std::function<void()>& waitingForImport() const { return waitingForImport_; }
    // This book holds the import's mark: its own writes do not wait for it.
    void setImporting(bool importing) { importing_ = importing; }

    [[noreturn]] void fail(const QString& englishWhat, const QString& russianWhat, const QString& detail) const;

private:
    friend class BookTransaction;

    void openSqlite();
    void openPostgres();
    int schemaVersion() const;
    std::optional<qint64> sqliteDataVersion() const;
    void refuseNewerSchema(int version) const;
    void refuseUnlessBook(bool holdsOtherTables, bool markedByOther) const;
    void migrate();
    bool connectionLost() const;
    bool tellWaitingForImport() const;
    [[noreturn]] void refuse(const QString& detail) const;
    [[noreturn]] void refuse(const QString& english, const QString& russian) const;

    BookLocation location_;
    BookAccess access_;
    std::function<void()> othersChanged_;
    bool readOnly_ = false;  // this opening never writes to the book
    int schema_ = kBookSchemaVersion;
    bool created_ = false;
    QString connectionName_;
    mutable QSqlDatabase db_;
    mutable bool lost_ = false;
    mutable QString lastDetail_;
    mutable QHash<QString, QSqlQuery> prepared_;  // by statement
    std::function<void()> waitingForImport_;
    bool importing_ = false;
    std::optional<qint64> dataVersion_;  // SQLite's, when last checked
    std::function<void(const QString&, const QVariantList&)> statementSeen_;
};

// One write transaction: on SQLite BEGIN IMMEDIATE, so a writer waits (up to the busy timeout)
// for the others instead of failing halfway; on PostgreSQL the write lock, and a notice to the
// other desks when committed. Rolled back unless committed.
class BookTransaction {
public:
    explicit BookTransaction(const BookConnection& connection);
    ~BookTransaction();
    BookTransaction(const BookTransaction&) = delete;
    BookTransaction& operator=(const BookTransaction&) = delete;

    void commit();

private:
    void finishKept();
    void exec(const QString& statement);
    void beginImmediate();

    const BookConnection& connection_;
    bool open_ = false;
};
