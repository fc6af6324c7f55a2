#pragma once
// Steps the book window's tests share, with the SQLite and PostgreSQL books and on a real X server.

#include "orders/book/BookOrder.h"

#include <QString>

#include <functional>

class PicturesWindow;

// A customer's order of the default figures but this width.
BookOrder OrderFor(const QString& customer, const char* width);

// The companion window of pictures when it is shown; nullptr otherwise.
PicturesWindow* ShownPicturesWindow();

// Answers the question a save of changed figures over the opened order asks, running `next` first
// for a box that follows it.
void AnswerSaveOver(const QString& number, const std::function<void()>& next = {});
