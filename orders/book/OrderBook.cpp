#include "orders/book/OrderBook.h"

#include "orders/book/AgreedPrice.h"
#include "orders/book/AgreedQuoteText.h"
#include "orders/book/BackupFile.h"
#include "orders/book/BookSchema.h"
#include "orders/book/ImportMark.h"
#include "orders/book/SearchText.h"
#include "orders/book/SqliteBookFile.h"
#include "platform/Cp1251.h"

#include <QAtomicInt>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSysInfo>
#include <QVariant>

#include <libpq-fe.h>

#include <algorithm>

#include <pwd.h>
#include <unistd.h>

namespace {

// Every other desk's list hears of a change on this channel.
const QString kChannel = QStringLiteral("korvena_orders");

// Writers on PostgreSQL take this lock for their transaction, so numbers are handed out one
// desk at a time, as SQLite's BEGIN IMMEDIATE does on one computer.
constexpr int kWriteLock = 0x4b6f7276;

constexpr int kBusyTimeoutMs = 10000;

// What the first schema holds of an order.
const QString kFirstColumns = QStringLiteral(
    "number, created, changed, customer, phone, address, note, status, profile, schlegel, width_text, "
    "height_text, doors, middle_frames, fill, version, in_bin");

const QString kColumns = kFirstColumns + QStringLiteral(", total");

QString OperatingSystemUser() {
    if (const passwd* entry = getpwuid(geteuid())) return QString::fromLocal8Bit(entry->pw_name);
    return QString::number(geteuid());
}

QString FromWindows1251(const std::string& text) {
    return QString::fromStdString(cp1251::ToUtf8(text));
}

std::string ToWindows1251(const QString& text) {
    return cp1251::FromUtf8(text.toStdString()).value_or(std::string());
}

QDateTime FromMilliseconds(const QVariant& value) {
    return QDateTime::fromMSecsSinceEpoch(value.toLongLong(), Qt::UTC).toLocalTime();
}

// The order in a row of OrderBook::readColumns, read from column `first` on.
BookOrder OrderFromRow(const QSqlQuery& row, int first = 0) {
    const auto value = [&](int column) { return row.value(first + column); };
    BookOrder order;
    order.number = value(0).toString();
    order.created = FromMilliseconds(value(1));
    order.changed = FromMilliseconds(value(2));
    order.customer = value(3).toString();
    order.phone = value(4).toString();
    order.address = value(5).toString();
    order.note = value(6).toString();
    order.status = OrderStatus(std::clamp(value(7).toInt(), 0, kOrderStatusCount - 1));
    order.inputs.ProfileText = ToWindows1251(value(8).toString());
    order.inputs.UseShlegel = value(9).toInt() != 0;
    order.inputs.WidthText = ToWindows1251(value(10).toString());
    order.inputs.HeightText = ToWindows1251(value(11).toString());
    order.inputs.DoorsText = ToWindows1251(value(12).toString());
    order.inputs.MiddleFramesText = ToWindows1251(value(13).toString());
    order.inputs.FillWidth = value(14).toInt();
    order.version = value(15).toLongLong();
    order.inBin = value(16).toInt() != 0;
    if (!value(17).isNull()) order.total = value(17).toLongLong();
    if (!value(18).isNull()) order.agreed = AgreedQuoteFromText(value(18).toString());
    return order;
}

QVariant TotalValue(const std::optional<qint64>& total) {
    return total ? QVariant(*total) : QVariant(QMetaType(QMetaType::LongLong));
}

// The columns a version keeps, as orders and order_versions both name them.
const QString kVersionColumns = QStringLiteral(
    "customer, phone, address, note, profile, schlegel, width_text, height_text, doors, middle_frames, fill, total");

// The values of kVersionColumns for an order.
QVariantList VersionValues(const BookOrder& order) {
    const TOrderInputs& inputs = order.inputs;
    return {order.customer,
            order.phone,
            order.address,
            order.note,
            FromWindows1251(inputs.ProfileText),
            inputs.UseShlegel ? 1 : 0,
            FromWindows1251(inputs.WidthText),
            FromWindows1251(inputs.HeightText),
            FromWindows1251(inputs.DoorsText),
            FromWindows1251(inputs.MiddleFramesText),
            inputs.FillWidth,
            TotalValue(order.total)};
}

// Where the total is among kVersionColumns.
constexpr int kTotalColumn = 11;

QVariant AgreedValue(const std::optional<AgreedQuote>& agreed) {
    return agreed ? QVariant(AgreedQuoteText(*agreed)) : QVariant(QMetaType(QMetaType::QString));
}

// Whether the row's kVersionColumns, read from column `first` on, hold these values.
bool HoldsValues(const QSqlQuery& row, int first, const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i) {
        const QVariant stored = row.value(first + i);
        if (stored.isNull() != values[i].isNull() || stored.toString() != values[i].toString()) return false;
    }
    return true;
}

