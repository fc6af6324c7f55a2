#pragma once
// The price list the quote tab prices with, read again only when another file is chosen or the
// file changes, so that following the inputs costs no reading.

#include "quote/WorkshopPrices.h"

#include <QDateTime>
#include <QString>

#include <optional>

class QuotePrices {
public:
    // The list of `chosenPath`, or when that is empty the user's own list, else the example
    // installed. Throws QuoteError with the reason it cannot be used.
    const WorkshopPrices& prices(const QString& chosenPath);

private:
    QString path_;
    QDateTime modified_;
    qint64 size_ = -1;
    std::optional<WorkshopPrices> prices_;
};
