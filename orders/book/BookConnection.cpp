#include "orders/book/BookConnection.h"

#include "orders/book/BookError.h"
#include "orders/book/ImportMark.h"
#include "orders/book/SqliteBookFile.h"

#include <QAtomicInt>
#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>

#include <libpq-fe.h>

namespace {

// Every other desk's list hears of a change on this channel.
const QString kChannel = QStringLiteral("korvena_orders");

// Writers on PostgreSQL take this lock for their transaction, so numbers are handed out one
// desk at a time, as SQLite's BEGIN IMMEDIATE does on one computer.
constexpr int kWriteLock = 0x4b6f7276;

constexpr int kBusyTimeoutMs = 10000;

QAtomicInt connectionCount;

bool IsBusy(const QSqlError& error) {
    constexpr int kSqliteBusy = 5;
    return (error.nativeErrorCode().toInt() & 0xff) == kSqliteBusy;
}

// Whether SQLite found the file's bytes to be no database, rather than failing to read them here: a
// book on a full disk, or in a folder that cannot hold its shared-memory file, is still a book.
bool SaysNoDatabase(const QSqlError& error) {
    constexpr int kSqliteCorrupt = 11, kSqliteNotADatabase = 26;
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

// The database's own words, on one line; Qt's "Unable to fetch row" after them says nothing to
// the user.
QString Why(const QSqlError& error) {
    return (error.databaseText().isEmpty() ? error.text() : error.databaseText()).simplified();
}

// An empty field is stored as an empty text: the drivers bind a null QString as SQL NULL.
QVariant NullAsEmpty(const QVariant& value) {
    if (value.typeId() == QMetaType::QString && !value.isNull() && value.toString().isNull()) return QStringLiteral("");
    return value;
}

}  // namespace

BookConnection::BookConnection(const BookLocation& location, BookAccess access, std::function<void()> othersChanged)
    : location_(location),
      access_(access),
      othersChanged_(std::move(othersChanged)),
      connectionName_(QStringLiteral("korvena-book-%1").arg(connectionCount.fetchAndAddRelaxed(1))) {
    if (location_.engine == BookEngine::Sqlite) openSqlite();
    else openPostgres();
}

BookConnection::~BookConnection() {
    prepared_.clear();
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName_);
}

void BookConnection::fail(const QString& englishWhat, const QString& russianWhat, const QString& detail) const {
    const QString why = detail.trimmed();
    lastDetail_ = why;
    const QString english =
        QStringLiteral("cannot %1 the order book %2: %3").arg(englishWhat, location_.shownConnection, why);
    const QString russian =
        QStringLiteral("не удалось %1 книгу заказов %2: %3").arg(russianWhat, location_.shownConnection, why);
    throw BookError(english, russian);
}

// Statements with values that write are prepared once per connection and kept: PostgreSQL would
// otherwise prepare and drop each one on every use, three round trips instead of one. Reads are
// not kept: a SQLite statement left unfinished would hold its snapshot of the book, and the next
// write would find it stale. The write transaction finishes the kept ones before it ends.
QSqlQuery BookConnection::run(const QString& statement, const QVariantList& values, bool writing) const {
    if (statementSeen_) statementSeen_(statement, values);
    QSqlQuery query(db_);
    // PostgreSQL prepares no table definitions; a statement without values needs no preparing.
    bool done = true;
    if (values.isEmpty()) {
        query.setForwardOnly(true);
        done = query.exec(statement);
    } else if (!writing) {
        query.setForwardOnly(true);
        done = query.prepare(statement);
    } else if (const auto kept = prepared_.constFind(statement); kept != prepared_.constEnd()) {
        query = *kept;
    } else {
        query.setForwardOnly(true);
        done = query.prepare(statement);
        if (done) prepared_.insert(statement, query);
    }
    if (done && !values.isEmpty()) {
        for (int i = 0; i < values.size(); ++i) query.bindValue(i, NullAsEmpty(values[i]));
        done = query.exec();
    }
    if (!done) {
        lost_ = connectionLost();
        if (writing) fail(QStringLiteral("write to"), QStringLiteral("записать в"), Why(query.lastError()));
        fail(QStringLiteral("read"), QStringLiteral("прочитать"), Why(query.lastError()));
    }
    return query;
}

void BookConnection::refuse(const QString& detail) const {
    const QString why = detail.trimmed();
    refuse(why, why);
}

void BookConnection::refuse(const QString& english, const QString& russian) const {
    throw BookUnavailableError(
        QStringLiteral("cannot open the order book %1: %2").arg(location_.shownConnection, english),
        QStringLiteral("не удалось открыть книгу заказов %1: %2").arg(location_.shownConnection, russian));
}

