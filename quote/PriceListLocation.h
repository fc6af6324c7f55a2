#pragma once
// Where the price list comes from when none is chosen: the user's own copy when it exists, else
// the example installed with the program.

#include <filesystem>
#include <optional>

// $XDG_CONFIG_HOME/korvena/prices.csv ($HOME/.config when the variable is unset; %APPDATA% on
// Windows), whether it exists or not.
std::filesystem::path UserPriceListPath();

// The example beside the program: in its folder (Windows), or in ../share/korvena (installed
// and in the build tree).
std::optional<std::filesystem::path> ExamplePriceListPath(const std::filesystem::path& programDir);

// Whether `path` is the example's file, however it is named.
bool IsExamplePriceList(const std::filesystem::path& path, const std::filesystem::path& programDir);

// The user's copy when it exists, else the example; nullopt when there is neither.
std::optional<std::filesystem::path> DefaultPriceListPath(const std::filesystem::path& programDir);

// The folder of the running program, for ExamplePriceListPath; `argv0` when the system cannot tell.
std::filesystem::path ProgramDir(const char* argv0);
