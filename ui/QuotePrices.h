#pragma once
// The price list the quote tab prices with, read for the workshop's materials catalogue again only
// when another file is chosen or either file changes, so that following the inputs costs no reading.

#include "quote/WorkshopPrices.h"

#include <QDateTime>
#include <QString>

#include <optional>

class QuotePrices {
public:
    // The list of `chosenPath`, or when that is empty the user's own list, else the example
    // installed; its materials those of the user's catalogue, else the example's. Throws QuoteError
    // with the reason it cannot be used, a catalogue that cannot be read included.
    const WorkshopPrices& prices(const QString& chosenPath);

private:
    // A file as it was when read, to tell when it has changed.
    struct FileStamp {
        QString path;
        QDateTime modified;
        qint64 size = -1;
        bool operator==(const FileStamp&) const = default;
    };
    static FileStamp StampOf(const QString& path);

    FileStamp pricesFile_;
    FileStamp materialsFile_;
    std::optional<WorkshopPrices> prices_;
};