void BookConnection::openSqlite() {
    const SqliteOpening opening =
        PrepareSqliteBook(location_.sqlitePath, location_.shownConnection, access_, kBusyTimeoutMs);
    readOnly_ = opening.readOnly;
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db_.setDatabaseName(opening.databaseName);
    db_.setConnectOptions(opening.connectOptions);
    if (!db_.open()) refuse(Why(db_.lastError()));
    // The first read finds a file that is no database; what the file holds is checked before
    // anything, even the journal mode, changes it.
    bool holdsTables = false, marked = false;
    {
        QSqlQuery probe(db_);
        if (!probe.exec(QStringLiteral("SELECT count(*), (SELECT application_id FROM pragma_application_id), "
                                       "(SELECT user_version FROM pragma_user_version) FROM sqlite_master")) ||
            !probe.next()) {
            const QSqlError error = probe.lastError();
            if (SaysNoDatabase(error)) refuse(QStringLiteral("not an order book (%1)").arg(Why(error)));
            refuse(Why(error));
        }
        holdsTables = probe.value(0).toLongLong() > 0;
        marked = probe.value(1).toLongLong() != 0 || probe.value(2).toLongLong() != 0;
    }  // a query left open would hold a read transaction, and the journal mode cannot change in one
    refuseNewerSchema(schemaVersion());
    refuseUnlessBook(holdsTables, marked);
    if (!readOnly_) {
        QSqlQuery(db_).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        QSqlQuery(db_).exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    }
    migrate();
    dataVersion_ = sqliteDataVersion();
}

// SQLite raises it whenever another connection commits to the file; this connection's own
// commits leave it as it was. Nullopt when it cannot be read: the next read says why.
std::optional<qint64> BookConnection::sqliteDataVersion() const {
    QSqlQuery query(db_);
    if (!query.exec(QStringLiteral("PRAGMA data_version")) || !query.next()) return std::nullopt;
    return query.value(0).toLongLong();
}

bool BookConnection::sqliteChangedElsewhere() {
    if (location_.engine != BookEngine::Sqlite) return false;
    const std::optional<qint64> now = sqliteDataVersion();
    if (!now || now == dataVersion_) return false;
    dataVersion_ = now;
    return true;
}

void BookConnection::openPostgres() {
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName_);
    if (!db_.isValid()) refuse(QStringLiteral("the PostgreSQL driver of Qt is not installed"));
    // Qt passes its connect options to libpq as they are, with ';' read as a separator.
    if (location_.postgresOptions.contains(u';')) refuse(QStringLiteral("a connection option holds ';'"));
    db_.setConnectOptions(location_.postgresOptions);
    readOnly_ = access_ == BookAccess::Inspect;
    if (!db_.open()) refuse(Why(db_.lastError()));
    QSqlQuery(db_).exec(QStringLiteral("SET client_min_messages = warning"));
    refuseNewerSchema(schemaVersion());
    refuseUnlessBook(false, false);
    migrate();
    db_.driver()->subscribeToNotification(kChannel);
    QObject::connect(db_.driver(), &QSqlDriver::notification, db_.driver(),
                     [this](const QString&, QSqlDriver::NotificationSource source, const QVariant&) {
                         if (source == QSqlDriver::OtherSource && othersChanged_) othersChanged_();
                     });
}

int BookConnection::schemaVersion() const {
    if (!db_.tables().contains(QStringLiteral("book_schema"))) return 0;
    QSqlQuery query(db_);
    if (!query.exec(QStringLiteral("SELECT version FROM book_schema")) || !query.next())
        refuse(QStringLiteral("its schema version cannot be read: ") + Why(query.lastError()));
    return query.value(0).toInt();
}

void BookConnection::refuseNewerSchema(int version) const {
    if (version <= kBookSchemaVersion) return;
    throw BookUnavailableError(
        QStringLiteral("the order book %1 was made by a newer version of Korvena (schema %2, this one reads %3); "
                       "it was left as it is")
            .arg(location_.shownConnection)
            .arg(version)
            .arg(kBookSchemaVersion),
        QStringLiteral("книга заказов %1 создана более новой версией программы; она оставлена без изменений")
            .arg(location_.shownConnection));
}

// A database without the book's tables becomes a book only when orders are to be entered into it,
// and a SQLite file only when it holds nothing else: another program's file is never changed. A
// program may mark its file (the application id, the user version) before it makes any table.
void BookConnection::refuseUnlessBook(bool holdsOtherTables, bool markedByOther) const {
    if (schemaVersion() != 0) return;
    if (holdsOtherTables)
        refuse(QStringLiteral("not an order book: it holds another program's tables; it was left as it is"),
               QStringLiteral("это не книга заказов: в файле таблицы другой программы; он оставлен без изменений"));
    if (markedByOther)
        refuse(
            QStringLiteral("not an order book: it is marked as another program's file; it was left as it is"),
            QStringLiteral("это не книга заказов: файл помечен как файл другой программы; он оставлен без изменений"));
    if (access_ != BookAccess::Enter)
        refuse(QStringLiteral("there is no order book in it"), QStringLiteral("в базе данных нет книги заказов"));
}

