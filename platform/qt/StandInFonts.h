#pragma once
// The window is designed for Tahoma and Courier New. Where they are missing, metric-compatible
// stand-ins from the system's packages take their place so that every caption fits as designed.

#include <QFont>

// Registers the stand-ins once; later calls do nothing. Called before anything asks Qt for a
// font, or Qt misses Tahoma.
void LoadStandInFonts();

// The font with the stand-in family when its own family is one the system lacks.
QFont StandInFor(QFont font);

// The font that lays text out on a grid of whole-pixel character cells, as the system the window
// was designed on does, so a fixed-pitch box holds exactly the columns it was made for; and
// without the text shaper, which plain Latin and Cyrillic text does not need and which would
// otherwise take most of the time of every new report.
QFont GridTextLayout(QFont font);
