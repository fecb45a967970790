// The build's layer check: a file above the engine that includes a
// third-party header, or a layer that includes one above it, stops the build
// with the file and the rule; the repository itself passes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/run_command.hpp"
#include "support/test_engine.hpp"

namespace {

using testing_support::CommandOutcome;

CommandOutcome Check(const std::string& root) {
    return testing_support::RunCommand(std::string(LANESHIFT_CMAKE) + " -DROOT=" + root + " -P " +
                                       LANESHIFT_SOURCE_DIR + "/cmake/check_layers.cmake 2>&1");
}

TEST(LayerCheck, TheRepositoryKeepsItsLayers) {
    const CommandOutcome r = Check(LANESHIFT_SOURCE_DIR);
    EXPECT_EQ(r.status, 0) << r.out;
}

TEST(LayerCheck, EachBrokenRuleStopsTheCheckNamingTheFile) {
    const struct {
        const char* file;
        const char* include;
        bool allowed;
    } cases[] = {
        {"game/a.cpp", "<SDL.h>", false},
        {"game/b.hpp", "<SDL2/SDL.h>", false},
        {"sdk/c.cpp", "<sqlite3.h>", false},
        {"content/d.cpp", "<GLES3/gl3.h>", false},
        {"app/e.cpp", "<AL/al.h>", false},
        {"game/f.cpp", "<btBulletCollisionCommon.h>", false},
        {"engine/g.hpp", "\"game/run/game_manager.hpp\"", false},
        {"content/h.cpp", "\"sdk/ad_runtime.hpp\"", false},
        {"sdk/i.cpp", "\"game/run/game_manager.hpp\"", false},
        {"game/j.cpp", "<vector>", true},
        {"game/k.cpp", "<glm/gtc/quaternion.hpp>", true},
        {"content/l.cpp", "<toml++/toml.h>", true},
        {"game/m.cpp", "\"content/road/road_layout.hpp\"", true},
        {"engine/n.cpp", "<SDL.h>", true},
        {"engine/o.cpp", "\"galleries/ui_gallery.hpp\"", false},
        {"galleries/p.cpp", "\"game/base/ui_theme.hpp\"", false},
        {"galleries/q.cpp", "<SDL.h>", false},
        {"galleries/r.cpp", "\"content/road/road_layout.hpp\"", true},
        {"game/s.cpp", "\"galleries/ui_gallery.hpp\"", true},
    };
    for (const auto& c : cases) {
        testing_support::TempDir root;
        const std::filesystem::path file = std::filesystem::path(root.path()) / c.file;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "#include " << c.include << "\n";
        const CommandOutcome r = Check(root.path());
        EXPECT_EQ(r.status == 0, c.allowed) << c.file << " " << c.include << "\n" << r.out;
        if (!c.allowed) {
            EXPECT_NE(r.out.find(c.file), std::string::npos) << r.out;
        }
    }
}

}  // namespace
