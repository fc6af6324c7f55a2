/*
 * Builds the path of a workshop file in the user's configuration folder, and falls back to an
 * example found relative to the program's folder.
 */
#include "tables/WorkshopFileLocation.h"

#include <cstdlib>
#include <system_error>

namespace {

// The error_code overload makes a missing or inaccessible path count as no file instead of
// throwing.
bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::filesystem::path ConfigHome() {
#ifdef _WIN32
    if (const char* appData = std::getenv("APPDATA")) return appData;
#endif
    // An empty variable is treated as unset. Without HOME as well, the result is .config under the
    // current directory.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) return config;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".config";
}

}  // namespace

std::filesystem::path UserWorkshopFilePath(std::string_view fileName) {
    return ConfigHome() / "korvena" / fileName;
}

std::optional<std::filesystem::path> ExampleWorkshopFilePath(const std::filesystem::path& programDir,
                                                             std::string_view fileName) {
    // The first existing file wins. Normalising is purely textual:
    // /opt/k/bin/../share/korvena/a.csv becomes /opt/k/share/korvena/a.csv.
    for (const std::filesystem::path& path :
         {programDir / fileName, programDir / ".." / "share" / "korvena" / fileName})
        if (IsFile(path)) return path.lexically_normal();
    return std::nullopt;
}

bool IsExampleWorkshopFile(const std::filesystem::path& path, const std::filesystem::path& programDir,
                           std::string_view fileName) {
    const std::optional<std::filesystem::path> example = ExampleWorkshopFilePath(programDir, fileName);
    std::error_code error;
    // Compares the files themselves rather than the spelling of their paths, so a link to the
    // example matches too; a failed comparison gives false.
    return example && std::filesystem::equivalent(path, *example, error);
}

std::optional<std::filesystem::path> DefaultWorkshopFilePath(const std::filesystem::path& programDir,
                                                             std::string_view fileName) {
    if (const std::filesystem::path user = UserWorkshopFilePath(fileName); IsFile(user)) return user;
    return ExampleWorkshopFilePath(programDir, fileName);
}
