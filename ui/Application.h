#pragma once

// What the program sets up once its QApplication exists and before the main window is
// created: the application icon and Qt's own translations for the user's language.
void SetUpApplication();
