// A process killed with SIGKILL while writing leaves a profile that opens and holds every
// frame it committed, each frame whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/prefs/prefs.hpp"
#include "tests/engine/prefs/prefs_test_files.hpp"

namespace engine {
namespace {

constexpr int kSlots = 8;

// One frame writes ten keys: the frame number, a key of its own, a float and eight slots.
void WriteFrame(Prefs& prefs, int frame) {
    prefs.SetInt("Frame", frame);
    prefs.SetInt("F" + std::to_string(frame), frame);
    prefs.SetFloat("Half", static_cast<float>(frame) * 0.5f);
    for (int slot = 0; slot < kSlots; ++slot) prefs.SetInt("Slot" + std::to_string(slot), frame);
}

// Runs in the child: writes frames without end, reporting each committed one on the pipe.
[[noreturn]] void WriteForever(const std::string& path, int reportFd) {
    Prefs prefs;
    if (!prefs.Open(path)) _exit(3);
    for (int frame = prefs.GetInt("Frame") + 1; frame < 10'000'000; ++frame) {
        WriteFrame(prefs, frame);
        if (!prefs.Commit()) _exit(4);
        if (write(reportFd, &frame, sizeof frame) != sizeof frame) _exit(5);
    }
    _exit(6);
}

// Starts a writer, kills it once it has committed `frames` more frames, and returns the
// last frame it reported committed.
int KillWriterAfter(const std::string& path, int frames) {
    int report[2];
    if (pipe(report) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        WriteForever(path, report[1]);
    }
    close(report[1]);
    int last = -1;
    for (int seen = 0; seen < frames && read(report[0], &last, sizeof last) == sizeof last;) {
        ++seen;
    }
    kill(child, SIGKILL);
    // Frames already in the pipe were committed before the kill.
    for (int frame; read(report[0], &frame, sizeof frame) == sizeof frame;) last = frame;
    close(report[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "writer stopped on its own, status " << status;
    return last;
}

TEST(PrefsKill, KilledWriterLosesNoCommittedFrame) {
    test::TempFolder folder;
    const std::string path = folder.File("profile.db");
    int committed = 0;
    // Several kills on one file: each writer also recovers the log the previous one left.
    for (int frames : {40, 150, 7, 300, 90}) {
        const int last = KillWriterAfter(path, frames);
        ASSERT_GE(last, committed + frames) << "writer committed too little";
        committed = last;

        ::testing::internal::CaptureStderr();
        Prefs prefs;
        ASSERT_TRUE(prefs.Open(path));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        const int frame = prefs.GetInt("Frame");
        ASSERT_GE(frame, last);
        for (int f = 1; f <= last; ++f) ASSERT_EQ(prefs.GetInt("F" + std::to_string(f)), f);
        EXPECT_EQ(prefs.GetFloat("Half"), static_cast<float>(frame) * 0.5f);
        for (int slot = 0; slot < kSlots; ++slot) {
            EXPECT_EQ(prefs.GetInt("Slot" + std::to_string(slot)), frame) << "frame split";
        }
        committed = frame;
    }
    EXPECT_TRUE(folder.Named("profile.db.corrupt-").empty());
}

}  // namespace
}  // namespace engine