// Whether the inputs among the row's kVersionColumns, read from column `first` on, are the order's.
bool SameInputs(const QSqlQuery& row, int first, const BookOrder& order) {
    return HoldsValues(row, first + 4, VersionValues(order).mid(4, 7));
}

StoredPrice StoredPriceOf(const QSqlQuery& row, int statusColumn, int agreedColumn, int totalColumn) {
    StoredPrice stored;
    stored.status = OrderStatus(std::clamp(row.value(statusColumn).toInt(), 0, kOrderStatusCount - 1));
    if (!row.value(totalColumn).isNull()) stored.total = row.value(totalColumn).toLongLong();
    if (!row.value(agreedColumn).isNull()) stored.agreed = AgreedQuoteFromText(row.value(agreedColumn).toString());
    return stored;
}

OrderVersion VersionFromRow(const QSqlQuery& row) {
    OrderVersion version;
    version.when = FromMilliseconds(row.value(0));
    version.user = row.value(1).toString();
    version.host = row.value(2).toString();
    version.customer = row.value(3).toString();
    version.phone = row.value(4).toString();
    version.address = row.value(5).toString();
    version.note = row.value(6).toString();
    version.inputs.ProfileText = ToWindows1251(row.value(7).toString());
    version.inputs.UseShlegel = row.value(8).toInt() != 0;
    version.inputs.WidthText = ToWindows1251(row.value(9).toString());
    version.inputs.HeightText = ToWindows1251(row.value(10).toString());
    version.inputs.DoorsText = ToWindows1251(row.value(11).toString());
    version.inputs.MiddleFramesText = ToWindows1251(row.value(12).toString());
    version.inputs.FillWidth = row.value(13).toInt();
    if (!row.value(14).isNull()) version.total = row.value(14).toLongLong();
    return version;
}

// PostgreSQL keeps no NUL character in a text; SQLite would, but then the two engines would differ.
void RefuseNulCharacters(const BookOrder& order) {
    const std::pair<const QString*, const char*> fields[] = {{&order.number, "number"},
                                                             {&order.customer, "customer's name"},
                                                             {&order.phone, "phone"},
                                                             {&order.address, "address"},
                                                             {&order.note, "note"}};
    const char* const russian[] = {"номер", "имя заказчика", "телефон", "адрес", "примечание"};
    for (std::size_t i = 0; i < std::size(fields); ++i)
        if (fields[i].first->contains(QChar(0)))
            throw BookError(QStringLiteral("the %1 holds a NUL character").arg(QLatin1String(fields[i].second)),
                            QStringLiteral("%1 содержит символ NUL").arg(QString::fromUtf8(russian[i])));
}

// The last serial the book gives in a month; past it, it looks for a gap. Larger serials an import
// brings are kept as any other number: the book never gives them, so they cannot clash.
constexpr qint64 kLastSerial = Q_INT64_C(999999999999999999);

// A serial as the book writes it: at least four digits.
QString SerialText(qint64 serial) {
    return QStringLiteral("%1").arg(serial, 4, 10, QChar(u'0'));
}

// "2612-0001": the month and serial of a number in the form the book gives, whoever gave it.
std::optional<std::pair<QString, qint64>> MonthAndSerial(const QString& number) {
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{4})-([0-9]{4,18})$"));
    const QRegularExpressionMatch match = pattern.match(number);
    if (!match.hasMatch()) return std::nullopt;
    const qint64 serial = match.captured(2).toLongLong();
    // "2612-00042" is not the book's way of writing 42, so it can never clash with "2612-0042".
    if (SerialText(serial) != match.captured(2)) return std::nullopt;
    return std::pair{match.captured(1), serial};
}

// nextSerials' mark for a month whose serials reached kLastSerial.
constexpr qint64 kSearchGaps = 0;

// Counts on a number just entered, so that the next one of its month comes after it.
void CountOn(const std::optional<std::pair<QString, qint64>>& monthAndSerial, QHash<QString, qint64>& nextSerials) {
    if (!monthAndSerial) return;
    const auto next = nextSerials.find(monthAndSerial->first);
    if (next == nextSerials.end() || *next == kSearchGaps) return;
    *next = monthAndSerial->second < kLastSerial ? std::max(*next, monthAndSerial->second + 1) : kSearchGaps;
}

QAtomicInt connectionCount;

// In the book and in the bin.
qint64 AllOrders(const OrderBook& book) {
    OrderFilter bin;
    bin.inBin = true;
    return book.count({}) + book.count(bin);
}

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

