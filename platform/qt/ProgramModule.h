#pragma once
// The program's own loadable modules, which keep rarely used libraries (the cutting planner's
// solvers, the printing system's client) out of the program's start-up.

#include <QFunctionPointer>
#include <QString>

// Loads the module `name` and returns its entry `symbol`: the module beside the program in the
// build tree (tests run from a folder beside bin/), or in the program's own folder under libexec
// once installed (not under lib/, which is the linker's). Null when no module gives the entry;
// `error` then says why.
QFunctionPointer ResolveInProgramModule(const QString& name, const char* symbol, QString& error);
