#pragma once
// The customer's page of a quote: the workshop's heading, the date and how long the quote holds,
// the order, a small sketch of the door set, the lines of the quote and its total, and for an order
// of the book the payments received and what is left to pay. Drawn with QPainter for the PDF file
// and the printer alike.

#include "calc/MaterialCatalogue.h"
#include "drawing/Sketch.h"
#include "quote/Quote.h"

#include <QDate>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

struct QuoteHeading {
    QString workshop;
    QString contacts;
    int validDays = 0;
    QDate date;
    int page = 0;  // "Страница N из M" on a document of several pages
    int pages = 0;
    QString agreed;  // the agreed quote of an accepted order: when it was agreed, as a line
};

// A payment the customer made, as the page lists it.
struct PaymentReceived {
    QDate date;
    Kopecks amount = 0;
    QString way;  // «наличные», «карта», «перевод»
};

struct QuotePageContent {
    QuoteHeading heading;
    IdentifiedOrder sketch;  // its identity names the order and the customer in the heading
    std::optional<Quote> quote;
    QString whyNot;                    // why there is no quote, when there is none
    bool sample = false;               // priced from the example's prices: marked so across the page
    MaterialCatalogue materials = {};  // what the sketch draws the design's materials from
    // Those not cancelled, oldest first; the page lists them under the total, with the balance,
    // when there are any.
    std::vector<PaymentReceived> payments = {};
};

void PaintQuotePage(QPainter& painter, const QRectF& area, const QuotePageContent& content);

// "13 504,09 руб.", as the page and the window write a sum.
QString RoublesString(Kopecks amount);
