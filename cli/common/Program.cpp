/*
 * Holds the program's name in one variable for the whole process, set by RunProgram before
 * anything that can fail, so that the message of any exception it catches already begins with it.
 */
#include "cli/common/Program.h"

#include "cli/common/CommandLine.h"
#include "cli/common/ErrorLine.h"

#include <cstdio>
#include <exception>

namespace {

std::string_view programName;

}  // namespace

std::string_view ProgramName() {
    return programName;
}

void Complain(std::string_view message) {
    PrintErrorLine(std::string(programName) + ": " + std::string(message));
}

int Fail(std::string_view message, int status) {
    Complain(message);
    return status;
}

bool WriteToStandardOutput(std::string_view bytes) {
    // fwrite may only fill the buffer, so the flush is part of the test: a full disk can show
    // itself first there.
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0;
}

int WriteHelp(std::string_view help) {
    return WriteToStandardOutput(help) ? kExitSuccess : kExitUnusable;
}

int RunProgram(std::string_view name, int argc, char** argv, int (*run)(const ProgramArguments&)) {
    programName = name;
    try {
        UseStandardStreamsAsBytes();
        return run({argc, argv, Utf8Arguments(argc, argv)});
    } catch (const std::exception& error) {
        return Fail(error.what(), kExitUnusable);
    } catch (...) {
        return Fail("unexpected failure", kExitUnusable);
    }
}
