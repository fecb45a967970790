// The laneshift executable as a user or CI runs it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "support/run_command.hpp"

namespace {

using Outcome = testing_support::CommandOutcome;

// Drops stderr, so the output holds only what the game prints to stdout and a report can be
// checked from its first character. Tests that look for messages call RunCommand with redirections
// of their own.
Outcome Launch(const std::string& args) {
    return testing_support::RunCommand(std::string(LANESHIFT_GAME_COMMAND) + " " + args +
                                       " 2>/dev/null");
}

TEST(Executable, HeadlessReportCountsFramesAndSimulatedSeconds) {
    // At 60 frames to the simulated second, 120 frames make 2 seconds. The comma in the expected
    // text ends the number, so 2.5 or 20 would not match.
    const Outcome r = Launch("--headless --frames 120 --report");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("\"frames\":120"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"seconds\":2,"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.front(), '{');
}

// Long enough for the countdown to end and the autopilot to meet traffic, so
// the seed has something to change.
TEST(Executable, SameSeedGivesTheSameRunAndAnotherSeedAnother) {
    // Ends with the option's name so that each launch only appends its seed.
    const std::string run = "--headless --scene 2 --autopilot --seconds 12 --report --seed ";
    const Outcome a = Launch(run + "11");
    const Outcome b = Launch(run + "11");
    const Outcome c = Launch(run + "12");
    // Two runs that never got as far as driving could match without showing anything about the
    // seed, so the test stops here unless play has begun.
    ASSERT_NE(a.out.find("\"gameState\":\"playing\""), std::string::npos) << a.out;
    EXPECT_EQ(a.out, b.out);
    EXPECT_NE(a.out, c.out);
}

// Finds the key in quotes and reads the number behind it; the 3 covers two quotes and a colon, so
// "seconds" skips 10 characters. stod stops at the first character that is not part of the number.
// A missing key gives -1, which fails the callers' checks for a value above zero.
double ReportNumber(const std::string& report, const std::string& key) {
    const size_t at = report.find("\"" + key + "\":");
    return at == std::string::npos ? -1.0 : std::stod(report.substr(at + key.size() + 3));
}

// A launch with a window shows a picture of its own before its first scene
// is made, and says when each came in its report.
TEST(Executable, AWindowedLaunchShowsAPictureBeforeItsFirstScene) {
    const std::string profile = "/tmp/laneshift-first-frame-" + std::to_string(::getpid()) + ".db";
    // Without --headless the launch takes the path that opens a window, and SDL's offscreen driver
    // lets it do so on a machine with no display.
    const Outcome r = testing_support::RunCommand(
        "SDL_VIDEODRIVER=offscreen " + std::string(LANESHIFT_GAME_COMMAND) +
        " --frames 3 --report --profile " + profile + " 2>/dev/null");
    // Removed before the assertion, which leaves the test at once when it fails and would leave
    // the file behind.
    std::remove(profile.c_str());
    ASSERT_EQ(r.status, 0) << r.out;
    const double window = ReportNumber(r.out, "firstFrameSeconds");
    const double scene = ReportNumber(r.out, "firstSceneFrameSeconds");
    EXPECT_GT(window, 0.0) << r.out;
    EXPECT_GT(scene, 0.0) << r.out;
    EXPECT_LT(window, scene) << r.out;
}

TEST(Executable, HelpAndVersionExitCleanly) {
    EXPECT_EQ(Launch("--help").status, 0);
    const std::string help = Launch("--help").out;
    for (const char* option : {"--headless", "--car", "--autopilot", "--gallery"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
    EXPECT_NE(Launch("--version").out.find("laneshift "), std::string::npos);
}

TEST(Executable, ALaunchOpensOnTheBootSceneAndAnUnknownSceneIsRefused) {
    const std::string profile =
        "--profile /tmp/laneshift-executable-test-" + std::to_string(::getpid()) + ".db";
    // Two frames are too few to leave the boot scene, so the report still names scene 0; the six
    // seconds of the next launch are enough to reach scene 1.
    const Outcome boot = Launch("--headless --frames 2 --report " + profile);
    EXPECT_EQ(boot.status, 0);
    EXPECT_NE(boot.out.find("\"scene\":0"), std::string::npos) << boot.out;
    const Outcome menu = Launch("--headless --seconds 6 --report " + profile);
    EXPECT_NE(menu.out.find("\"scene\":1"), std::string::npos) << menu.out;
    // Skips the ten characters of "--profile " with its space, which leaves the bare path.
    std::remove(profile.substr(10).c_str());
    // The interface gallery has no scene 0.
    EXPECT_EQ(Launch("--gallery ui --headless --scene 0 --frames 2").status, 2);
}

TEST(Executable, EachGalleryHelpListsOpensItsScene) {
    const std::string help = Launch("--help").out;
    const std::string profile = "/tmp/laneshift-gallery-test-" + std::to_string(::getpid()) + ".db";
    // This list is fixed, so a new gallery has to be added by hand. Each name must appear in the
    // help text, and each gallery reports the same scene index, 9.
    for (const char* gallery : {"ui", "render", "content"}) {
        EXPECT_NE(help.find(gallery), std::string::npos) << gallery;
        const Outcome shown = Launch(std::string("--gallery ") + gallery +
                                     " --headless --frames 3 --report --profile " + profile);
        EXPECT_EQ(shown.status, 0) << gallery << ": " << shown.out;
        EXPECT_NE(shown.out.find("\"scene\":9"), std::string::npos) << gallery << ": " << shown.out;
    }
    std::remove(profile.c_str());
}

// Every option --help lists, each with a value it refuses: a message naming the option and
// the value, the usage, and status 2, before anything starts.
TEST(Executable, EveryOptionWithABadValueExitsWithStatusTwo) {
    const struct {
        // Goes through the shell, so '' reaches the game as an empty argument, which is a
        // different case from giving no value at all.
        const char* args;
        // What follows the "laneshift: " prefix. It may be only the start of the message, as in
        // "--frames expects a number from 1 to", where the upper limit is already checked by
        // another row.
        const char* says;
    } cases[] = {
        {"--bogus", "unknown option --bogus"},
        {"--help=1", "--help takes no value"},
        {"--version=x", "--version takes no value"},
        {"--headless=yes", "--headless takes no value"},
        {"--frames", "--frames needs a value (N)"},
        {"--frames x", "--frames expects a number from 1 to 100000000, got \"x\""},
        {"--frames 0", "--frames expects a number from 1 to"},
        {"--seconds -1", "--seconds expects a number from 0 to 10000000, got \"-1\""},
        {"--seconds nan", "--seconds expects a number"},
        {"--seed abc", "--seed expects a number"},
        {"--profile ''", "--profile expects a value"},
        {"--scene -1", "--scene expects a number from 0 to 999"},
        {"--headless --scene 42", "no scene has build index 42"},
        {"--report=1", "--report takes no value"},
        {"--memory-mb 0", "--memory-mb expects a number from 1 to"},
        {"--platform ios", "--platform expects android|desktop"},
        {"--network maybe", "--network expects on|off"},
        {"--dpi nan", "--dpi expects a number from 10 to 2000"},
        {"--window 0x0", "--window expects WIDTHxHEIGHT"},
        {"--window 1x1",
         "--window expects WIDTHxHEIGHT from 160x120 to 16384x16384, for example 1280x720, got "
         "\"1x1\""},
        {"--fullscreen=1", "--fullscreen takes no value"},
        {"--screenshot", "--screenshot needs a value (PATH)"},
        {"--at -1", "--at expects a number from 0 to"},
        {"--quality 3", "--quality expects a number from 0 to 2"},
        {"--autopilot=yes", "--autopilot takes no value"},
        {"--fps=1", "--fps takes no value"},
        {"--car 12", "--car expects a number from 0 to 9, got \"12\""},
        {"--ads sometimes", "--ads expects always|never|random"},
        {"--store sometimes", "--store expects always|never|random"},
        {"--audition ''", "--audition expects a value"},
        {"--gallery menu", "--gallery expects ui|render|content"},
        {"--place moon", "--place expects countryside|coast|desert|mountains|city, got \"moon\""},
        {"--weather hail", "--weather expects clear|rain|fog|snow"},
        {"--gallery-shots", "--gallery-shots needs a value (DIR)"},
        {"--replay", "--replay needs a value (FILE)"},
        {"--verify ''", "--verify expects a value"},
        {"--safe-area 1,2", "--safe-area expects LEFT,TOP,RIGHT,BOTTOM"},
        {"--safe-area 0,400,0,400", "--safe-area leaves no room in the 1280x720 window"},
        {"--tilt 0:nan", "--tilt expects T:DEG,T:DEG,..."},
    };
    // Gathers the arguments of all rows, each followed by a space, so that an option standing last
    // in its row can still be found with its end marked.
    std::string tried;
    for (const auto& c : cases) {
        const Outcome r = testing_support::RunCommand(std::string(LANESHIFT_GAME_COMMAND) + " " +
                                                      c.args + " 2>&1 >/dev/null");
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.out.find(std::string("laneshift: ") + c.says), std::string::npos)
            << c.args << ": " << r.out;
        tried += std::string(c.args) + " ";
    }
    // A new option joins the table.
    const std::string help = Launch("--help").out;
    // An option in the help text starts a line after two spaces. The match begins at the newline,
    // so at + 3 is the first dash, and the name runs to the next space or newline: "\n  --seed N"
    // gives --seed.
    for (size_t at = help.find("\n  --"); at != std::string::npos;
         at = help.find("\n  --", at + 1)) {
        const std::string option = help.substr(at + 3, help.find_first_of(" \n", at + 3) - at - 3);
        // The space or equals sign marks the end of the name. Without it a row for --gallery-shots
        // would count as covering --gallery.
        const bool covered = tried.find(option + " ") != std::string::npos ||
                             tried.find(option + "=") != std::string::npos;
        EXPECT_TRUE(covered) << option << " has no bad case";
    }
}

// A launch that shows a window, on a machine missing a device: no display and no video
// driver stop with a reason and status 1; no sound device plays on silent.
TEST(Executable, AMissingDeviceIsNamedAndEndsOrPlaysOnAsTheGameCan) {
    const std::string profile = "/tmp/laneshift-device-test-" + std::to_string(::getpid()) + ".db";
    // Each row takes away one thing. The last keeps a working video driver, so only the sound
    // device is missing and the launch can still end with status 0.
    const struct {
        const char* environment;
        int status;
        const char* says;
    } cases[] = {
        // SDL would fall back to drawing offscreen: a game nobody can see or close.
        {"-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", 1, "laneshift: no display"},
        {"SDL_VIDEODRIVER=none-such", 1, "laneshift: no video device"},
        {"SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=none-such", 0,
         "no audio output device could be opened; the game runs silent"},
    };
    for (const auto& c : cases) {
        // Run through env because some rows unset variables with -u, which an assignment in front
        // of a command cannot do.
        const Outcome r = testing_support::RunCommand(
            std::string("env ") + c.environment + " " + LANESHIFT_GAME_COMMAND +
            " --frames 3 --profile " + profile + " 2>&1 >/dev/null");
        EXPECT_EQ(r.status, c.status) << c.environment << ": " << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.environment << ": " << r.out;
    }
    std::remove(profile.c_str());
}

}  // namespace
