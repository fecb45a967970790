// --verify and --replay on the files a played run leaves beside its profile:
// a sound file verifies, headless playback reaches the same line, a damaged
// or missing one is refused with a reason, and neither touches the profile,
// even while a game holds it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/whole_file.hpp"
#include "engine/prefs/profile_lock.hpp"
#include "support/run_command.hpp"

namespace {

namespace fs = std::filesystem;
using Outcome = testing_support::CommandOutcome;

// Standard error is dropped in the shell, so out holds only what the game prints to standard
// output and the tests can compare it exactly.
Outcome Launch(const std::string& args) {
    return testing_support::RunCommand(std::string(LANESHIFT_BINARY) + " " + args + " 2>/dev/null");
}

// Fixture that plays one short headless run into a folder of its own and removes that folder when
// the test ends. The process id in the folder's name keeps test processes running side by side
// apart. The order of the fields matters: profile is built from folder, and both must exist before
// the constructor's body uses them.
struct PlayedRun {
    PlayedRun() {
        // Clears what an earlier process with the same id may have left, so an old replay cannot
        // pass for this run's.
        fs::remove_all(folder);
        fs::create_directories(folder);
        Launch("--headless --scene 2 --autopilot --seconds 14 --seed 5 --profile " +
               profile.string());
        // Keeps the last entry listed, which is the one replay a single run leaves. With an empty
        // replays folder the path stays empty, and the tests assert on that first.
        for (const auto& entry : fs::directory_iterator(folder / "replays")) file = entry.path();
    }
    ~PlayedRun() { fs::remove_all(folder); }
    fs::path folder =
        fs::temp_directory_path() / ("laneshift-replays-" + std::to_string(::getpid()));
    fs::path profile = folder / "profile.db";
    fs::path file;
};

TEST(ReplayCommands, APlayedRunVerifiesAndPlaysBackWhileTheGameHoldsTheProfile) {
    PlayedRun run;
    ASSERT_FALSE(run.file.empty()) << "the run left no replay";
    // Held until the test ends, so both commands below run against a locked profile. Declared
    // after run, it is released before the folder is deleted.
    const engine::ProfileLock held(run.profile.string());
    const std::optional<std::string> before = engine::ReadWholeFile(run.profile);

    const Outcome verified = Launch("--verify " + run.file.string());
    EXPECT_EQ(verified.status, 0) << verified.out;
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix.
    EXPECT_EQ(verified.out.rfind("{\"verified\":true,\"score\":", 0), 0u) << verified.out;
    EXPECT_EQ(std::count(verified.out.begin(), verified.out.end(), '\n'), 1) << "one line";
    const Outcome replayed = Launch("--replay " + run.file.string() + " --headless");
    EXPECT_EQ(replayed.status, 0);
    EXPECT_EQ(replayed.out, verified.out) << "the same run, the same figures";

    EXPECT_EQ(engine::ReadWholeFile(run.profile), before) << "the profile is left untouched";
}

TEST(ReplayCommands, ADamagedOrMissingFileIsRefusedWithItsReason) {
    PlayedRun run;
    ASSERT_FALSE(run.file.empty());
    std::string bytes = engine::ReadWholeFile(run.file).value_or("");
    const fs::path damaged = run.folder / "damaged.lsreplay";
    // Flipping one bit of the middle byte always changes it and keeps the length, so the file is
    // damaged but not short.
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x10);
    ASSERT_TRUE(engine::WriteFileAtomically(damaged, bytes));
    const fs::path cut = run.folder / "cut.lsreplay";
    // Keeps the first third: of 300 bytes, 100 remain.
    ASSERT_TRUE(engine::WriteFileAtomically(cut, bytes.substr(0, bytes.size() / 3)));
    // Each row pairs a file with words its refusal must contain. The last two are a path that was
    // never created and a real file of another format.
    const struct {
        fs::path file;
        const char* says;
    } cases[] = {{damaged, "damaged"},
                 {cut, "truncated"},
                 {run.folder / "none", "cannot be read"},
                 {run.profile, "not a Laneshift replay"}};
    for (const auto& c : cases) {
        const Outcome r = Launch("--verify " + c.file.string());
        EXPECT_EQ(r.status, 3) << c.file;
        EXPECT_EQ(r.out.rfind("{\"verified\":false,\"error\":", 0), 0u) << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    }
}

}  // namespace
