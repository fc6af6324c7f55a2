#include "orders/book/SearchText.h"

QString FoldedForSearch(const QString& text) {
    return text.toCaseFolded().replace(u'ё', u'е');
}

QString SearchColumn(const QString& number, const QString& customer, const QString& phone) {
    // The phone's digits alone as well, so "9161234" finds "+7 (916) 123-45-67". The fields are
    // kept apart by a character no search holds.
    QString digits;
    for (const QChar c : phone)
        if (c.isDigit()) digits += c;
    return FoldedForSearch(number) + u'\x1f' + FoldedForSearch(customer) + u'\x1f' + FoldedForSearch(phone) + u'\x1f' +
           digits;
}
