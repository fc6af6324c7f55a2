/*
 * Binds the shared lookup of workshop files to the price list's file name, and finds the folder of
 * the running program.
 */
#include "quote/PriceListLocation.h"

#include "tables/WorkshopFileLocation.h"

#include <system_error>

namespace {

constexpr const char* kFileName = "prices.csv";

}  // namespace

std::filesystem::path UserPriceListPath() {
    return UserWorkshopFilePath(kFileName);
}

std::optional<std::filesystem::path> ExamplePriceListPath(const std::filesystem::path& programDir) {
    return ExampleWorkshopFilePath(programDir, kFileName);
}

bool IsExamplePriceList(const std::filesystem::path& path, const std::filesystem::path& programDir) {
    return IsExampleWorkshopFile(path, programDir, kFileName);
}

std::optional<std::filesystem::path> DefaultPriceListPath(const std::filesystem::path& programDir) {
    return DefaultWorkshopFilePath(programDir, kFileName);
}

std::filesystem::path ProgramDir(const char* argv0) {
    std::error_code error;
    // With an error code a failed read does not throw, and the path falls back to argv0.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return self.parent_path();
    // A relative argv0 is resolved against the current folder; a null one gives that folder
    // itself.
    return std::filesystem::absolute(argv0 ? argv0 : ".", error).parent_path();
}
