#pragma once

// Loads Qt's own translations (the texts of its dialogs' buttons and file errors) for the user's
// language, so a Russian desktop sees them in Russian. Does nothing when there are none.
void InstallQtTranslations();
