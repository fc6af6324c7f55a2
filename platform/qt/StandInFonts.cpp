#include "platform/qt/StandInFonts.h"

#include <fontconfig/fontconfig.h>

#include <QFile>
#include <QFont>

#include <memory>

namespace {

// A Tahoma clone with Cyrillic, shipped for another program and not registered with fontconfig.
constexpr auto kTahomaFile = "/usr/share/wine/fonts/tahoma.ttf";

// Asked of fontconfig rather than Qt: Qt would read every font the system has to answer, and a
// font registered after that makes it read them again.
bool SystemHasFamily(const char* family) {
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr), FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(FcObjectSetBuild(FC_FAMILY, nullptr),
                                                                              FcObjectSetDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(nullptr, pattern.get(), objects.get()), FcFontSetDestroy);
    return fonts && fonts->nfont > 0;
}

// Registered with fontconfig before Qt first lists the fonts, Tahoma is among them from the start.
void LoadTahoma() {
    if (SystemHasFamily("Tahoma") || !QFile::exists(kTahomaFile)) return;
    FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(kTahomaFile));
}

}  // namespace

void LoadStandInFonts() {
    static const bool loaded = [] {
        LoadTahoma();
        return true;
    }();
    (void)loaded;
}

// Named directly rather than as Qt's substitute: for a family it does not have, Qt first asks
// fontconfig for the whole list of fallback families, for every script, before it tries the
// substitute.
QFont StandInFor(QFont font) {
    static const bool hasCourierNew = SystemHasFamily("Courier New");
    if (!hasCourierNew && font.family() == QStringLiteral("Courier New"))
        font.setFamily(QStringLiteral("Liberation Mono"));
    return font;
}

QFont GridTextLayout(QFont font) {
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}
