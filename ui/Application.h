#pragma once
// The program's start-up, the same for the program, its benchmarks and its screenshot tools.

#include <memory>

class TForm1;

// What the program sets up once its QApplication exists and before the main window is
// created: its resources, its desktop file name and Qt's own translations for the user's language.
void SetUpApplication();

// The whole start-up once the QApplication exists: SetUpApplication, then the main window created
// (with its fonts and resources) and shown with its first report; the application icon follows once
// the window shows.
std::unique_ptr<TForm1> StartProgram();
