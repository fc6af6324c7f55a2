#include "resources/KorvenaResources.h"

#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QtGlobal>

#include <cstring>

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
    QImage banner(kBannerSize, QImage::Format_RGBX8888);
    if (pixels.compressionAlgorithm() != QResource::NoCompression || pixels.size() != banner.sizeInBytes()) return {};
    std::memcpy(banner.bits(), pixels.data(), std::size_t(banner.sizeInBytes()));
    return banner;
}
