#include "resources/KorvenaResources.h"

#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QtGlobal>

namespace {

constexpr QSize kBannerSize(337, 97);

}  // namespace

void LoadKorvenaResources() {
    static const bool loaded = [] {
        Q_INIT_RESOURCE(korvena);
        return true;
    }();
    (void)loaded;
}

QPixmap KorvenaPng(const QString& name) {
    LoadKorvenaResources();
    QImageReader reader(name, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QImage KorvenaBanner() {
    LoadKorvenaResources();
    const QResource pixels(QStringLiteral(":/banner.rgbx"));
    QImage stored(pixels.data(), kBannerSize.width(), kBannerSize.height(), QImage::Format_RGBX8888);
    if (pixels.compressionAlgorithm() != QResource::NoCompression || pixels.size() != stored.sizeInBytes()) return {};
    // Rows that start off a 32-bit boundary are copied to where they may be read a pixel at a time.
    if (reinterpret_cast<quintptr>(pixels.data()) % alignof(quint32) != 0) return stored.copy();
    return stored;
}
