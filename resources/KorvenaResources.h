#pragma once

#include <QPixmap>

// Makes the banner and the application icons (":/banner.png", ":/icons/korvena-<size>.png")
// available; they live in a static library, so they must be asked for once. Later calls do nothing.
void LoadKorvenaResources();

// One of those pictures. Read as the PNG it is: given by name alone, Qt would load every image
// plugin to ask each whether it knows the file.
QPixmap KorvenaPng(const QString& name);