// One write transaction: on SQLite BEGIN IMMEDIATE, so a writer waits (up to the busy timeout)
// for the others instead of failing halfway; on PostgreSQL the write lock. Rolled back unless
// committed.
class OrderBook::Writing {
public:
    explicit Writing(const OrderBook& book) : book_(book) {
        const bool sqlite = book.location_.engine == BookEngine::Sqlite;
        if (sqlite) beginImmediate();
        else exec(QStringLiteral("BEGIN"));
        open_ = true;
        if (!sqlite) exec(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(kWriteLock));
    }
    ~Writing() {
        if (!open_) return;
        finishKept();
        QSqlQuery(book_.db_).exec(QStringLiteral("ROLLBACK"));
    }
    void commit() {
        finishKept();
        if (book_.location_.engine == BookEngine::Postgres) exec(QStringLiteral("NOTIFY ") + kChannel);
        exec(QStringLiteral("COMMIT"));
        open_ = false;
    }

private:
    void finishKept() {
        for (QSqlQuery& query : book_.prepared_) query.finish();
    }

    void exec(const QString& statement) {
        QSqlQuery query(book_.db_);
        if (!query.exec(statement))
            book_.fail(QStringLiteral("write to"), QStringLiteral("записать в"), Why(query.lastError()));
    }

    // Another program's import may hold the book far longer than the busy timeout: while its
    // mark stands, the writer waits on, once told so.
    void beginImmediate() {
        bool told = false;
        const auto importRunning = [&] { return !book_.importing_ && ImportRunning(book_.location_.sqlitePath); };
        for (;;) {
            if (!told && importRunning()) told = book_.tellWaitingForImport();
            QSqlQuery query(book_.db_);
            if (query.exec(QStringLiteral("BEGIN IMMEDIATE"))) return;
            if (!IsBusy(query.lastError()) || !importRunning())
                book_.fail(QStringLiteral("write to"), QStringLiteral("записать в"), Why(query.lastError()));
        }
    }

    const OrderBook& book_;
    bool open_ = false;
};

OrderBook::OrderBook(const BookLocation& location, BookAccess access, QObject* parent)
    : QObject(parent),
      location_(location),
      access_(access),
      connectionName_(QStringLiteral("korvena-book-%1").arg(connectionCount.fetchAndAddRelaxed(1))),
      user_(OperatingSystemUser()),
      host_(QSysInfo::machineHostName()) {
    if (location_.engine == BookEngine::Sqlite) openSqlite();
    else openPostgres();
}

OrderBook::~OrderBook() {
    prepared_.clear();
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName_);
}

