#include "platform/qt/GroupBoxFrame.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>

namespace {

const QString kFramePicture = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");

// Qt writes the numbers of its pixmap keys byte by byte from the lowest, each byte's low digit first.
template <typename Number>
QString KeyHex(Number value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    QString hex;
    for (std::size_t i = 0; i < sizeof value; ++i) {
        const auto byte = static_cast<unsigned>((value >> (8 * i)) & 0xFF);
        hex += QLatin1Char(kDigits[byte & 0xF]);
        hex += QLatin1Char(kDigits[byte >> 4]);
    }
    return hex;
}

// The key QPixmap::load gives a file read into an ordinary (not a bitmap) pixmap.
QString PixmapCacheKey(const QFileInfo& file) {
    const unsigned kPixmapType = 0;
    return QStringLiteral("qt_pixmap") + file.absoluteFilePath() +
           KeyHex(static_cast<unsigned>(file.lastModified().toSecsSinceEpoch())) +
           KeyHex(static_cast<quint64>(file.size())) + KeyHex(kPixmapType);
}

}  // namespace

void CacheGroupBoxFrame() {
    const QFileInfo file(kFramePicture);
    if (!file.exists()) return;
    QImageReader reader(kFramePicture, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage picture = reader.read();
    if (!picture.isNull()) QPixmapCache::insert(PixmapCacheKey(file), QPixmap::fromImage(picture));
}
