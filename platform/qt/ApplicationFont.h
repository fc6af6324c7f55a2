#pragma once
// Qt's line edits lay out their empty text in the application's font the moment they are created,
// before the font of the window they are created in reaches them. A window with a font of its own
// would make Qt load the application's font for that alone, a font the window never shows; the
// window is created in its own font instead.

#include <QFont>

#include <functional>

// Runs `create` with `font` as the application's font, then gives the application its own font
// back, also when `create` throws. Windows and widgets that take the application's font take it
// again then, so none of them keeps `font`.
void CreateInFont(const QFont& font, const std::function<void()>& create);
