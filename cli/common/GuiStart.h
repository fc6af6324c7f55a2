#pragma once

#include <QByteArray>
#include <QtGlobal>

// The command-line tools draw their pictures with Qt; scripts run without a display, and then
// Qt draws off screen. Call before the QGuiApplication is made.
inline void UseOffscreenWithoutDisplay() {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY") &&
        !qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
