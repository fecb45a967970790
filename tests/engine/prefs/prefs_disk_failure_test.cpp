// A profile on a disk that refuses writes (full, read-only) or on a file another program
// holds: the game plays on, says so once, and loses nothing it had committed.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "engine/prefs/prefs.hpp"
#include "tests/engine/prefs/failing_disk.hpp"
#include "tests/engine/prefs/prefs_test_files.hpp"

namespace engine {
namespace {

using test::FailingDisk;
using test::TempFolder;

// Runs Prefs against a disk that refuses writes and against a second SQLite connection that holds
// the file. The fixture first commits 500 coins on a working disk, so a later value shows whether
// a change was kept in memory, saved or dropped. GetInt gives the store's view and CoinsOnFile
// looks up the same key by path, apart from the store under test. Warnings are captured from
// stderr and counted by their newlines.
int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

std::int32_t CoinsOnFile(const std::string& path) {
    return test::IntOnFile(path, "Currency");
}

class PrefsDiskFailure : public ::testing::Test {
  protected:
    void SetUp() override {
        Prefs prefs;
        ASSERT_TRUE(prefs.Open(path));
        prefs.SetInt("Currency", 500);
        ASSERT_TRUE(prefs.Commit());
    }

    // Opens the profile where it cannot be written: the open says so and warns once, naming why.
    void OpenUnwritable(Prefs& prefs, const char* reason) {
        ::testing::internal::CaptureStderr();
        // A false result does not make the store unusable: the callers go on to read and set
        // values through the same object.
        const bool opened = prefs.Open(path);
        const std::string warnings = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(opened);
        EXPECT_EQ(Lines(warnings), 1) << warnings;
        EXPECT_NE(warnings.find(reason), std::string::npos) << warnings;
    }

    // Must stay above path, whose initializer uses it; members are initialized in the order of
    // declaration.
    TempFolder folder;
    std::string path = folder.File("profile.db");
};

TEST_F(PrefsDiskFailure, AFullDiskWarnsOnceKeepsTheWritesAndSavesThemWhenThereIsRoom) {
    // Declared before the store, so it is destroyed after it and is still in place while the store
    // shuts down.
    FailingDisk disk;
    Prefs prefs;
    ASSERT_TRUE(prefs.Open(path));
    disk.full = true;
    prefs.SetInt("Currency", 636);
    ::testing::internal::CaptureStderr();
    // Many frames pass with the disk still full, and the warning must not be repeated for each of
    // them.
    for (int frame = 0; frame < 300; ++frame) prefs.EndFrame();
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(warnings), 1) << warnings;
    EXPECT_NE(warnings.find("full"), std::string::npos) << warnings;
    EXPECT_FALSE(prefs.Commit());
    EXPECT_EQ(prefs.GetInt("Currency"), 636) << "the game plays on with what it earned";
    EXPECT_EQ(CoinsOnFile(path), 500) << "what was committed stays";

    disk.full = false;
    EXPECT_TRUE(prefs.Commit());
    EXPECT_EQ(CoinsOnFile(path), 636) << "pending writes are kept for the next commit";
}

TEST_F(PrefsDiskFailure, AReadOnlyProfileShowsTheProgressAndSavesNothing) {
    FailingDisk disk;
    disk.readOnly = true;
    Prefs prefs;
    OpenUnwritable(prefs, "read-only");
    EXPECT_EQ(prefs.GetInt("Currency"), 500) << "not a first launch";
    prefs.SetInt("Currency", 900);
    // Commit reports success on a read-only profile even though nothing reaches the file; the 900
    // lives only in this object.
    EXPECT_TRUE(prefs.Commit());
    EXPECT_EQ(prefs.GetInt("Currency"), 900);
    prefs.Close();
    disk.readOnly = false;
    EXPECT_EQ(CoinsOnFile(path), 500);
}

// Another program's connection to the profile, holding its lock until released.
class OtherWriter {
  public:
    OtherWriter(const std::string& path, bool exclusive) {
        sqlite3_open(path.c_str(), &db_);
        // Set before the transaction begins, this mode shuts out readers as well. Without it
        // another connection can still open and read the profile while the write is pending.
        if (exclusive)
            sqlite3_exec(db_, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
        // The 1 is never committed, so a check that finds 500 also shows that the pending write
        // was not read.
        sqlite3_exec(db_, "BEGIN EXCLUSIVE; UPDATE prefs SET value = 1 WHERE key = 'Currency'",
                     nullptr, nullptr, nullptr);
    }
    ~OtherWriter() { Release(); }
    void Release() {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        // Release can run twice, by hand and from the destructor; closing a null handle does
        // nothing.
        db_ = nullptr;
    }

  private:
    sqlite3* db_ = nullptr;
};

TEST_F(PrefsDiskFailure, AWriterHoldingTheProfileDelaysSavingWithoutLosingIt) {
    OtherWriter other(path, false);
    Prefs prefs;
    ASSERT_TRUE(prefs.Open(path)) << "readers share the file with a writer";
    EXPECT_EQ(prefs.GetInt("Currency"), 500);
    prefs.SetInt("Currency", 700);
    ::testing::internal::CaptureStderr();
    for (int frame = 0; frame < 10; ++frame) prefs.EndFrame();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "a lock of a few frames is normal";
    ::testing::internal::CaptureStderr();
    // The lock now outlasts the silent first frames, so one warning is due, and the 700 must still
    // be pending for the commit after the release.
    for (int frame = 0; frame < 300; ++frame) prefs.EndFrame();
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(warnings), 1) << warnings;
    EXPECT_NE(warnings.find("locked"), std::string::npos) << warnings;

    other.Release();
    EXPECT_TRUE(prefs.Commit());
    EXPECT_EQ(CoinsOnFile(path), 700);
}

TEST_F(PrefsDiskFailure, OpeningWaitsForAnExclusiveLockAMomentThenPlaysOnReadOnly) {
    {
        OtherWriter other(path, true);
        std::thread release([&other] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            other.Release();
        });
        Prefs prefs;
        // This check must not end the test early: leaving the block before the join would destroy
        // a running thread, which terminates the program.
        EXPECT_TRUE(prefs.Open(path)) << "a lock let go within the wait";
        EXPECT_EQ(prefs.GetInt("Currency"), 500);
        // The thread uses the other connection by reference, so it has to finish before the block
        // destroys it.
        release.join();
    }
    // Nobody releases this lock during the open, so the wait runs out and the profile is read
    // without being writable.
    OtherWriter other(path, true);
    Prefs prefs;
    OpenUnwritable(prefs, "locked");
    EXPECT_EQ(prefs.GetInt("Currency"), 500) << "read as it stands, not a first launch";
    prefs.SetInt("Currency", 5);
    prefs.Close();
    // Let go before the file is read again, since this lock keeps readers out too.
    other.Release();
    EXPECT_EQ(CoinsOnFile(path), 500) << "the file is left as it was";
}

}  // namespace
}  // namespace engine
