// Frame deadlines: one period apart at the target rate, kept through small
// delays, started again after a long one, and none without a target.
#include "engine/platform/frame_pacer.hpp"

#include <gtest/gtest.h>

using namespace engine;
using namespace std::chrono_literals;
using Clock = FrameDeadlines::Clock;

namespace {

double MsSince(Clock::time_point start, Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(t - start).count();
}

// Milliseconds from `start` to each frame's wake time, for frames whose work
// takes the given milliseconds; -1 where the frame does not wait.
std::vector<double> Wakes(std::vector<double> workMs, int fps) {
    FrameDeadlines deadlines;
    const Clock::time_point start{};
    Clock::time_point now = start;
    std::vector<double> wakes;
    for (const double ms : workMs) {
        now += std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double, std::milli>(ms));
        const auto wake = deadlines.Next(now, fps);
        wakes.push_back(wake ? MsSince(start, *wake) : -1);
        if (wake) now = *wake;
    }
    return wakes;
}

void ExpectWakes(const std::vector<double>& got, const std::vector<double>& expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 0.01) << i;
}

TEST(FrameDeadlines, ThirtyFramesASecondFromQuickFrames) {
    // The first frame sets the schedule; every later one wakes a period after the last.
    ExpectWakes(Wakes({5, 5, 5, 5}, 30), {-1, 38.33, 71.67, 105.0});
}

TEST(FrameDeadlines, ASlightlyLateFrameKeepsTheScheduleALongOneRestartsIt) {
    // 40 ms of work misses the 33 ms deadline by less than a period: the next
    // deadline stays on the schedule. 100 ms starts a new one from its end.
    ExpectWakes(Wakes({0, 40, 10, 100, 5}, 30), {-1, -1, 66.67, -1, 200.0});
}

TEST(FrameDeadlines, NoTargetNeverWaits) {
    for (const int fps : {-1, 0}) ExpectWakes(Wakes({1, 1, 1}, fps), {-1, -1, -1});
}

TEST(FrameDeadlines, ANewTargetStartsANewSchedule) {
    FrameDeadlines deadlines;
    const Clock::time_point t0{};
    EXPECT_FALSE(deadlines.Next(t0, 60));
    EXPECT_EQ(deadlines.Next(t0 + 1ms, 60), t0 + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(1.0 / 60)));
    EXPECT_FALSE(deadlines.Next(t0 + 20ms, 30));
    const auto wake = deadlines.Next(t0 + 21ms, 30);
    ASSERT_TRUE(wake);
    EXPECT_NEAR(MsSince(t0, *wake), 53.33, 0.01);
}

}  // namespace
