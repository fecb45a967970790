// The laneshift executable as a user or CI runs it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "support/run_command.hpp"

namespace {

using Outcome = testing_support::CommandOutcome;

Outcome Launch(const std::string& args) {
    return testing_support::RunCommand(std::string(LANESHIFT_BINARY) + " " + args + " 2>/dev/null");
}

TEST(Executable, HeadlessReportCountsFramesAndSimulatedSeconds) {
    const Outcome r = Launch("--headless --frames 120 --report");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("\"frames\":120"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"seconds\":2,"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.front(), '{');
}

// Long enough for the countdown to end and the autopilot to meet traffic, so
// the seed has something to change.
TEST(Executable, SameSeedGivesTheSameRunAndAnotherSeedAnother) {
    const std::string run = "--headless --scene 2 --autopilot --seconds 12 --report --seed ";
    const Outcome a = Launch(run + "11");
    const Outcome b = Launch(run + "11");
    const Outcome c = Launch(run + "12");
    ASSERT_NE(a.out.find("\"gameState\":\"playing\""), std::string::npos) << a.out;
    EXPECT_EQ(a.out, b.out);
    EXPECT_NE(a.out, c.out);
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
    const Outcome boot = Launch("--headless --frames 2 --report " + profile);
    EXPECT_EQ(boot.status, 0);
    EXPECT_NE(boot.out.find("\"scene\":0"), std::string::npos) << boot.out;
    const Outcome menu = Launch("--headless --seconds 6 --report " + profile);
    EXPECT_NE(menu.out.find("\"scene\":1"), std::string::npos) << menu.out;
    std::remove(profile.substr(10).c_str());
    // The interface gallery has no scene 0.
    EXPECT_EQ(Launch("--gallery ui --headless --scene 0 --frames 2").status, 2);
}

TEST(Executable, BadOptionsExitWithStatusTwo) {
    for (const char* args : {"--bogus", "--frames", "--frames x", "--platform ios", "--car 12",
                             "--headless --scene 42"}) {
        EXPECT_EQ(Launch(args).status, 2) << args;
    }
}

}  // namespace
