// The game's own command-line options: parsed with the engine's, listed by
// --help, and each bad value named.
#include "game/scenes/game_options.hpp"

#include <gtest/gtest.h>

#include "engine/platform/launch_options.hpp"

namespace {

using namespace game;

// Builds an argument list, runs the engine's parser over it with the table of game options, and
// checks the two places a result lands: the caller's GameOptions and the returned ParseResult with
// its engine options and error text. The arguments come by value so that a program name can go in
// at index 0, as in a real argv. The usage text is built from the same table, so its test covers
// the listing without parsing.
engine::ParseResult Parse(GameOptions& o, std::vector<const char*> args) {
    args.insert(args.begin(), "laneshift");
    return engine::ParseCommandLine(static_cast<int>(args.size()), args.data(), GameOptionTable(o));
}

TEST(GameOptions, EveryOptionReachesItsFieldBesideTheEnginesOwn) {
    GameOptions o;
    // Both spellings appear, `--ads=never` and `--seed 4`, and engine options stand among the
    // game's.
    const engine::ParseResult r =
        Parse(o, {"--autopilot", "--fps", "--car", "9", "--headless", "--ads=never", "--audition",
                  "play", "--gallery", "content", "--gallery-shots", "/tmp/shots", "--seed", "4"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(o.autopilot);
    EXPECT_TRUE(o.fps);
    EXPECT_EQ(o.car, 9);
    EXPECT_EQ(o.ads, "never");
    EXPECT_EQ(o.audition, "play");
    EXPECT_EQ(o.gallery, "content");
    EXPECT_EQ(o.galleryShots, "/tmp/shots");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.seed, 4u);
}

TEST(GameOptions, BadValuesNameTheProblem) {
    const struct {
        std::vector<const char*> args;
        const char* expected;
    } cases[] = {
        {{"--car", "10"}, "--car expects a number from 0 to 9"},
        {{"--car", "-1"}, "--car expects a number from 0 to 9"},
        {{"--car"}, "--car needs a value (N)"},
        {{"--ads", "sometimes"}, "--ads expects always|never|random"},
        {{"--gallery", "menu"}, "--gallery expects ui|render|content"},
        {{"--autopilot=yes"}, "--autopilot takes no value"},
        {{"--fps=1"}, "--fps takes no value"},
        {{"--audition", ""}, "--audition expects a value"},
    };
    for (const auto& c : cases) {
        // Fresh options for each row, so no earlier value carries over.
        GameOptions o;
        const engine::ParseResult r = Parse(o, c.args);
        // Compares only the start, so a message may say more after the expected words.
        EXPECT_TRUE(r.error.starts_with(c.expected)) << c.args[0] << ": " << r.error;
    }
}

TEST(GameOptions, UsageListsTheGamesOptionsAfterTheEngines) {
    GameOptions o;
    const std::string usage = engine::UsageText(GameOptionTable(o));
    const size_t engineEnd = usage.find("--quality");
    ASSERT_NE(engineEnd, std::string::npos);
    // The blank after `--gallery` keeps it from matching `--gallery-shots`.
    for (const char* name :
         {"--autopilot", "--car", "--ads", "--audition", "--gallery ", "--gallery-shots"}) {
        // A missing name gives npos, which also exceeds engineEnd; the next check rules that out.
        EXPECT_GT(usage.find(name), engineEnd) << name;
        EXPECT_NE(usage.find(name), std::string::npos) << name;
    }
    EXPECT_EQ(engine::UsageText().find("--car"), std::string::npos) << "the engine knows no car";
}

}  // namespace