// Each migration runs in the write transaction, which also keeps two programs opening a new book
// at once from both creating it.
void BookConnection::migrate() {
    const int found = schemaVersion();
    if (found == kBookSchemaVersion) return;
    // Reading needs no newer tables, and a book the user may only read must not be refused for
    // what only a writer could do.
    if (readOnly_) {
        schema_ = found;
        return;
    }
    try {
        BookTransaction writing(*this);
        int version = schemaVersion();
        refuseNewerSchema(version);
        const bool making = version == 0;
        if (making) {
            run(QStringLiteral("CREATE TABLE book_schema (version INTEGER NOT NULL)"), {}, true);
            run(QStringLiteral("INSERT INTO book_schema (version) VALUES (0)"), {}, true);
        }
        for (++version; version <= kBookSchemaVersion; ++version) {
            for (const QString& statement : MigrationStatements(version, location_.engine)) run(statement, {}, true);
            run(QStringLiteral("UPDATE book_schema SET version = ?"), {version}, true);
        }
        writing.commit();
        created_ = making;
    } catch (const BookUnavailableError&) {
        throw;
    } catch (const BookError&) {
        // A book that is only read is read as it is where it cannot be brought up to date: a
        // PostgreSQL role may have the right to read its tables and none to change them.
        if (access_ == BookAccess::Read && found > 0) {
            schema_ = found;
            return;
        }
        refuse(QStringLiteral("its tables cannot be made: ") + lastDetail_);
    }
}

bool BookConnection::connectionLost() const {
    if (location_.engine != BookEngine::Postgres) return false;
    const QVariant handle = db_.driver()->handle();
    if (qstrcmp(handle.typeName(), "PGconn*") != 0) return true;
    PGconn* connection = *static_cast<PGconn* const*>(handle.constData());
    return !connection || PQstatus(connection) != CONNECTION_OK;
}

// A server that went away and came back: the next use of the book connects again.
void BookConnection::reconnectIfLost() const {
    if (!lost_) return;
    prepared_.clear();
    db_.close();
    if (!db_.open()) fail(QStringLiteral("reopen"), QStringLiteral("снова открыть"), Why(db_.lastError()));
    lost_ = false;
    db_.driver()->subscribeToNotification(kChannel);
}

bool BookConnection::tellWaitingForImport() const {
    if (!waitingForImport_)
        throw BookError(
            QStringLiteral("another program is importing orders into the order book %1; try again once it is done")
                .arg(location_.shownConnection),
            QStringLiteral("в книгу заказов %1 другая программа сейчас вносит заказы (импорт); повторите, когда она "
                           "закончит")
                .arg(location_.shownConnection));
    waitingForImport_();
    return true;
}

void BookConnection::copyInto(const QString& path) const {
    QSqlQuery query(db_);
    if (!query.prepare(QStringLiteral("VACUUM INTO ?")))
        fail(QStringLiteral("copy"), QStringLiteral("скопировать"), Why(query.lastError()));
    query.addBindValue(path);
    if (!query.exec()) fail(QStringLiteral("copy"), QStringLiteral("скопировать"), Why(query.lastError()));
}

BookTransaction::BookTransaction(const BookConnection& connection) : connection_(connection) {
    const bool sqlite = connection.location_.engine == BookEngine::Sqlite;
    if (sqlite) beginImmediate();
    else exec(QStringLiteral("BEGIN"));
    open_ = true;
    if (!sqlite) exec(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(kWriteLock));
}

BookTransaction::~BookTransaction() {
    if (!open_) return;
    finishKept();
    QSqlQuery(connection_.db_).exec(QStringLiteral("ROLLBACK"));
}

void BookTransaction::commit() {
    finishKept();
    if (connection_.location_.engine == BookEngine::Postgres) exec(QStringLiteral("NOTIFY ") + kChannel);
    exec(QStringLiteral("COMMIT"));
    open_ = false;
}

void BookTransaction::finishKept() {
    for (QSqlQuery& query : connection_.prepared_) query.finish();
}

// A server that went away fails the transaction's BEGIN first: the next use must connect again.
void BookTransaction::exec(const QString& statement) {
    QSqlQuery query(connection_.db_);
    if (query.exec(statement)) return;
    connection_.lost_ = connection_.connectionLost();
    connection_.fail(QStringLiteral("write to"), QStringLiteral("записать в"), Why(query.lastError()));
}

// Another program's import may hold the book far longer than the busy timeout: while its
// mark stands, the writer waits on, once told so.
void BookTransaction::beginImmediate() {
    bool told = false;
    const auto importRunning = [&] {
        return !connection_.importing_ && ImportRunning(connection_.location_.sqlitePath);
    };
    for (;;) {
        if (!told && importRunning()) told = connection_.tellWaitingForImport();
        QSqlQuery query(connection_.db_);
        if (query.exec(QStringLiteral("BEGIN IMMEDIATE"))) return;
        if (!IsBusy(query.lastError()) || !importRunning())
            connection_.fail(QStringLiteral("write to"), QStringLiteral("записать в"), Why(query.lastError()));
    }
}
