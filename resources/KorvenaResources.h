#pragma once

#include <QImage>
#include <QPixmap>

// Makes the banner and the application icons (":/banner.png", ":/banner.rgbx", ":/icons/korvena-<size>.png")
// available; they live in a static library, so they must be asked for once. Later calls do nothing.
void LoadKorvenaResources();

// One of those pictures. Read as the PNG it is: given by name alone, Qt would load every image
// plugin to ask each whether it knows the file.
QPixmap KorvenaPng(const QString& name);

// The banner of the main window, from its pixels stored as they are (":/banner.rgbx": rows of red,
// green, blue and 255 bytes, not compressed): decoding the PNG took about as long as the rest of the
// window's pictures together. The image reads the program's own copy of the pixels in place, so a
// pixmap made of it without format conversion neither copies nor converts them; painting on it
// copies them first. Null when the stored pixels do not fill it.
QImage KorvenaBanner();
