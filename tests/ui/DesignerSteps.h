#pragma once
// What a user does in the designer, through its widgets: the clicks, keys and drags the designer's
// tests and its screenshots share.

#include <QString>

#include <cstddef>

class PicturesWindow;
class TForm1;

// Opens the pictures window from the main window's menu, on the «Эскиз» tab; nullptr when it does not show.
PicturesWindow* OpenDesigner(TForm1& form);

void ClickSection(PicturesWindow& pictures, std::size_t door, std::size_t section);
void PressKey(PicturesWindow& pictures, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The material of the panel's drop-down with this code, chosen as a click on it does.
void ChooseMaterial(PicturesWindow& pictures, const QString& code);
void TypeHeight(PicturesWindow& pictures, int millimetres);
// One of the panel's buttons, by its object name (addFrame, removeFrame, copyAll, undo, redo).
void ClickButton(PicturesWindow& pictures, const char* name);
// «Как у двери N…»'s item for door `door` (0: the first).
void CopyToDoor(PicturesWindow& pictures, std::size_t door);
// A middle frame dragged `pixels` down (up when negative) in a few moves.
void DragFrame(PicturesWindow& pictures, std::size_t door, std::size_t frame, int pixels);
// The panel's status line.
QString DesignerStatus(PicturesWindow& pictures);
