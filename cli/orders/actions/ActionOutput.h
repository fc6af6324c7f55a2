#pragma once
// What the actions of korvena-orders write: their messages on standard error and their output.

#include <string>

void Complain(const std::string& message);

// False when standard output takes not all of the bytes.
bool WriteAll(const std::string& bytes);
