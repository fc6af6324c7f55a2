#include "platform/qt/StandInFonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QWidget>

namespace {

// A Tahoma clone with Cyrillic, shipped for another program and not registered with fontconfig.
constexpr auto kTahomaFile = "/usr/share/wine/fonts/tahoma.ttf";

void LoadTahoma(const QStringList& families) {
    if (families.contains(QStringLiteral("Tahoma")) || !QFile::exists(kTahomaFile)) return;
    QFontDatabase::addApplicationFont(kTahomaFile);
}

void SubstituteCourierNew(const QStringList& families) {
    if (families.contains(QStringLiteral("Courier New"))) return;
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

}  // namespace

void LoadStandInFonts() {
    static const bool loaded = [] {
        const QStringList families = QFontDatabase::families();
        LoadTahoma(families);
        SubstituteCourierNew(families);
        return true;
    }();
    (void)loaded;
}

void UseGridTextLayout(QWidget& widget) {
    QFont font = widget.font();
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferNoShaping);
    widget.setFont(font);
}
