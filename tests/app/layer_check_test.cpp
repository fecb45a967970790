// The build's layer check: a file above the engine that includes a
// third-party header, a layer that includes one above it, or a game folder
// that includes one above it in the game's order or round a cycle, stops the
// build with the file and the rule; the repository itself passes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/run_command.hpp"
#include "support/test_engine.hpp"

namespace {

using testing_support::CommandOutcome;

CommandOutcome Check(const std::string& root) {
    // ROOT is defined before -P because CMake passes a script only the definitions that precede
    // it. Standard error is merged in, as CMake prints its errors there.
    return testing_support::RunCommand(std::string(LANESHIFT_CMAKE) + " -DROOT=" + root + " -P " +
                                       LANESHIFT_SOURCE_DIR + "/cmake/check_layers.cmake 2>&1");
}

TEST(LayerCheck, TheRepositoryKeepsItsLayers) {
    const CommandOutcome r = Check(LANESHIFT_SOURCE_DIR);
    EXPECT_EQ(r.status, 0) << r.out;
}

// A tree of a few files, each with one include line, and whether the check lets it pass.
struct Tree {
    std::vector<std::pair<const char*, const char*>> files;  // path, what it includes
    bool allowed;
    const char* named;  // a file the message must name when it fails
};

void ExpectCheck(const Tree& tree) {
    testing_support::TempDir root;
    std::string listing;
    for (const auto& [path, include] : tree.files) {
        const std::filesystem::path file = std::filesystem::path(root.path()) / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "#include " << include << "\n";
        listing += std::string(path) + " " + include + "; ";
    }
    const CommandOutcome r = Check(root.path());
    EXPECT_EQ(r.status == 0, tree.allowed) << listing << "\n" << r.out;
    if (!tree.allowed) {
        EXPECT_NE(r.out.find(tree.named), std::string::npos) << r.out;
    }
}

TEST(LayerCheck, EachBrokenRuleStopsTheCheckNamingTheFile) {
    const Tree cases[] = {
        {{{"game/run/a.cpp", "<SDL.h>"}}, false, "game/run/a.cpp"},
        {{{"game/run/b.hpp", "<SDL2/SDL.h>"}}, false, "game/run/b.hpp"},
        {{{"sdk/c.cpp", "<sqlite3.h>"}}, false, "sdk/c.cpp"},
        {{{"content/d.cpp", "<GLES3/gl3.h>"}}, false, "content/d.cpp"},
        {{{"app/e.cpp", "<AL/al.h>"}}, false, "app/e.cpp"},
        {{{"game/world/f.cpp", "<btBulletCollisionCommon.h>"}}, false, "game/world/f.cpp"},
        {{{"engine/g.hpp", "\"game/run/game_manager.hpp\""}}, false, "engine/g.hpp"},
        {{{"content/h.cpp", "\"sdk/ad_runtime.hpp\""}}, false, "content/h.cpp"},
        {{{"sdk/i.cpp", "\"game/run/game_manager.hpp\""}}, false, "sdk/i.cpp"},
        {{{"game/util/j.cpp", "<vector>"}}, true, ""},
        {{{"game/vehicle/k.cpp", "<glm/gtc/quaternion.hpp>"}}, true, ""},
        {{{"content/l.cpp", "<toml++/toml.h>"}}, true, ""},
        {{{"game/scenes/m.cpp", "\"content/road/road_layout.hpp\""}}, true, ""},
        {{{"engine/n.cpp", "<SDL.h>"}}, true, ""},
        {{{"engine/o.cpp", "\"galleries/ui_gallery.hpp\""}}, false, "engine/o.cpp"},
        {{{"galleries/p.cpp", "\"game/base/ui_theme.hpp\""}}, false, "galleries/p.cpp"},
        {{{"galleries/q.cpp", "<SDL.h>"}}, false, "galleries/q.cpp"},
        {{{"galleries/r.cpp", "\"content/road/road_layout.hpp\""}}, true, ""},
        {{{"game/scenes/s.cpp", "\"galleries/ui_gallery.hpp\""}}, true, ""},
    };
    for (const Tree& c : cases) ExpectCheck(c);
}

// Inside game/ each folder may include itself and the folders below it in the
// order; a file outside the ordered folders, or files in a cycle, fail too.
TEST(LayerCheck, GameFoldersIncludeOnlyDownTheOrderAndNeverInACycle) {
    const Tree cases[] = {
        {{{"game/run/a.cpp", "\"game/vehicle/player_controller.hpp\""}}, true, ""},
        {{{"game/scenes/b.cpp", "\"game/autopilot/autopilot.hpp\""}}, true, ""},
        {{{"game/util/c.cpp", "\"game/base/tags.hpp\""}}, true, ""},
        {{{"game/vehicle/d.cpp", "\"game/run/game_manager.hpp\""}}, false, "game/vehicle/d.cpp"},
        {{{"game/frontend/e.cpp", "\"game/autopilot/menu_autopilot.hpp\""}},
         false,
         "game/frontend/e.cpp"},
        {{{"game/base/f.cpp", "\"game/util/pulse.hpp\""}}, false, "game/base/f.cpp"},
        {{{"game/g.cpp", "<vector>"}}, false, "game/g.cpp"},
        {{{"game/misc/h.cpp", "<vector>"}}, false, "game/misc/h.cpp"},
        // A header and its source are one file of the graph.
        {{{"game/run/i.hpp", "\"game/run/j.hpp\""},
          {"game/run/i.cpp", "\"game/run/i.hpp\""},
          {"game/run/j.hpp", "<string>"}},
         true,
         ""},
        {{{"game/run/k.hpp", "\"game/run/l.hpp\""}, {"game/run/l.cpp", "\"game/run/k.hpp\""}},
         false,
         "game/run/k, game/run/l"},
        {{{"game/run/m.cpp", "\"game/run/n.hpp\""},
          {"game/run/n.hpp", "\"game/run/o.hpp\""},
          {"game/run/o.cpp", "\"game/run/m.hpp\""},
          {"game/scenes/p.cpp", "\"game/run/m.hpp\""}},
         false,
         "game/run/m, game/run/n, game/run/o"},
    };
    for (const Tree& c : cases) ExpectCheck(c);
}

}  // namespace
