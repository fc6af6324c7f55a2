#pragma once
// The door widths the profiles are made for: sliding doors narrower than this bind in their
// guides; wider ones sag. An order outside them is still calculated, only warned about.

inline constexpr double kNarrowestDoor = 500;
inline constexpr double kWidestDoor = 1000;
