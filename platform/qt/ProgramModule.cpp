/*
 * Tries the candidate paths in order and returns the first entry that resolves. Each failure
 * overwrites `error`, so it ends with the last failed path's message and may be filled even on
 * success.
 */
#include "platform/qt/ProgramModule.h"

#include <QCoreApplication>
#include <QLibrary>

QFunctionPointer ResolveInProgramModule(const QString& name, const char* symbol, QString& error) {
    const QString programDir = QCoreApplication::applicationDirPath();
    for (const QString& path :
         {programDir + '/' + name, programDir + "/../bin/" + name, programDir + "/../libexec/korvena/" + name}) {
        QLibrary module(path);
        if (const QFunctionPointer entry = module.resolve(symbol)) return entry;
        error = module.errorString();
    }
    return nullptr;
}
