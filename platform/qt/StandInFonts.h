#pragma once
// The window is designed for Tahoma and Courier New. Where they are missing, metric-compatible
// stand-ins from the system's packages take their place so that every caption fits as designed.

class QWidget;

// Registers the stand-ins once; later calls do nothing.
void LoadStandInFonts();

// Lays the widget's text out in whole pixels per character, as the system the window was
// designed on does; a fixed-pitch box then holds exactly the columns it was made for.
void UseWholePixelAdvances(QWidget& widget);
