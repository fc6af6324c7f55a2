#pragma once

#include "cli/common/Program.h"
#include "drawing/PictureFileError.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>

// The command-line tools draw their pictures with Qt; scripts run without a display, and then
// Qt draws off screen. Call before the QGuiApplication is made.
inline void UseOffscreenWithoutDisplay() {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY") &&
        !qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Runs `draw`, which writes a picture file, with the Qt application it draws with; a file it cannot
// write is told on standard error, and false returned.
template <typename Draw>
bool DrawPictureFile(int argc, char** argv, Draw&& draw) {
    UseOffscreenWithoutDisplay();
    QGuiApplication application(argc, argv);
    try {
        draw();
    } catch (const PictureFileError& error) {
        Complain(error.what());
        return false;
    }
    return true;
}
