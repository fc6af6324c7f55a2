#pragma once
// How the command-line programs end; each --help tells its user the same.

// Everything asked for was done.
inline constexpr int kExitSuccess = 0;

// Some of the input failed (an order of a file, a piece no bar holds) and the rest was done.
// korvena-report also ends so when its report, answers or sketch cannot be written.
inline constexpr int kExitSomeFailed = 1;

// Nothing could be done: a bad command line, a bad single order, a file that cannot be read, or
// --help that cannot be written. korvena-plan also ends so when its plan cannot be written.
inline constexpr int kExitUnusable = 2;
