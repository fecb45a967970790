// Frame figures: percentiles and hitches of a run's frames, and the warm-up
// that is left out of them.
#include "engine/platform/frame_figures.hpp"

#include <gtest/gtest.h>

#include <numeric>

#include "engine/platform/run_report.hpp"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Checks the frame statistics on made-up times, so no test sleeps or depends on the machine's
// speed. SummarizeFrameTimes is tried first on plain lists of milliseconds; FrameFigures then
// builds its list from the moments at which frames ended, and AddTo passes the figures to a
// RunReport.
TEST(FrameTimeSummary, NearestRankPercentilesAndHitches) {
    std::vector<float> frames(100);
    std::iota(frames.begin(), frames.end(), 1.0f);  // 1..100 ms, shuffled below
    std::reverse(frames.begin(), frames.end());
    const FrameTimeSummary s = SummarizeFrameTimes(frames);
    EXPECT_EQ(s.frames, 100);
    // Nearest rank picks a value from the list, here the 50th of 100; averaging the middle two
    // would give 50.5.
    EXPECT_DOUBLE_EQ(s.medianMs, 50.0);
    EXPECT_DOUBLE_EQ(s.p95Ms, 95.0);
    EXPECT_DOUBLE_EQ(s.p99Ms, 99.0);
    EXPECT_DOUBLE_EQ(s.worstMs, 100.0);
    EXPECT_EQ(s.overTwiceMedian, 0);  // 100 is exactly twice 50: not over it
}

// With a median of 10 the limit is 20: the 20 ms frame is not counted and the 20.5 ms one is. An
// empty list gives zeros.
TEST(FrameTimeSummary, CountsOnlyFramesOverTwiceTheMedian) {
    const struct {
        std::vector<float> frames;
        double median;
        int hitches;
    } cases[] = {
        {{}, 0.0, 0},
        {{16.0f}, 16.0, 0},
        {{10.0f, 10.0f, 10.0f, 20.0f, 20.5f}, 10.0, 1},
        {{10.0f, 30.0f, 10.0f, 10.0f, 45.0f, 10.0f, 10.0f}, 10.0, 2},
    };
    for (const auto& c : cases) {
        const FrameTimeSummary s = SummarizeFrameTimes(c.frames);
        EXPECT_DOUBLE_EQ(s.medianMs, c.median) << c.frames.size();
        EXPECT_EQ(s.overTwiceMedian, c.hitches) << c.frames.size();
    }
}

TEST(FrameFigures, LeavesTheWarmUpOutAndTimesEachFrameAfterIt) {
    FrameFigures figures;
    auto t = FrameFigures::Clock::now();
    // The first call has no earlier frame to measure from, so it only sets the starting point.
    figures.FrameEnded(t);
    for (int i = 0; i < 4; ++i) figures.FrameEnded(t += 250ms);  // the first second: warm-up
    for (const auto ms : {10ms, 10ms, 12ms, 40ms}) figures.FrameEnded(t += ms);
    const FrameTimeSummary s = figures.Summary();
    EXPECT_EQ(s.frames, 4);
    // Of the sorted 10, 10, 12, 40 the second is the median, so 40 is the one frame over 20.
    EXPECT_DOUBLE_EQ(s.medianMs, 10.0);
    EXPECT_DOUBLE_EQ(s.worstMs, 40.0);
    EXPECT_EQ(s.overTwiceMedian, 1);
    ASSERT_TRUE(figures.firstFrameSeconds().has_value());
    EXPECT_GT(*figures.firstFrameSeconds(), 0.0);

    RunReport report;
    figures.AddTo(report);
    const std::string json = report.ToJson();
    for (const char* key : {"\"framesMeasured\":4", "\"frameMsMedian\":", "\"frameMsP99\":",
                            "\"framesOverTwiceMedian\":", "\"peakResidentMb\":",
                            "\"firstSceneFrameSeconds\":", "\"cpuPerSecond\":"}) {
        EXPECT_NE(json.find(key), std::string::npos) << key << " in " << json;
    }
}

}  // namespace
