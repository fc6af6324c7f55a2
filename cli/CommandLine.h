#pragma once

#include <string>
#include <vector>

// The arguments after the program name, in UTF-8 on every system. Windows hands main() its
// arguments in the ANSI code page, which loses Cyrillic on most machines; there they are taken
// from the wide-character command line instead.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Makes standard output take bytes as they are. On Windows it would otherwise turn the LF of
// every CR LF line end into a second CR LF.
void WriteStandardOutputAsBytes();
