// The store on a profile file: what survives a reopen, when writes reach the file, and the
// file's place and mode.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <thread>

#include "engine/prefs/prefs.hpp"
#include "engine/prefs/prefs_files.hpp"
#include "tests/engine/prefs/prefs_test_files.hpp"

namespace engine {
namespace {

using test::FileMode;
using test::TempFolder;

// Drives Prefs against a real SQLite file in a temporary folder, then checks the result from
// outside the object that wrote it: by reopening the path, by reading a row over a separate SQLite
// connection, or by copying the database without its log. The inner braces matter, because an open
// store holds its profile and a second open of the same path would be read-only. The default path
// tests use no fixture; they swap environment variables for a scope and check where the profile
// lands.
class PrefsFile : public ::testing::Test {
  protected:
    // Declared before path, which is built from it: members are initialised in order of
    // declaration.
    TempFolder folder;
    // The laneshift folder does not exist yet, so Open has to create it as well as the file.
    std::string path = folder.File("laneshift/profile.db");
};

TEST_F(PrefsFile, ValuesAndKindsSurviveReopen) {
    // 2^24 + 1 has no float: it reads back whole only if it stayed an int.
    constexpr std::int32_t kNoFloat = 16777217;
    {
        Prefs prefs;
        ASSERT_TRUE(prefs.Open(path));
        prefs.SetInt("Currency", kNoFloat);
        prefs.SetFloat("TotalDistance", 12.75f);
        prefs.SetInt("CarEqquiped3", 1);
        // A key rewritten as the other kind must keep only the last kind and value.
        prefs.SetInt("Overwritten", kNoFloat);
        prefs.SetFloat("Overwritten", -0.5f);
        ASSERT_TRUE(prefs.Commit());
    }
    Prefs reopened;
    ASSERT_TRUE(reopened.Open(path));
    EXPECT_EQ(reopened.GetInt("Currency"), kNoFloat);
    EXPECT_EQ(reopened.GetFloat("TotalDistance"), 12.75f);
    EXPECT_EQ(reopened.GetInt("CarEqquiped3"), 1);
    EXPECT_EQ(reopened.GetFloat("Overwritten"), -0.5f);
    EXPECT_FALSE(reopened.HasKey("CarEqquiped4"));
    // Neither this key nor CarEqquiped4 was written, so absence has to survive the reopen as well
    // and read as 0.
    EXPECT_EQ(reopened.GetInt("CarADCount4"), 0);
}

// Rows as a hand edit or another tool leaves them: each reads as the number it holds.
TEST_F(PrefsFile, HandEditedRowsReadAsTheNumbersTheyHold) {
    {
        // This open makes the prefs table that the raw inserts need, and the brace closes the
        // store before another connection writes.
        Prefs prefs;
        ASSERT_TRUE(prefs.Open(path));
        prefs.SetInt("Created", 1);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // The rows mismatch on purpose: numbers beyond 32 bits on both sides, a number held as text,
    // and a fraction marked the same way as the whole numbers.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO prefs VALUES ('Currency', 1, 500.0), ('Music', 0, 1),"
                           " ('Huge', 0, 3000000000), ('Tiny', 0, -3000000000),"
                           " ('Text', 0, '42'), ('Real', 0, 7.9)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    Prefs prefs;
    ASSERT_TRUE(prefs.Open(path));
    EXPECT_EQ(prefs.GetInt("Currency"), 500);
    EXPECT_EQ(prefs.GetFloat("Music"), 1.0f);
    // 3000000000 is above 2147483647, so the read stops at the limit; plain wrapping would give
    // -1294967296.
    EXPECT_EQ(prefs.GetInt("Huge"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(prefs.GetInt("Tiny"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(prefs.GetInt("Text"), 42);
    // The fraction is cut here, while a value stored by SetFloat is rounded when read as an int.
    EXPECT_EQ(prefs.GetInt("Real"), 7);
}

// SQLite binds a NaN as NULL, which the table refuses: one such write used to roll back
// every commit after it.
TEST_F(PrefsFile, ANaNWriteLeavesTheOtherWritesToCommit) {
    {
        Prefs prefs;
        ASSERT_TRUE(prefs.Open(path));
        prefs.SetFloat("TotalDistance", 3.5f);
        // Puts 3.5 on file first, so the end of the test can tell a refused write from one that
        // erased the key.
        ASSERT_TRUE(prefs.Commit());
        ::testing::internal::CaptureStderr();
        prefs.SetFloat("TotalDistance", std::numeric_limits<float>::quiet_NaN());
        ::testing::internal::GetCapturedStderr();
        prefs.SetInt("Currency", 40);
        EXPECT_TRUE(prefs.Commit());
        prefs.SetInt("Currency", 50);
        EXPECT_TRUE(prefs.Commit());
    }
    Prefs reopened;
    ASSERT_TRUE(reopened.Open(path));
    EXPECT_EQ(reopened.GetInt("Currency"), 50);
    EXPECT_EQ(reopened.GetFloat("TotalDistance"), 3.5f);
}

TEST_F(PrefsFile, DeleteAllReachesTheFileWithTheWritesAfterIt) {
    {
        Prefs prefs;
        ASSERT_TRUE(prefs.Open(path));
        prefs.SetInt("FirstTime", 1);
        prefs.SetInt("Currency", 900);
        ASSERT_TRUE(prefs.Commit());
        prefs.DeleteAll();
        // The wipe and this write share one commit, so their order counts: clearing last would
        // lose FirstTime, and not clearing would leave Currency at 900.
        prefs.SetInt("FirstTime", 1);
        ASSERT_TRUE(prefs.Commit());
    }
    Prefs reopened;
    ASSERT_TRUE(reopened.Open(path));
    EXPECT_EQ(reopened.GetInt("FirstTime"), 1);
    EXPECT_FALSE(reopened.HasKey("Currency"));
}

TEST_F(PrefsFile, DeleteAllKeepsACopyOfWhatTheFileHeldBesideIt) {
    // Sits directly in the temporary folder because Named does not look into subfolders, and the
    // copies are made beside the profile.
    const std::string profile = folder.File("profile.db");
    Prefs prefs;
    ASSERT_TRUE(prefs.Open(profile));
    prefs.DeleteAll();  // a fresh store holds nothing to keep
    ASSERT_TRUE(prefs.Commit());
    EXPECT_TRUE(folder.Named("profile.db.wiped-").empty());

    prefs.SetInt("Currency", 900);
    ASSERT_TRUE(prefs.Commit());
    prefs.SetFloat("Music", 0.75f);  // not yet committed: it is kept too
    prefs.DeleteAll();
    prefs.SetInt("FirstTime", 1);
    ASSERT_TRUE(prefs.Commit());
    // One copy, for the one DeleteAll that had something to keep.
    const std::vector<std::string> copies = folder.Named("profile.db.wiped-");
    ASSERT_EQ(copies.size(), 1u);
    const std::string copy = folder.File(copies[0]);
    EXPECT_EQ(FileMode(copy), 0600u);
    EXPECT_EQ(test::IntOnFile(copy, "Currency"), 900);
    // The copy is taken before the wipe, so the FirstTime written afterwards must not be in it.
    EXPECT_EQ(test::IntOnFile(copy, "FirstTime"), -1);
    // Read through Prefs because IntOnFile would turn 0.75 into 0.
    Prefs kept;
    ASSERT_TRUE(kept.Open(copy));
    EXPECT_EQ(kept.GetFloat("Music"), 0.75f);
    EXPECT_EQ(test::IntOnFile(profile, "Currency"), -1);
}

TEST_F(PrefsFile, AwkwardKeysRoundTrip) {
    // Both kinds of quote, SQL fragments, pattern characters, multi-byte text and a 300-byte key
    // would show up keys that are pasted into SQL, matched as patterns or cut short.
    const std::string keys[] = {
        "it's",     "say \"hi\"",    "x'); DROP TABLE prefs; --", "\" OR 1=1 --",
        "%_*?[]\\", "naïve ключ 鍵", std::string(300, 'k'),
    };
    {
        Prefs prefs;
        ASSERT_TRUE(prefs.Open(path));
        // Values start at 1 because 0 is also what an absent key reads as.
        for (int i = 0; i < static_cast<int>(std::size(keys)); ++i) prefs.SetInt(keys[i], i + 1);
        ASSERT_TRUE(prefs.Commit());
    }
    Prefs reopened;
    ASSERT_TRUE(reopened.Open(path));
    for (int i = 0; i < static_cast<int>(std::size(keys)); ++i) {
        EXPECT_EQ(reopened.GetInt(keys[i]), i + 1) << keys[i];
    }
    // A key named x would exist if the quote in the third key had ended the text early.
    EXPECT_FALSE(reopened.HasKey("x"));
}

// What each engine hook does with the frame's writes, seen by a second reader of the file.
TEST_F(PrefsFile, HooksCommitAtFrameEndSceneLoadFocusLossAndExit) {
    // The two rows that must not commit give the others their meaning: NoHook shows that SetInt
    // alone does not reach the file.
    const struct {
        const char* name;
        std::function<void(Prefs&)> hook;
        bool commits;
    } cases[] = {
        {"EndFrame", [](Prefs& p) { p.EndFrame(); }, true},
        {"SceneUnloading", [](Prefs& p) { p.SceneUnloading(); }, true},
        {"FocusLost", [](Prefs& p) { p.FocusChanged(false); }, true},
        {"Shutdown", [](Prefs& p) { p.Shutdown(); }, true},
        {"FocusGained", [](Prefs& p) { p.FocusChanged(true); }, false},
        {"NoHook", [](Prefs&) {}, false},
    };
    Prefs writer;
    ASSERT_TRUE(writer.Open(path));
    int value = 0;
    for (const auto& c : cases) {
        if (!writer.IsPersistent()) {
            ASSERT_TRUE(writer.Open(path));  // after Shutdown
        }
        // A new number per case, so a value left on file by an earlier case cannot pass for this
        // one.
        writer.SetInt("Value", ++value);
        c.hook(writer);
        // Fails both ways: when a hook that should commit does not, and when one commits that
        // should not.
        EXPECT_EQ(test::IntOnFile(path, "Value") == value, c.commits) << c.name;
        // Writes out what a non-committing case left pending, so the next case starts level.
        writer.Commit();
    }
}

// What the file alone holds, without its write-ahead log.
std::int32_t IntInFileAlone(const TempFolder& folder, const std::string& path, const char* key) {
    const std::string copy = folder.File("copy.db");
    // A log left beside an earlier copy could be applied to the new one, and the answer would no
    // longer come from the file alone.
    std::filesystem::remove(copy + "-wal");
    std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing);
    Prefs prefs;
    // -1 marks a failed open, apart from the 0 that an absent key gives.
    return prefs.Open(copy) ? prefs.GetInt(key) : -1;
}

TEST_F(PrefsFile, FocusLossAndSceneLoadCopyTheLogIntoTheFile) {
    Prefs prefs;
    ASSERT_TRUE(prefs.Open(path));
    prefs.SetInt("Currency", 100);
    prefs.EndFrame();
    EXPECT_EQ(IntInFileAlone(folder, path, "Currency"), 0) << "frame commits go to the log";
    // No waiting follows this call: on focus loss the log must be in the file by the time it
    // returns.
    prefs.FocusChanged(false);
    EXPECT_EQ(IntInFileAlone(folder, path, "Currency"), 100);

    // Scene loads leave the copy to the checkpointer's thread.
    prefs.SetInt("Currency", 200);
    prefs.SceneUnloading();
    // Polls because the copy happens on another thread. The 20 seconds only bound the wait on a
    // slow machine; the check after the loop decides.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (IntInFileAlone(folder, path, "Currency") != 200 &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(IntInFileAlone(folder, path, "Currency"), 200);
}

TEST_F(PrefsFile, ProfileAndItsLogArePrivateToThePlayer) {
    // With no mask to trim permissions, 0600 can only come from the store's own doing. The mask
    // belongs to the whole process, so it is restored before an assertion can leave the test.
    const mode_t old = ::umask(0);
    Prefs prefs;
    const bool opened = prefs.Open(path);
    ::umask(old);
    ASSERT_TRUE(opened);
    prefs.SetInt("Currency", 1);
    ASSERT_TRUE(prefs.Commit());
    EXPECT_EQ(FileMode(path), 0600u);
    // Checked while the store is open, since SQLite normally removes the log when the last
    // connection closes.
    EXPECT_EQ(FileMode(path + "-wal"), 0600u);
}

// Names SQLite would read as special (a database in memory, a URI) are plain files here.
TEST_F(PrefsFile, SpecialNamesAreFilesOfThatName) {
    // The names are special only when given bare, so the test has to work from inside the folder.
    // The destructor goes back even when an assertion returns early, and before the fixture
    // removes the folder.
    struct InFolder {
        std::filesystem::path before = std::filesystem::current_path();
        explicit InFolder(const std::string& folder) { std::filesystem::current_path(folder); }
        ~InFolder() { std::filesystem::current_path(before); }
    } inFolder(folder.File(""));
    for (const std::string name : {":memory:", "file:x.db", "file:y.db?mode=memory"}) {
        {
            Prefs prefs;
            ASSERT_TRUE(prefs.Open(name)) << name;
            prefs.SetInt("Currency", 40);
        }
        EXPECT_EQ(FileMode(name), 0600u) << name;
        // The ./ makes this an ordinary path, so the raw connection opens the file on disk and not
        // a database in memory.
        EXPECT_EQ(test::IntOnFile("./" + name, "Currency"), 40) << name;
        Prefs reopened;
        ASSERT_TRUE(reopened.Open(name)) << name;
        EXPECT_EQ(reopened.GetInt("Currency"), 40) << name;
    }
    // A leading file: taken as a URI scheme would leave a file called x.db. Named matches from the
    // start of a name, so file:x.db itself does not count.
    EXPECT_TRUE(folder.Named("x.db").empty());
    EXPECT_TRUE(folder.Named("y.db").empty());
}

TEST_F(PrefsFile, UnusableDiskWarnsAndKeepsWorkingInMemory) {
    // A regular file where a folder is needed blocks the path whatever rights the user running the
    // test has.
    test::WriteBytes(folder.File("blocker"), "a file where a folder should be");
    Prefs prefs;
    ::testing::internal::CaptureStderr();
    const bool opened = prefs.Open(folder.File("blocker/laneshift/profile.db"));
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(opened);
    EXPECT_FALSE(prefs.IsPersistent());
    EXPECT_NE(warnings.find("warning"), std::string::npos) << warnings;
    prefs.SetInt("Currency", 5);
    EXPECT_TRUE(prefs.Commit());
    EXPECT_EQ(prefs.GetInt("Currency"), 5);
}

class ScopedEnv {
  public:
    // A null value unsets the variable, which is a different case from setting it to an empty
    // string.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied before the change, because setenv may overwrite or release the text getenv points
        // to.
        if (const char* old = std::getenv(name)) old_ = old;
        value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

  private:
    const char* name_;
    // Empty when the variable was not set, so the destructor unsets it again and does not leave an
    // empty string behind.
    std::optional<std::string> old_;
};

TEST(PrefsDefaultPath, FollowsXdgDataHomeThenHome) {
    // Only an absolute XDG_DATA_HOME counts: unset, empty and relative values fall back to HOME,
    // and with neither there is no path.
    const struct {
        const char* xdg;
        const char* home;
        std::optional<std::string> expected;
    } cases[] = {
        {"/data", "/home/p", "/data/laneshift/profile.db"},
        {nullptr, "/home/p", "/home/p/.local/share/laneshift/profile.db"},
        {"", "/home/p", "/home/p/.local/share/laneshift/profile.db"},
        {"relative/dir", "/home/p", "/home/p/.local/share/laneshift/profile.db"},
        {nullptr, nullptr, std::nullopt},
    };
    for (const auto& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(DefaultProfilePath(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(PrefsDefaultPath, PreferenceFolderIsMadeForTheGame) {
    TempFolder folder;
    // The string behind c_str() ends with this statement, which is enough: setenv copies the value
    // and ScopedEnv keeps only the name.
    ScopedEnv xdg("XDG_DATA_HOME", folder.File("data").c_str());
    // On this desktop SDL's preference folder follows XDG_DATA_HOME too.
    EXPECT_EQ(PreferenceProfilePath(), folder.File("data/laneshift/profile.db"));
    // Asking for the path has already made the folder, before any store is opened.
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("data/laneshift")));
}

TEST(PrefsDefaultPath, OpenDefaultCreatesTheFolder) {
    TempFolder folder;
    ScopedEnv xdg("XDG_DATA_HOME", folder.File("data").c_str());
    Prefs prefs;
    ASSERT_TRUE(prefs.OpenDefault());
    prefs.SetInt("FirstTime", 1);
    // No Commit ran, so Close has to write FirstTime itself, and also let go of the profile for
    // the next open.
    prefs.Close();
    Prefs reopened;
    ASSERT_TRUE(reopened.Open(folder.File("data/laneshift/profile.db")));
    EXPECT_EQ(reopened.GetInt("FirstTime"), 1);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A replay being watched settles its coins in memory only: nothing of it
// reaches the file, and the end of the scratch puts every value back.
TEST_F(PrefsFile, WritesInAScratchNeverReachTheFileAndAreUndone) {
    {
        Prefs prefs;
        ASSERT_TRUE(prefs.Open(path));
        // Still uncommitted when the scratch begins, yet it must reach the file: the reopened
        // store expects 100.
        prefs.SetInt("Currency", 100);
        prefs.BeginScratch();
        prefs.SetInt("Currency", 250);
        prefs.SetFloat("TotalDistance", 3.5f);
        EXPECT_EQ(prefs.GetInt("Currency"), 250) << "the replay reads what it wrote";
        // Reports success inside a scratch although none of the scratch's values may be written.
        EXPECT_TRUE(prefs.Commit());
        prefs.EndScratch();
        EXPECT_EQ(prefs.GetInt("Currency"), 100);
        // A key first written in the scratch is removed again, not left behind as 0.
        EXPECT_FALSE(prefs.HasKey("TotalDistance"));
        prefs.BeginScratch();
        prefs.SetInt("Currency", 999);
    }  // closed in a scratch, as a game closed on a replay
    Prefs reopened;
    ASSERT_TRUE(reopened.Open(path));
    EXPECT_EQ(reopened.GetInt("Currency"), 100);
    EXPECT_FALSE(reopened.HasKey("TotalDistance"));
}

}  // namespace
}  // namespace engine
