#pragma once
// The program's icon in its four sizes, given to the application once its window shows its first
// frame: decoding the icons and, under X, sending them with the window would otherwise come
// before the window appears.

class QWidget;

// Called before the window is shown.
void SetApplicationIconOnceShown(QWidget& window);
