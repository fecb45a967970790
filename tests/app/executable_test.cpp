// The laneshift executable as a user or CI runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

struct Outcome {
    int status;
    std::string out;
};

Outcome Launch(const std::string& args) {
    const std::string command = std::string(LANESHIFT_BINARY) + " " + args + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    Outcome outcome{-1, {}};
    if (!pipe) return outcome;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        outcome.out.append(buffer.data(), n);
    const int raw = pclose(pipe);
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return outcome;
}

TEST(Executable, HeadlessReportCountsFramesAndSimulatedSeconds) {
    const Outcome r = Launch("--headless --frames 120 --report");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("\"frames\":120"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"seconds\":2"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.front(), '{');
}

TEST(Executable, SameSeedGivesTheSameRun) {
    const Outcome a = Launch("--headless --seconds 3 --seed 11 --report");
    const Outcome b = Launch("--headless --seconds 3 --seed 11 --report");
    EXPECT_EQ(a.out, b.out);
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
