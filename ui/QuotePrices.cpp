/*
 * Caches one parsed price list together with the stamps of the price and materials files it came
 * from. Each call resolves both paths afresh and compares stamps, so a newly chosen file, an edit
 * or a newly found default file triggers a reading. Catalogue errors are turned into QuoteError,
 * so callers have one type to catch.
 */
#include "ui/QuotePrices.h"

#include "calc/DesignError.h"
#include "drawing/QuoteSettings.h"
#include "orders/MaterialsCatalogue.h"
#include "quote/PriceListLocation.h"
#include "quote/PriceListReader.h"
#include "quote/QuoteError.h"
#include "tables/WorkshopFileLocation.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

std::filesystem::path ProgramDir() {
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

QString PathToUse(const QString& chosenPath) {
    if (!chosenPath.isEmpty()) return chosenPath;
    if (const auto path = DefaultPriceListPath(ProgramDir())) return QFile::decodeName(path->string().c_str());
    const QString user = QFile::decodeName(UserPriceListPath().string().c_str());
    throw QuoteError(
        "no price list",
        ("нет прайс-листа: выберите файл в настройках сметы или положите цены мастерской в " + user).toStdString());
}

// The catalogue chosen in the settings, else the user's, else the example's; empty when there is none.
QString MaterialsPath() {
    // Taken from the saved settings, not from an argument, so a newly chosen catalogue must be
    // saved before prices() is called.
    if (QString chosen = LoadQuoteSettings().materialsPath; !chosen.isEmpty()) return chosen;
    const auto path = DefaultWorkshopFilePath(ProgramDir(), kMaterialsFileName);
    return path ? QFile::decodeName(path->string().c_str()) : QString();
}

MaterialCatalogue ReadCatalogue(const QString& path) {
    // Having no catalogue is not an error: prices are then read with an empty one.
    if (path.isEmpty()) return {};
    try {
        return ReadChosenMaterials(QFile::encodeName(path).toStdString(), ProgramDir()).catalogue;
    } catch (const DesignError& error) {
        throw QuoteError(error.what(), "каталог материалов не читается: " + error.russian());
    }
}

}  // namespace

QuotePrices::FileStamp QuotePrices::StampOf(const QString& path) {
    const QFileInfo file(path);
    // Size -1 marks "no path".
    return {path, path.isEmpty() ? QDateTime() : file.lastModified(), path.isEmpty() ? -1 : file.size()};
}

// The reference points into the cache and is good until the next call that has to read again.
const WorkshopPrices& QuotePrices::prices(const QString& chosenPath) {
    const FileStamp pricesFile = StampOf(PathToUse(chosenPath));
    const FileStamp materialsFile = StampOf(MaterialsPath());
    if (prices_ && pricesFile == pricesFile_ && materialsFile == materialsFile_) return *prices_;
    // Dropped before reading: if the reading throws, the new stamps are already stored, but the
    // empty cache makes the next call read again.
    prices_.reset();
    pricesFile_ = pricesFile;
    materialsFile_ = materialsFile;
    const std::string path = QFile::encodeName(pricesFile.path).toStdString();
    prices_ = ReadWorkshopPricesFile(path, ReadCatalogue(materialsFile.path));
    prices_->example = IsExamplePriceList(path, ProgramDir());
    return *prices_;
}
