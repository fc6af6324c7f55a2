#pragma once
// Why the order book could not do what it was asked, in English for standard error and in
// Russian for the window. Neither ever holds a password.

#include <QString>

#include <stdexcept>

class BookError : public std::runtime_error {
public:
    // The Russian text stands on its own in the window, so it starts with a capital; the English
    // one follows "korvena-orders: " on standard error.
    BookError(const QString& english, const QString& russian)
        : std::runtime_error(english.toStdString()), russian_(russian.left(1).toUpper() + russian.mid(1)) {}
    QString english() const { return QString::fromStdString(what()); }
    QString russian() const { return russian_; }

private:
    QString russian_;
};

// The book cannot be opened at all: server down, not a database, made by a newer version.
class BookUnavailableError : public BookError {
public:
    using BookError::BookError;
};

// The order was changed or deleted by someone else since it was read; reload it and try again.
class OrderChangedError : public BookError {
public:
    using BookError::BookError;
};

// No order has this number.
class OrderNotFoundError : public BookError {
public:
    using BookError::BookError;
};

// The store of remnants no longer holds what a plan takes from it: another desk took them since the
// plan was made, or someone counted the rack again. The plan is to be made again.
class StoreChangedError : public BookError {
public:
    using BookError::BookError;
};
