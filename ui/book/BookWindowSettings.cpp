/*
 * Keeps three values in QSettings under keys that loading and saving share, so a key changed in
 * one function must be changed in the other. The password test stands apart: neither of them calls
 * it.
 */
#include "ui/book/BookWindowSettings.h"

#include <QRegularExpression>
#include <QSettings>

BookWindowSettings LoadBookWindowSettings() {
    const QSettings store(QStringLiteral("Korvena"), QStringLiteral("Korvena"));
    return {store.value("book/geometry").toByteArray(), store.value("book/columnsByHand").toByteArray(),
            store.value("book/database").toString()};
}

void SaveBookWindowSettings(const BookWindowSettings& settings) {
    QSettings store(QStringLiteral("Korvena"), QStringLiteral("Korvena"));
    store.setValue("book/geometry", settings.geometry);
    store.setValue("book/columnsByHand", settings.columns);
    store.setValue("book/database", settings.database);
}

// "password=..." in a connection string, or "user:secret@" in a URI.
bool GivesPassword(const QString& database) {
    static const QRegularExpression option(QStringLiteral("(^|\\s)password\\s*=|[?&]password="),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression uriPassword(QStringLiteral("^postgres(ql)?://[^/@]*:[^/@]*@"),
                                                QRegularExpression::CaseInsensitiveOption);
    return database.contains(option) || database.contains(uriPassword);
}
