// Two copies of the game on one profile: the first writes it, a second plays it read-only
// and overwrites nothing; once the first is gone, in any way, the next one writes again.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/prefs/prefs.hpp"
#include "support/log_warnings.hpp"
#include "tests/engine/prefs/prefs_test_files.hpp"

namespace engine {
namespace {

using test::IntOnFile;
using test::TempFolder;

class PrefsLock : public ::testing::Test {
  protected:
    // Opens a second copy while the profile is held: read as it stands, with one warning.
    void OpenSecondCopy(Prefs& second) {
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(second.Open(path));
        const std::string warnings = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(testing_support::CountWarnings(warnings), 1) << warnings;
        EXPECT_NE(warnings.find("in use by another copy"), std::string::npos) << warnings;
        EXPECT_NE(warnings.find("read-only"), std::string::npos) << warnings;
        EXPECT_FALSE(second.IsPersistent());
    }

    TempFolder folder;
    std::string path = folder.File("profile.db");
};

TEST_F(PrefsLock, ASecondCopyReadsTheProfileAndOverwritesNothing) {
    Prefs first;
    ASSERT_TRUE(first.Open(path));
    first.SetInt("Currency", 1000);
    ASSERT_TRUE(first.Commit());

    Prefs second;
    OpenSecondCopy(second);
    EXPECT_EQ(second.GetInt("Currency"), 1000) << "the progress shows, not a first launch";
    second.SetInt("Currency", 1500);
    second.SetInt("Second", 1);
    EXPECT_TRUE(second.Commit());

    first.SetInt("Currency", 1200);
    ASSERT_TRUE(first.Commit());
    second.Close();
    EXPECT_EQ(IntOnFile(path, "Currency"), 1200);
    EXPECT_EQ(IntOnFile(path, "Second"), -1);
}

TEST_F(PrefsLock, TheNextCopyWritesOnceTheFirstHasClosed) {
    Prefs first;
    ASSERT_TRUE(first.Open(path));
    {
        Prefs second;
        OpenSecondCopy(second);
    }
    first.Close();
    Prefs next;
    ASSERT_TRUE(next.Open(path));
    next.SetInt("Currency", 7);
    ASSERT_TRUE(next.Commit());
    EXPECT_EQ(IntOnFile(path, "Currency"), 7);
}

// A profile damaged and moved aside keeps its writer: the fresh file is not up for grabs.
TEST_F(PrefsLock, TheLockOutlivesMovingADamagedFileAside) {
    test::WriteBytes(path, "not a profile");
    Prefs first;
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(first.Open(path));
    ::testing::internal::GetCapturedStderr();
    Prefs second;
    OpenSecondCopy(second);
}

// Another process: held while it runs, and free the moment it is killed, with nothing to
// clean up.
TEST_F(PrefsLock, AKilledHolderLeavesNoStaleLock) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        close(ready[0]);
        Prefs prefs;
        if (!prefs.Open(path)) _exit(3);
        prefs.SetInt("Currency", 300);
        if (!prefs.Commit()) _exit(4);
        const char byte = 1;
        if (write(ready[1], &byte, 1) != 1) _exit(5);
        for (;;) pause();
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the holder did not open the profile";
    close(ready[0]);
    {
        Prefs second;
        OpenSecondCopy(second);
        EXPECT_EQ(second.GetInt("Currency"), 300);
    }
    kill(holder, SIGKILL);
    int status = 0;
    waitpid(holder, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;

    ::testing::internal::CaptureStderr();
    Prefs next;
    EXPECT_TRUE(next.Open(path));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(next.GetInt("Currency"), 300);
}

}  // namespace
}  // namespace engine
