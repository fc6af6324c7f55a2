#include "quote/PriceListLocation.h"

#include <cstdlib>
#include <system_error>

namespace {

constexpr const char* kFileName = "prices.csv";

bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::filesystem::path ConfigHome() {
#ifdef _WIN32
    if (const char* appData = std::getenv("APPDATA")) return appData;
#endif
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) return config;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".config";
}

}  // namespace

std::filesystem::path UserPriceListPath() {
    return ConfigHome() / "korvena" / kFileName;
}

std::optional<std::filesystem::path> ExamplePriceListPath(const std::filesystem::path& programDir) {
    for (const std::filesystem::path& path :
         {programDir / kFileName, programDir / ".." / "share" / "korvena" / kFileName})
        if (IsFile(path)) return path.lexically_normal();
    return std::nullopt;
}

bool IsExamplePriceList(const std::filesystem::path& path, const std::filesystem::path& programDir) {
    const std::optional<std::filesystem::path> example = ExamplePriceListPath(programDir);
    std::error_code error;
    return example && std::filesystem::equivalent(path, *example, error);
}

std::optional<std::filesystem::path> DefaultPriceListPath(const std::filesystem::path& programDir) {
    if (const std::filesystem::path user = UserPriceListPath(); IsFile(user)) return user;
    return ExamplePriceListPath(programDir);
}

std::filesystem::path ProgramDir(const char* argv0) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return self.parent_path();
    return std::filesystem::absolute(argv0 ? argv0 : ".", error).parent_path();
}
