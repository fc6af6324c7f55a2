#pragma once

// Makes the banner and the application icons (":/banner.jpg", ":/icons/korvena-<size>.png")
// available; they live in a static library, so they must be asked for once. Later calls do nothing.
void LoadKorvenaResources();
