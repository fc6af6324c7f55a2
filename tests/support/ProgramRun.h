#pragma once
// Running one of the command-line programs to its end, as a script would.

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct ProgramRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs `program` with the arguments and standard input given; a program that does not end within
// the time ends the whole test run, so a hang cannot pass unnoticed.
ProgramRun RunProgram(const QString& program, const QStringList& arguments, const QByteArray& standardInput = {},
                      const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// The environment of a script on a server: no display, and no Qt platform chosen.
QProcessEnvironment EnvironmentWithoutDisplay();