void OrderBook::fail(const QString& englishWhat, const QString& russianWhat, const QString& detail) const {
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
QSqlQuery OrderBook::run(const QString& statement, const QVariantList& values, bool writing) const {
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

void OrderBook::refuse(const QString& detail) const {
    const QString why = detail.trimmed();
    refuse(why, why);
}

void OrderBook::refuse(const QString& english, const QString& russian) const {
    throw BookUnavailableError(
        QStringLiteral("cannot open the order book %1: %2").arg(location_.shownConnection, english),
        QStringLiteral("не удалось открыть книгу заказов %1: %2").arg(location_.shownConnection, russian));
}

void OrderBook::openSqlite() {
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
std::optional<qint64> OrderBook::sqliteDataVersion() const {
    QSqlQuery query(db_);
    if (!query.exec(QStringLiteral("PRAGMA data_version")) || !query.next()) return std::nullopt;
    return query.value(0).toLongLong();
}

void OrderBook::checkForOtherChanges() {
    if (location_.engine != BookEngine::Sqlite) return;
    const std::optional<qint64> now = sqliteDataVersion();
    if (!now || now == dataVersion_) return;
    dataVersion_ = now;
    emit ordersChanged();
}

void OrderBook::openPostgres() {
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
    connect(db_.driver(), &QSqlDriver::notification, this,
            [this](const QString&, QSqlDriver::NotificationSource source, const QVariant&) {
                if (source == QSqlDriver::OtherSource) emit ordersChanged();
            });
}

int OrderBook::schemaVersion() const {
    if (!db_.tables().contains(QStringLiteral("book_schema"))) return 0;
    QSqlQuery query(db_);
    if (!query.exec(QStringLiteral("SELECT version FROM book_schema")) || !query.next())
        refuse(QStringLiteral("its schema version cannot be read: ") + Why(query.lastError()));
    return query.value(0).toInt();
}

void OrderBook::refuseNewerSchema(int version) const {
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
void OrderBook::refuseUnlessBook(bool holdsOtherTables, bool markedByOther) const {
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
void OrderBook::migrate() {
    const int found = schemaVersion();
    if (found == kBookSchemaVersion) return;
    // Reading needs no newer tables, and a book the user may only read must not be refused for
    // what only a writer could do.
    if (readOnly_) {
        schema_ = found;
        return;
    }
    try {
        Writing writing(*this);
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

bool OrderBook::connectionLost() const {
    if (location_.engine != BookEngine::Postgres) return false;
    const QVariant handle = db_.driver()->handle();
    if (qstrcmp(handle.typeName(), "PGconn*") != 0) return true;
    PGconn* connection = *static_cast<PGconn* const*>(handle.constData());
    return !connection || PQstatus(connection) != CONNECTION_OK;
}

// A server that went away and came back: the next use of the book connects again.
void OrderBook::reconnectIfLost() const {
    if (!lost_) return;
    prepared_.clear();
    db_.close();
    if (!db_.open()) fail(QStringLiteral("reopen"), QStringLiteral("снова открыть"), Why(db_.lastError()));
    lost_ = false;
    db_.driver()->subscribeToNotification(kChannel);
}

void OrderBook::add(BookOrder& order) {
    QList<BookOrder> orders{order};
    addAll(orders);
    order = orders.front();
}

void OrderBook::addAll(QList<BookOrder>& orders, const std::function<void(int)>& progress) {
    for (const BookOrder& order : orders) RefuseNulCharacters(order);
    reconnectIfLost();
    QList<BookOrder> added = orders;
    for (BookOrder& order : added) order.created = order.changed = QDateTime();
    {
        Writing writing(*this);
        QHash<QString, qint64> nextSerials;
        // Orders entered together are entered at one moment, so that the list keeps them in the
        // order of their numbers, as it showed them where they came from.
        const QDateTime now = QDateTime::currentDateTime();
        const qint64 at = now.toMSecsSinceEpoch();
        for (int i = 0; i < added.size(); ++i) {
            if (!added[i].number.isEmpty() && numberTaken(added[i].number)) added[i].number.clear();
            addInTransaction(added[i], now, at, nextSerials);
            if (progress) progress(i + 1);
        }
        writing.commit();
    }
    orders = added;
    emit ordersChanged();
}

void OrderBook::importAll(const std::function<bool(BookOrder&)>& next, TakenNumber taken,
                          const std::function<void(const QString& given, const BookOrder* entered)>& entered) {
    reconnectIfLost();
    std::optional<ImportMark> mark;
    if (location_.engine == BookEngine::Sqlite) mark.emplace(location_.sqlitePath, waitingForImport_);
    importing_ = true;
    const auto notImporting = qScopeGuard([this] { importing_ = false; });
    {
        Writing writing(*this);
        QHash<QString, qint64> nextSerials;
        const QDateTime now = QDateTime::currentDateTime();
        const qint64 at = now.toMSecsSinceEpoch();
        for (BookOrder order; next(order); order = {}) {
            RefuseNulCharacters(order);
            const QString given = order.number;
            if (!given.isEmpty() && numberTaken(given)) {
                if (taken == TakenNumber::Refuse)
                    throw BookError(
                        QStringLiteral("an order numbered %1 is in the book already, or twice in the import")
                            .arg(given),
                        QStringLiteral("заказ с номером %1 уже есть в книге или дважды в импорте").arg(given));
                if (taken == TakenNumber::Skip) {
                    entered(given, nullptr);
                    continue;
                }
                order.number.clear();
            }
            addInTransaction(order, now, at, nextSerials);
            entered(given, &order);
        }
        writing.commit();
    }
    emit ordersChanged();
}

// A few hundred at a time: one statement each, few round trips, and no limit on its values passed.
QStringList OrderBook::takenNumbers(const QStringList& numbers) const {
    reconnectIfLost();
    constexpr int kAtOnce = 500;
    QStringList found;
    for (qsizetype first = 0; first < numbers.size(); first += kAtOnce) {
        const QStringList some = numbers.mid(first, kAtOnce);
        QVariantList values;
        for (const QString& number : some) values << number;
        QSqlQuery query = run(QStringLiteral("SELECT number FROM orders WHERE number IN (%1)")
                                  .arg(QStringList(some.size(), QStringLiteral("?")).join(u',')),
                              values, false);
        while (query.next()) found << query.value(0).toString();
    }
    return found;
}

bool OrderBook::tellWaitingForImport() const {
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

// The write transaction keeps others from entering orders meanwhile, so the month's next serial,
// once read, is counted on in `nextSerials` for the rest of the transaction.
QString OrderBook::nextNumber(const QDateTime& when, QHash<QString, qint64>& nextSerials) const {
    const QString month = when.toString(QStringLiteral("yyMM"));
    auto next = nextSerials.find(month);
    if (next == nextSerials.end()) {
        QSqlQuery query = run(QStringLiteral("SELECT MAX(serial) FROM orders WHERE month = ?"), {month}, true);
        const qint64 last = query.next() ? query.value(0).toLongLong() : 0;
        next = nextSerials.insert(month, last < kLastSerial ? freeSerialFrom(month, last + 1) : kSearchGaps);
    }
    if (*next == kSearchGaps) return month + u'-' + SerialText(freeSerialFrom(month, gapSerial(month)));
    return month + u'-' + SerialText(*next);
}

// A book written before serials of any length were counted may hold a number of the book's form
// without its serial, so the first number of a month in each transaction is looked up, and stepped
// past while it is taken.
qint64 OrderBook::freeSerialFrom(const QString& month, qint64 serial) const {
    while (
        serial < kLastSerial &&
        run(QStringLiteral("SELECT 1 FROM orders WHERE number = ?"), {month + u'-' + SerialText(serial)}, true).next())
        ++serial;
    return serial;
}

// The first free serial after a taken one: only once the month's serials reached the last.
qint64 OrderBook::gapSerial(const QString& month) const {
    if (!run(QStringLiteral("SELECT 1 FROM orders WHERE month = ? AND serial = 1"), {month}, true).next()) return 1;
    QSqlQuery query = run(QStringLiteral("SELECT MIN(serial) + 1 FROM orders o WHERE month = ? AND serial < ? AND "
                                         "NOT EXISTS (SELECT 1 FROM orders n WHERE n.month = o.month AND "
                                         "n.serial = o.serial + 1)"),
                          {month, kLastSerial}, true);
    if (!query.next() || query.value(0).isNull())
        throw BookError(QStringLiteral("no number is left in month %1").arg(month),
                        QStringLiteral("в месяце %1 не осталось свободных номеров").arg(month));
    return query.value(0).toLongLong();
}

bool OrderBook::numberTaken(const QString& number) const {
    return run(QStringLiteral("SELECT 1 FROM orders WHERE number = ?"), {number}, true).next();
}

// The order's number is free or empty (then it gets the next one); its times are kept when set.
// An order entered accepted is accepted at the quote it is entered with. `at` is `now` in
// milliseconds. Each conversion of a local time looks up the time zone (a stat of its file), so
// a time that is `now` or the order's creation is taken as it is.
void OrderBook::addInTransaction(BookOrder& order, const QDateTime& now, qint64 at,
                                 QHash<QString, qint64>& nextSerials) {
    if (order.number.isEmpty()) order.number = nextNumber(now, nextSerials);
    const std::optional<std::pair<QString, qint64>> monthAndSerial = MonthAndSerial(order.number);
    CountOn(monthAndSerial, nextSerials);
    const qint64 created = order.created.isValid() ? order.created.toMSecsSinceEpoch() : at;
    const qint64 changed = order.changed.isValid() ? order.changed.toMSecsSinceEpoch() : created;
    order.created = created == at ? now : QDateTime::fromMSecsSinceEpoch(created);
    order.changed = changed == created ? order.created : QDateTime::fromMSecsSinceEpoch(changed);
    order.version = 1;
    order.inBin = false;
    std::optional<AgreedQuote> agreed;
    if (order.quote && AgreesQuote(order.status)) agreed = AgreedQuote{*order.quote, order.created};
    order.quote.reset();
    if (agreed) order.agreed = agreed;
    const TOrderInputs& inputs = order.inputs;
    QVariantList values{order.number,
                        created,
                        changed,
                        order.customer,
                        order.phone,
                        order.address,
                        order.note,
                        int(order.status),
                        FromWindows1251(inputs.ProfileText),
                        inputs.UseShlegel ? 1 : 0,
                        FromWindows1251(inputs.WidthText),
                        FromWindows1251(inputs.HeightText),
                        FromWindows1251(inputs.DoorsText),
                        FromWindows1251(inputs.MiddleFramesText),
                        inputs.FillWidth,
                        order.version,
                        0,
                        TotalValue(order.total),
                        monthAndSerial ? QVariant(monthAndSerial->first) : QVariant(QMetaType(QMetaType::QString)),
                        monthAndSerial ? QVariant(monthAndSerial->second) : QVariant(QMetaType(QMetaType::LongLong)),
                        SearchColumn(order.number, order.customer, order.phone),
                        AgreedValue(agreed)};
    static const QString insert = QStringLiteral(
                                      "INSERT INTO orders (%1, month, serial, search_text, agreed_quote) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                      .arg(kColumns);
    if (location_.engine == BookEngine::Sqlite) {
        // The start of its history goes by the id just given, not by looking the number up again.
        const QVariant id = run(insert, values, true).lastInsertId();
        run(QStringLiteral("INSERT INTO status_changes (order_id, at, from_status, to_status, os_user, host) "
                           "VALUES (?, ?, NULL, ?, ?, ?)"),
            {id, at, int(order.status), user_, host_}, true);
        static const QString version = QStringLiteral(
                                           "INSERT INTO order_versions (order_id, at, os_user, host, %1) "
                                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                           .arg(kVersionColumns);
        run(version, QVariantList{id, at, user_, host_} + VersionValues(order), true);
        return;
    }
    // On PostgreSQL the order and the start of its history go in one statement: a round trip to
    // the server costs more than the work of either.
    values << at << int(order.status) << user_ << host_ << at << user_ << host_ << VersionValues(order);
    static const QString withHistory =
        QStringLiteral(
            "WITH added AS (%1 RETURNING id), "
            "started AS (INSERT INTO status_changes (order_id, at, from_status, to_status, os_user, host) "
            "SELECT id, ?, NULL, ?, ?, ? FROM added) "
            "INSERT INTO order_versions (order_id, at, os_user, host, %2) "
            "SELECT id, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? FROM added")
            .arg(insert, kVersionColumns);
    run(withHistory, values, true);
}

void OrderBook::recordStatus(const QString& number, std::optional<OrderStatus> from, OrderStatus to, qint64 at) {
    run(QStringLiteral("INSERT INTO status_changes (order_id, at, from_status, to_status, os_user, host) "
                       "SELECT id, ?, ?, ?, ?, ? FROM orders WHERE number = ?"),
        {at, from ? QVariant(int(*from)) : QVariant(QMetaType(QMetaType::Int)), int(to), user_, host_, number}, true);
}

void OrderBook::recordVersion(const BookOrder& order, qint64 at) {
    run(QStringLiteral("INSERT INTO order_versions (order_id, at, os_user, host, %1) "
                       "SELECT id, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? FROM orders WHERE number = ?")
            .arg(kVersionColumns),
        QVariantList{at, user_, host_} + VersionValues(order) + QVariantList{order.number}, true);
}

std::optional<PriceChange> OrderBook::save(BookOrder& order) {
    RefuseNulCharacters(order);
    reconnectIfLost();
    BookOrder saved = order;
    std::optional<PriceChange> change;
    {
        Writing writing(*this);
        QSqlQuery current =
            run(QStringLiteral("SELECT version, status, in_bin, agreed_quote, %1 FROM orders WHERE number = ?")
                    .arg(kVersionColumns),
                {order.number}, true);
        if (!current.next() || current.value(0).toLongLong() != order.version || current.value(2).toInt() != 0)
            throw OrderChangedError(
                QStringLiteral("order %1 was changed or deleted by someone else since it was opened; reload it")
                    .arg(order.number),
                QStringLiteral("Заказ %1 изменён или удалён на другом рабочем месте, пока он был открыт. "
                               "Загрузите его заново.")
                    .arg(order.number));
        const auto before = OrderStatus(current.value(1).toInt());
        const QDateTime now = QDateTime::currentDateTime();
        const qint64 at = now.toMSecsSinceEpoch();
        const KeptPrice kept =
            PriceKept(StoredPriceOf(current, 1, 3, 4 + kTotalColumn), SameInputs(current, 4, order), order, now);
        saved.total = kept.total;
        saved.agreed = kept.agreed;
        saved.quote.reset();
        change = kept.change;
        const bool newVersion = !HoldsValues(current, 4, VersionValues(saved));
        const TOrderInputs& inputs = order.inputs;
        run(QStringLiteral("UPDATE orders SET changed = ?, customer = ?, phone = ?, address = ?, note = ?, status = ?, "
                           "profile = ?, schlegel = ?, width_text = ?, height_text = ?, doors = ?, middle_frames = ?, "
                           "fill = ?, total = ?, agreed_quote = ?, version = version + 1, search_text = ? "
                           "WHERE number = ?"),
            {at, order.customer, order.phone, order.address, order.note, int(order.status),
             FromWindows1251(inputs.ProfileText), inputs.UseShlegel ? 1 : 0, FromWindows1251(inputs.WidthText),
             FromWindows1251(inputs.HeightText), FromWindows1251(inputs.DoorsText),
             FromWindows1251(inputs.MiddleFramesText), inputs.FillWidth, TotalValue(saved.total),
             AgreedValue(saved.agreed), SearchColumn(order.number, order.customer, order.phone), order.number},
            true);
        if (before != order.status) recordStatus(order.number, before, order.status, at);
        if (newVersion) recordVersion(saved, at);
        writing.commit();
        saved.changed = now;
        saved.version = order.version + 1;
    }
    order = saved;
    emit ordersChanged();
    return change;
}

BookOrder OrderBook::order(const QString& number) const {
    reconnectIfLost();
    QSqlQuery query = run(QStringLiteral("SELECT %1 FROM orders WHERE number = ?").arg(readColumns()), {number}, false);
    if (!query.next()) refuseUnknown(number);
    return OrderFromRow(query);
}

void OrderBook::refuseUnknown(const QString& number) const {
    throw OrderNotFoundError(QStringLiteral("no order numbered %1 in the book").arg(number),
                             QStringLiteral("в книге нет заказа с номером %1").arg(number));
}

// Changes one order in its own transaction; `change` runs once the order is known to be there.
void OrderBook::changeOne(const QString& number, const std::function<void(qint64 at, OrderStatus status)>& change) {
    reconnectIfLost();
    {
        Writing writing(*this);
        QSqlQuery current = run(QStringLiteral("SELECT status FROM orders WHERE number = ?"), {number}, true);
        if (!current.next()) refuseUnknown(number);
        change(QDateTime::currentMSecsSinceEpoch(), OrderStatus(current.value(0).toInt()));
        writing.commit();
    }
    emit ordersChanged();
}

void OrderBook::setStatus(const QString& number, OrderStatus status, const Pricing& pricing) {
    changeOne(number, [&](qint64 at, OrderStatus before) {
        if (before == status) return;
        run(QStringLiteral("UPDATE orders SET status = ?, changed = ?, version = version + 1 WHERE number = ?"),
            {int(status), at, number}, true);
        recordStatus(number, before, status, at);
        if (status == OrderStatus::Calculation)
            run(QStringLiteral("UPDATE orders SET agreed_quote = NULL WHERE number = ?"), {number}, true);
        else if (AgreesQuote(status) && pricing) agreeQuote(number, pricing, at);
    });
}

// The quote of the order as it stands, agreed now, unless it has one already.
void OrderBook::agreeQuote(const QString& number, const Pricing& pricing, qint64 at) {
    QSqlQuery current =
        run(QStringLiteral("SELECT agreed_quote, %1 FROM orders WHERE number = ?").arg(kColumns), {number}, true);
    if (!current.next() || !current.value(0).isNull()) return;
    const BookOrder order = OrderFromRow(current, 1);
    current.finish();
    const std::optional<Quote> quote = pricing(order.inputs);
    if (!quote) return;
    const AgreedQuote agreed{*quote, QDateTime::fromMSecsSinceEpoch(at)};
    run(QStringLiteral("UPDATE orders SET agreed_quote = ?, total = ? WHERE number = ?"),
        {AgreedQuoteText(agreed), qint64(quote->total), number}, true);
    // A total agreed by another list than the one it was saved with is a version of its own.
    if (order.total != quote->total) {
        BookOrder priced = order;
        priced.total = quote->total;
        recordVersion(priced, at);
    }
}

void OrderBook::moveToBin(const QString& number) {
    changeOne(number, [&](qint64 at, OrderStatus) {
        run(QStringLiteral("UPDATE orders SET in_bin = 1, changed = ?, version = version + 1 WHERE number = ?"),
            {at, number}, true);
    });
}

void OrderBook::restore(const QString& number) {
    changeOne(number, [&](qint64 at, OrderStatus) {
        run(QStringLiteral("UPDATE orders SET in_bin = 0, changed = ?, version = version + 1 WHERE number = ?"),
            {at, number}, true);
    });
}

int OrderBook::emptyBin() {
    reconnectIfLost();
    int emptied = 0;
    {
        Writing writing(*this);
        for (const char* table : {"status_changes", "order_versions"})
            run(QStringLiteral("DELETE FROM %1 WHERE order_id IN (SELECT id FROM orders WHERE in_bin = 1)")
                    .arg(QLatin1String(table)),
                {}, true);
        emptied = run(QStringLiteral("DELETE FROM orders WHERE in_bin = 1"), {}, true).numRowsAffected();
        writing.commit();
    }
    emit ordersChanged();
    return emptied;
}

QList<StatusChange> OrderBook::history(const QString& number) const {
    reconnectIfLost();
    if (!run(QStringLiteral("SELECT 1 FROM orders WHERE number = ?"), {number}, false).next()) refuseUnknown(number);
    QSqlQuery query = run(QStringLiteral("SELECT c.at, c.from_status, c.to_status, c.os_user, c.host "
                                         "FROM status_changes c JOIN orders o ON o.id = c.order_id "
                                         "WHERE o.number = ? ORDER BY c.id"),
                          {number}, false);
    QList<StatusChange> changes;
    while (query.next()) {
        StatusChange change;
        change.when = FromMilliseconds(query.value(0));
        if (!query.value(1).isNull()) change.from = OrderStatus(query.value(1).toInt());
        change.to = OrderStatus(query.value(2).toInt());
        change.user = query.value(3).toString();
        change.host = query.value(4).toString();
        changes << change;
    }
    return changes;
}

QList<OrderVersion> OrderBook::versions(const QString& number) const {
    reconnectIfLost();
    if (!run(QStringLiteral("SELECT 1 FROM orders WHERE number = ?"), {number}, false).next()) refuseUnknown(number);
    if (schema_ < kFirstSchemaWithVersions) return {};
    QSqlQuery query = run(QStringLiteral("SELECT v.at, v.os_user, v.host, v.customer, v.phone, v.address, v.note, "
                                         "v.profile, v.schlegel, v.width_text, v.height_text, v.doors, "
                                         "v.middle_frames, v.fill, v.total "
                                         "FROM order_versions v JOIN orders o ON o.id = v.order_id "
                                         "WHERE o.number = ? ORDER BY v.id"),
                          {number}, false);
    QList<OrderVersion> versions;
    while (query.next()) versions << VersionFromRow(query);
    return versions;
}

// What an order is read with: what it is entered with, and its agreed quote; NULL for what the
// schema the book is read at does not hold yet.
QString OrderBook::readColumns() const {
    const QString total = schema_ >= kFirstSchemaWithTotal ? QStringLiteral("total") : QStringLiteral("NULL");
    const QString agreed =
        schema_ >= kFirstSchemaWithAgreedQuote ? QStringLiteral("agreed_quote") : QStringLiteral("NULL");
    return QStringLiteral("%1, %2, %3").arg(kFirstColumns, total, agreed);
}

// The WHERE clause of a filter, its values appended to `values`.
QString OrderBook::whereClause(const OrderFilter& filter, QVariantList& values) const {
    QStringList conditions{QStringLiteral("in_bin = ?")};
    values << (filter.inBin ? 1 : 0);
    if (!filter.search.isEmpty()) {
        // A plain search for the text, so that nothing in it is taken for a wildcard.
        conditions << (location_.engine == BookEngine::Sqlite ? QStringLiteral("instr(search_text, ?) > 0")
                                                              : QStringLiteral("strpos(search_text, ?) > 0"));
        values << FoldedForSearch(filter.search);
    }
    if (!filter.statuses.isEmpty()) {
        QStringList marks;
        for (const OrderStatus status : filter.statuses) {
            marks << QStringLiteral("?");
            values << int(status);
        }
        conditions << QStringLiteral("status IN (%1)").arg(marks.join(u','));
    }
    if (filter.from) {
        conditions << QStringLiteral("created >= ?");
        values << filter.from->startOfDay().toMSecsSinceEpoch();
    }
    if (filter.to) {
        conditions << QStringLiteral("created < ?");
        values << filter.to->addDays(1).startOfDay().toMSecsSinceEpoch();
    }
    return conditions.join(QStringLiteral(" AND "));
}

QList<BookOrder> OrderBook::orders(const OrderFilter& filter, int limit, const BookOrder* after) const {
    reconnectIfLost();
    QVariantList values;
    QString where = whereClause(filter, values);
    if (after) {
        where += QStringLiteral(" AND (created < ? OR (created = ? AND number < ?))");
        const qint64 created = after->created.toMSecsSinceEpoch();
        values << created << created << after->number;
    }
    QString statement = QStringLiteral("SELECT %1 FROM orders WHERE %2 ORDER BY in_bin DESC, created DESC, number DESC")
                            .arg(readColumns(), where);
    if (limit >= 0) {
        statement += QStringLiteral(" LIMIT ?");
        values << limit;
    }
    QSqlQuery query = run(statement, values, false);
    QList<BookOrder> found;
    while (query.next()) found << OrderFromRow(query);
    return found;
}

qint64 OrderBook::count(const OrderFilter& filter) const {
    reconnectIfLost();
    QVariantList values;
    const QString where = whereClause(filter, values);
    QSqlQuery query = run(QStringLiteral("SELECT count(*) FROM orders WHERE %1").arg(where), values, false);
    return query.next() ? query.value(0).toLongLong() : 0;
}

// The copy is kept only when it opens as an order book with the book's orders. Other desks may add
// or delete orders while it is made, so it holds as many as the book did at some moment between the
// counts before and after.
void OrderBook::backup(const QString& path) const {
    if (location_.engine != BookEngine::Sqlite)
        throw BookError(QStringLiteral("a PostgreSQL book is backed up with pg_dump"),
                        QStringLiteral("книгу заказов на сервере PostgreSQL сохраняет pg_dump"));
    BackupFile file(path);
    const qint64 before = AllOrders(*this);
    {
        QSqlQuery query(db_);
        if (!query.prepare(QStringLiteral("VACUUM INTO ?")))
            fail(QStringLiteral("copy"), QStringLiteral("скопировать"), Why(query.lastError()));
        query.addBindValue(file.temporaryPath());
        if (!query.exec()) fail(QStringLiteral("copy"), QStringLiteral("скопировать"), Why(query.lastError()));
    }
    const qint64 after = AllOrders(*this);
    BookLocation copy;
    copy.sqlitePath = file.temporaryPath();
    copy.shownConnection = path;
    const qint64 copied = AllOrders(OrderBook(copy, BookAccess::Inspect));
    if (copied < std::min(before, after) || copied > std::max(before, after))
        throw BookError(
            QStringLiteral("the copy %1 holds %2 orders and the book %3; it was not kept")
                .arg(path)
                .arg(copied)
                .arg(after),
            QStringLiteral("в копии %1 заказов: %2, в книге: %3; копия не сохранена").arg(path).arg(copied).arg(after));
    file.publish();
}
