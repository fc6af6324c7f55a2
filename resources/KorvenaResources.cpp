#include "resources/KorvenaResources.h"

#include <QImageReader>
#include <QtGlobal>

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
