#pragma once
// What every command-line program does alike: its name before each of its messages, its output on
// standard output, and a main() that ends any failure in one line and a status of ExitStatus.h.

#include "cli/common/ExitStatus.h"

#include <string>
#include <string_view>
#include <vector>

// What main() was given, with the arguments after the program's name in UTF-8 (Utf8Arguments).
struct ProgramArguments {
    int argc = 0;
    char** argv = nullptr;
    std::vector<std::string> utf8;
};

// The name RunProgram was given, which begins every message.
std::string_view ProgramName();

// A failure or a warning: one line "NAME: message" on standard error (PrintErrorLine).
void Complain(std::string_view message);

// Complains and gives back the status to end with, so that a failure reads `return Fail(...)`.
int Fail(std::string_view message, int status);

// False when standard output takes not all of the bytes.
bool WriteToStandardOutput(std::string_view bytes);

// Writes the help: kExitSuccess, or kExitUnusable when it cannot be written.
int WriteHelp(std::string_view help);

// The whole of main(): the program's name, standard streams that carry bytes as they are, and then
// `run`; whatever it throws ends in one line and kExitUnusable, never in an abort.
int RunProgram(std::string_view name, int argc, char** argv, int (*run)(const ProgramArguments&));
