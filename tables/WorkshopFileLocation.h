#pragma once
// Where a workshop's own file (its price list, its materials) is found when none is chosen: the user's
// copy when it exists, else the example installed with the program.

#include <filesystem>
#include <optional>
#include <string_view>

// $XDG_CONFIG_HOME/korvena/NAME ($HOME/.config when the variable is unset; %APPDATA% on Windows),
// whether it exists or not.
std::filesystem::path UserWorkshopFilePath(std::string_view fileName);

// The example beside the program: in its folder (Windows), or in ../share/korvena (installed and in
// the build tree).
std::optional<std::filesystem::path> ExampleWorkshopFilePath(const std::filesystem::path& programDir,
                                                             std::string_view fileName);

// Whether `path` is the example's file, however it is named.
bool IsExampleWorkshopFile(const std::filesystem::path& path, const std::filesystem::path& programDir,
                           std::string_view fileName);

// The user's copy when it exists, else the example; nullopt when there is neither.
std::optional<std::filesystem::path> DefaultWorkshopFilePath(const std::filesystem::path& programDir,
                                                             std::string_view fileName);
