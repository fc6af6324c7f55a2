/*
 * Tells why a connection text cannot be parsed while showing only its masked form. A text is
 * either a URI, masked piece by piece, or key=value words, which one walk both masks and checks
 * for the first fault. The explanation is looked for in a fixed order: the faults found by that
 * walk, libpq's message on the masked text, and last the faults that the masking itself has
 * hidden. Each comes out in English and Russian together with the masked text.
 */
#include "orders/book/ConnectionText.h"

#include <QSet>
#include <QStringList>

#include <libpq-fe.h>

#include <memory>

namespace {

const QString kMask = QStringLiteral("***");

// libpq's own test of a blank.
bool IsBlank(QChar c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

bool IsUri(const QString& text) {
    return text.startsWith(u"postgresql://") || text.startsWith(u"postgres://");
}

// libpq's keywords, as it lists them for an empty connection string.
const QSet<QString>& KnownOptions() {
    static const QSet<QString> known = [] {
        QSet<QString> names{QStringLiteral("ssl")};  // a URI's short form of sslmode=require
        // libpq allocates the list, so it goes back through PQconninfoFree. Should the call return
        // null, only "ssl" is known and the value of any other option is masked: a failure here
        // hides more, not less.
        std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> options(PQconninfoParse("", nullptr),
                                                                             &PQconninfoFree);
        for (const PQconninfoOption* option = options.get(); option && option->keyword; ++option)
            names.insert(QString::fromUtf8(option->keyword));
        return names;
    }();
    return known;
}

// A misspelt keyword may well be "password" misspelt.
bool MayHoldPassword(const QString& keyword) {
    // Looking for a part of the word also covers sslpassword. The comparison minds the case, but
    // "PASSWORD" is then an unknown option and is masked all the same.
    return keyword.contains(u"password") || !KnownOptions().contains(keyword);
}

// The words libpq would give for the text, or an empty text when it parses.
QString LibpqWhy(const QString& text) {
    char* error = nullptr;
    const QByteArray utf8 = text.toUtf8();
    PQconninfoOption* options = PQconninfoParse(utf8.constData(), &error);
    if (options) PQconninfoFree(options);
    const QString why = error ? QString::fromUtf8(error).simplified() : QString();
    PQfreemem(error);
    // libpq gives no message when it runs out of memory. Some words are put in then, since an
    // empty result means that the text parses.
    return options ? QString() : why.isEmpty() ? QStringLiteral("out of memory") : why;
}

// The first fault of a key=value text as libpq reads it, with the text masked.
struct KeyValueReading {
    QStringList parts;
    UnreadableConnection fault;
};

void NoteFault(KeyValueReading& reading, const QString& english, const QString& russian) {
    // Only the first fault is kept, so where two fit the same word the more telling one has to be
    // noted first. An empty English text means no fault so far.
    if (reading.fault.english.isEmpty()) reading.fault = {english, russian};
}

// Reads one value from `at`, quoted or not, as libpq does; false when its quote is never closed.
bool ReadValue(const QString& text, qsizetype& at, QString& value) {
    const qsizetype start = at, end = text.size();
    const bool quoted = at < end && text[at] == u'\'';
    if (quoted) ++at;
    for (; at < end; ++at) {
        // The character after a backslash is passed over unseen, so an escaped quote or blank does
        // not end the value. A backslash at the very end takes `at` one past the size, hence the
        // std::min below.
        if (text[at] == u'\\') {
            ++at;
        } else if (quoted && text[at] == u'\'') {
            ++at;
            // The value keeps its quotes and backslashes as typed: it is shown, not used to
            // connect.
            value = text.mid(start, at - start);
            return true;
        } else if (!quoted && IsBlank(text[at])) {
            break;
        }
    }
    value = text.mid(start, std::min(at, end) - start);
    return !quoted;
}

// Blanks may stand around the "=": "host = db port=5432" gives the parts "host=db" and
// "port=5432". From "password=my secret" come "password=***" and "***", and the fault is the word
// after the password.
KeyValueReading ReadKeyValues(const QString& text) {
    KeyValueReading reading;
    const qsizetype end = text.size();
    qsizetype at = 0;
    int words = 0;
    bool afterPassword = false;
    const auto skipBlanks = [&] {
        while (at < end && IsBlank(text[at])) ++at;
    };
    for (skipBlanks(); at < end; skipBlanks()) {
        ++words;
        const qsizetype start = at;
        while (at < end && text[at] != u'=' && !IsBlank(text[at])) ++at;
        const QString keyword = text.mid(start, at - start);
        skipBlanks();
        if (at >= end || text[at] != u'=') {
            reading.parts << kMask;
            // Noted before the general fault below, which is then dropped, since a password with a
            // space in it is the likelier cause.
            if (afterPassword)
                NoteFault(reading,
                          QStringLiteral("a word without \"=\" follows the password; a value with spaces is written "
                                         "in single quotes"),
                          QStringLiteral("за паролем идёт слово без «=»; значение с пробелами пишут в одинарных "
                                         "кавычках"));
            NoteFault(reading, QStringLiteral("word %1 has no \"=\"").arg(words),
                      QStringLiteral("у слова %1 нет «=»").arg(words));
            continue;
        }
        ++at;
        skipBlanks();
        QString value;
        if (!ReadValue(text, at, value)) {
            // Without its closing quote the value runs to the end of the text, so there is nothing
            // left to split and the walk stops.
            reading.parts << keyword + QStringLiteral("='") + kMask;
            NoteFault(reading, QStringLiteral("the value of %1 has no closing quote").arg(keyword),
                      QStringLiteral("у значения %1 нет закрывающей кавычки").arg(keyword));
            break;
        }
        reading.parts << keyword + u'=' + (MayHoldPassword(keyword) ? kMask : value);
        if (!KnownOptions().contains(keyword))
            NoteFault(reading, QStringLiteral("unknown option \"%1\"").arg(keyword),
                      QStringLiteral("неизвестный параметр «%1»").arg(keyword));
        afterPassword = keyword.contains(u"password");
    }
    return reading;
}

// "user:password@": the user shown, all the rest up to the last "@" masked, as a password may
// hold ":", "/" or "?".
QString MaskedCredentials(const QString& credentials) {
    qsizetype userEnd = 0;
    while (userEnd < credentials.size() && !QStringLiteral(":/?").contains(credentials[userEnd])) ++userEnd;
    const QString user = credentials.left(userEnd);
    // "shop:a/b" becomes "shop:***@", and so does "shop/a", as the colon is written whichever
    // character ended the user. A user alone, "shop", becomes "shop@".
    return userEnd < credentials.size() ? user + u':' + kMask + u'@' : user + u'@';
}

QString MaskedQuery(const QString& query) {
    QStringList parameters;
    for (const QString& parameter : query.split(u'&')) {
        const qsizetype equals = parameter.indexOf(u'=');
        // A piece without "=" may be the rest of a value that held a "&", so it is masked whole.
        if (equals < 0) {
            parameters << kMask;
            continue;
        }
        // The keyword is judged decoded, as "pass%77ord" names the password too, but it is shown
        // as typed.
        const QString keyword = QString::fromUtf8(QByteArray::fromPercentEncoding(parameter.left(equals).toUtf8()));
        parameters << (MayHoldPassword(keyword) ? parameter.left(equals + 1) + kMask : parameter);
    }
    return parameters.join(u'&');
}

QString MaskedUri(const QString& uri) {
    const qsizetype schemeEnd = uri.indexOf(QStringLiteral("://")) + 3;
    QString rest = uri.mid(schemeEnd);
    QString credentials;
    // The last "@" is taken, so a password that holds "@" itself is masked to its end.
    if (const qsizetype at = rest.lastIndexOf(u'@'); at >= 0) {
        credentials = MaskedCredentials(rest.left(at));
        rest = rest.mid(at + 1);
    }
    const qsizetype question = rest.indexOf(u'?');
    if (question >= 0) rest = rest.left(question + 1) + MaskedQuery(rest.mid(question + 1));
    return uri.left(schemeEnd) + credentials + rest;
}

// A URI's password with a "%" that starts no character: libpq quotes the password then.
bool HasBadPercentCode(const QString& uri) {
    const qsizetype schemeEnd = uri.indexOf(QStringLiteral("://")) + 3;
    // Without an "@" the length would be negative; held at 0 it gives empty credentials, in which
    // no "%" is found.
    const QString credentials = uri.mid(schemeEnd, std::max<qsizetype>(uri.lastIndexOf(u'@') - schemeEnd, 0));
    const auto isHex = [](QChar c) { return c.isDigit() || QStringLiteral("abcdefABCDEF").contains(c); };
    for (qsizetype at = credentials.indexOf(u'%'); at >= 0; at = credentials.indexOf(u'%', at + 1)) {
        // Two characters must follow: in "a%4" the "%" is at 1 and the size is 3, so 1 + 2 reaches
        // the end and the code is bad.
        if (at + 2 >= credentials.size()) return true;
        if (!isHex(credentials[at + 1]) || !isHex(credentials[at + 2])) return true;
        // libpq refuses %00 although both its digits are hexadecimal, as it would end the text
        // early.
        if (credentials.mid(at + 1, 2) == u"00") return true;
    }
    return false;
}

UnreadableConnection Told(const UnreadableConnection& what, const QString& masked) {
    // libpq's words on a URI quote the masked URI already.
    if (what.english.contains(masked))
        return {QStringLiteral("the connection string cannot be read: ") + what.english,
                QStringLiteral("строку подключения нельзя разобрать: ") + what.russian};
    return {QStringLiteral("the connection string cannot be read: %1: %2").arg(what.english, masked),
            QStringLiteral("строку подключения нельзя разобрать: %1: %2").arg(what.russian, masked)};
}

}  // namespace

QString MaskedConnectionText(const QString& connection) {
    return IsUri(connection) ? MaskedUri(connection) : ReadKeyValues(connection).parts.join(u' ');
}

UnreadableConnection WhyConnectionIsUnreadable(const QString& connection) {
    const QString masked = MaskedConnectionText(connection);
    if (!IsUri(connection)) {
        // The typed text is read here, so the place of the faulty word can be told; libpq, given
        // the masked text, could name it only as "***".
        const KeyValueReading reading = ReadKeyValues(connection);
        if (!reading.fault.english.isEmpty()) return Told(reading.fault, masked);
    }
    // The masked text still fails: libpq's words are about it alone.
    if (const QString why = LibpqWhy(masked); !why.isEmpty()) return Told({why, why}, masked);
    // The mask has replaced the bad code with "***", which parses, so this fault has to be looked
    // for in the URI as typed.
    if (IsUri(connection) && HasBadPercentCode(connection))
        return Told({QStringLiteral("the password holds a \"%\" not followed by two hexadecimal digits (a \"%\" is "
                                    "written %25)"),
                     QStringLiteral("в пароле знак «%» без двух шестнадцатеричных цифр за ним (знак «%» пишут как "
                                    "%25)")},
                    masked);
    // Reached when the masked text parses and no fault above fits: what libpq stumbles on is
    // inside a masked part, and no more than that can be told.
    return Told({QStringLiteral("the part that may hold a password cannot be read"),
                 QStringLiteral("не читается часть, где может быть пароль")},
                masked);
}
