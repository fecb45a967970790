/*
 * Finds the asset folder and joins relative names onto it. A root set through SetRoot wins;
 * otherwise Root() uses one cached search that tries the environment variable, then folders around
 * the running executable, then a plain "assets".
 */
#include "engine/core/assets.hpp"

#include <cstdlib>
#include <filesystem>

namespace engine::Assets {
namespace {

namespace fs = std::filesystem;

std::string Search() {
    if (const char* env = std::getenv("LANESHIFT_ASSETS"); env && *env) return env;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Where the link cannot be read, "assets" under the working directory is the last resort.
    if (!ec) {
        if (std::string found = FolderFor(exe.string()); !found.empty()) return found;
    }
    return "assets";
}

std::string& Override() {
    static std::string root;
    return root;
}

}  // namespace

const std::string& Root() {
    // Searched once, on the first call, even while an override is set; later changes to the
    // environment variable go unseen.
    static const std::string searched = Search();
    return Override().empty() ? searched : Override();
}

void SetRoot(std::string root) {
    Override() = std::move(root);
}

std::string FolderFor(const std::string& executable) {
    const fs::path folder = fs::path(executable).parent_path();
    // build/<preset>/app/laneshift and build/<preset>/tests/test_x both sit one
    // below their build's assets/; an install has games/laneshift (or bin/) beside share/.
    for (const fs::path& candidate : {folder / "assets", folder.parent_path() / "assets",
                                      folder.parent_path() / "share" / "laneshift"}) {
        std::error_code ec;
        if (fs::is_directory(candidate, ec)) return candidate.lexically_normal().string();
    }
    return {};
}

std::string Path(std::string_view relative) {
    return Root() + "/" + std::string(relative);
}

}  // namespace engine::Assets
