#pragma once
// Typing as the keyboard does it: one key press per character, carrying that character (for
// Cyrillic too, which QTest::keyClicks cannot type on every Qt).

#include <QString>

class QWidget;

void TypeText(QWidget* widget, const QString& text);
