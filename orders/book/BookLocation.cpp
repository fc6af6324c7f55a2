/*
 * Turns the text that names an order book into a BookLocation, choosing between PostgreSQL and
 * SQLite by the form of the text alone, without looking at the disk or a server.
 * ChosenBookLocation picks the text from the option, the environment or the default path, and
 * BookLocationFrom sorts it. Connection strings and service names both pass through libpq's
 * parser, which yields two texts: the options to connect with and the shorter one shown in
 * messages.
 */
#include "orders/book/BookLocation.h"

#include "orders/book/BookError.h"
#include "orders/book/ConnectionText.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

#include <libpq-fe.h>

#include <memory>

namespace {

// Any '=' decides for PostgreSQL, even one inside a file path.
bool NamesPostgres(const QString& database) {
    return database.contains(u'=') || database.startsWith(u"postgresql://") || database.startsWith(u"postgres://");
}

// A service name looks like a word: a file is named with a folder or an extension.
bool IsServiceName(const QString& database) {
    // "orders" matches and is a service; "orders.sqlite" and "./orders" do not, because of the dot
    // and the slash, and are files.
    static const QRegularExpression word(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_-]*$"));
    return word.match(database).hasMatch();
}

QString Quoted(const QString& value) {
    // Backslashes are doubled first; the other way round, those added before the quotes would be
    // doubled too. The value it's becomes 'it\'s'.
    QString quoted = value;
    quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + quoted + u'\'';
}

BookLocation PostgresLocation(const QString& connection) {
    char* parseError = nullptr;
    const QByteArray utf8 = connection.toUtf8();
    std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> options(PQconninfoParse(utf8.constData(), &parseError),
                                                                         &PQconninfoFree);
    // Freed unread on success and failure alike; PQfreemem accepts the null left by a successful
    // parse.
    PQfreemem(parseError);  // it may quote the password
    if (!options) {
        const UnreadableConnection why = WhyConnectionIsUnreadable(connection);
        throw BookUnavailableError(why.english, why.russian);
    }
    BookLocation location;
    location.engine = BookEngine::Postgres;
    QStringList given, shown;
    // libpq returns its whole table of known options, ended by a null keyword; those the text did
    // not give have a null value and are skipped.
    for (const PQconninfoOption* option = options.get(); option->keyword; ++option) {
        if (!option->val) continue;
        const QString key = QString::fromUtf8(option->keyword), value = QString::fromUtf8(option->val);
        given << key + u'=' + Quoted(value);
        // The shown text is for people, so its values stay unquoted; it is not meant to be parsed
        // again.
        if (key != u"password") shown << key + u'=' + value;
    }
    location.postgresOptions = given.join(u' ');
    location.shownConnection = shown.join(u' ');
    return location;
}

}  // namespace

BookLocation BookLocationFrom(const QString& database) {
    if (NamesPostgres(database)) return PostgresLocation(database);
    // The bare word "shop" is parsed as "service=shop", so it connects with service='shop' and is
    // shown as service=shop.
    if (IsServiceName(database)) return PostgresLocation(QStringLiteral("service=") + database);
    BookLocation location;
    location.sqlitePath = database;
    location.shownConnection = QDir::toNativeSeparators(database);
    return location;
}

BookLocation ChosenBookLocation(const QString& databaseOption) {
    // An empty option or variable counts as not given and falls through to the next choice.
    if (!databaseOption.isEmpty()) return BookLocationFrom(databaseOption);
    const QString fromEnvironment = qEnvironmentVariable("KORVENA_DATABASE");
    if (!fromEnvironment.isEmpty()) return BookLocationFrom(fromEnvironment);
    return BookLocationFrom(DefaultSqliteBookPath());
}

// The base-directory rules: a relative XDG_DATA_HOME is ignored. Without a home the book would land
// in the root folder, so it has no default place then.
QString DefaultSqliteBookPath() {
#ifdef Q_OS_UNIX
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // An unset variable reads as an empty text, which is not an absolute path either, so it also
    // falls back to HOME.
    if (QDir::isAbsolutePath(dataHome)) return dataHome + QStringLiteral("/korvena/orders.sqlite");
    const QString home = qEnvironmentVariable("HOME");
    if (!QDir::isAbsolutePath(home))
        throw BookUnavailableError(
            QStringLiteral("the order book has no place: HOME is not set to a folder; "
                           "name the book with --database or KORVENA_DATABASE"),
            QStringLiteral("книге заказов негде лежать: переменная HOME не называет папку; "
                           "укажите книгу в поле подключения или в переменной KORVENA_DATABASE"));
    return home + QStringLiteral("/.local/share/korvena/orders.sqlite");
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/korvena/orders.sqlite");
#endif
}
