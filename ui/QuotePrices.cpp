#include "ui/QuotePrices.h"

#include "quote/PriceListLocation.h"
#include "quote/PriceListReader.h"
#include "quote/QuoteError.h"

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

}  // namespace

const WorkshopPrices& QuotePrices::prices(const QString& chosenPath) {
    const QString path = PathToUse(chosenPath);
    const QFileInfo file(path);
    if (prices_ && path == path_ && file.lastModified() == modified_ && file.size() == size_) return *prices_;
    prices_.reset();
    path_ = path;
    modified_ = file.lastModified();
    size_ = file.size();
    prices_ = ReadWorkshopPricesFile(QFile::encodeName(path).toStdString());
    prices_->example = IsExamplePriceList(QFile::encodeName(path).toStdString(), ProgramDir());
    return *prices_;
}
