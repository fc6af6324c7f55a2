#pragma once
// A control's text as the calculation reads it: Windows-1251 bytes.

#include <QString>

#include <string>

// Every character Windows-1251 lacks becomes "?", as the system's own conversion to the
// single-byte code page does; so a pasted foreign character still reads as a (bad) text.
std::string ToAnsi(const QString& text);
