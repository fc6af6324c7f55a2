#include "resources/KorvenaResources.h"

#include <QtGlobal>

void LoadKorvenaResources() {
    static const bool loaded = [] {
        Q_INIT_RESOURCE(korvena);
        return true;
    }();
    (void)loaded;
}
