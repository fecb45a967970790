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
    if (!ec) {
        // build/<preset>/app/laneshift and build/<preset>/tests/test_x both sit one below.
        for (const fs::path& candidate :
             {exe.parent_path() / "assets", exe.parent_path().parent_path() / "assets"}) {
            if (fs::is_directory(candidate, ec)) return candidate.string();
        }
    }
    return "assets";
}

std::string& Override() {
    static std::string root;
    return root;
}

}  // namespace

const std::string& Root() {
    static const std::string searched = Search();
    return Override().empty() ? searched : Override();
}

void SetRoot(std::string root) {
    Override() = std::move(root);
}

std::string Path(std::string_view relative) {
    return Root() + "/" + std::string(relative);
}

}  // namespace engine::Assets
