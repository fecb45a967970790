// Finding the asset folder from where the executable sits: a build tree or an install.
#include "engine/core/assets.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/test_engine.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Layout {
    const char* folder;      // made under the temp dir
    const char* executable;  // relative to the temp dir
    const char* expected;    // relative to the temp dir; empty when nothing is found
};

TEST(Assets, FolderIsFoundBesideABuildOrInAnInstall) {
    const Layout layouts[] = {
        {"build/app/assets", "build/app/laneshift", "build/app/assets"},
        {"build/assets", "build/tests/test_engine_core", "build/assets"},
        {"usr/share/laneshift", "usr/bin/laneshift", "usr/share/laneshift"},
        {"usr/share/laneshift", "usr/games/laneshift", "usr/share/laneshift"},
        {"opt/share/other", "opt/bin/laneshift", ""},
    };
    for (const Layout& l : layouts) {
        testing_support::TempDir root;
        fs::create_directories(root.File(l.folder));
        const std::string expected = *l.expected ? root.File(l.expected) : std::string();
        EXPECT_EQ(Assets::FolderFor(root.File(l.executable)), expected) << l.executable;
    }
}

TEST(Assets, ABuildFolderWinsOverAnInstalledOne) {
    testing_support::TempDir root;
    fs::create_directories(root.File("prefix/share/laneshift"));
    fs::create_directories(root.File("prefix/assets"));
    EXPECT_EQ(Assets::FolderFor(root.File("prefix/bin/laneshift")), root.File("prefix/assets"));
}

}  // namespace
}  // namespace engine
