/*
 * Turns the end times of successive frames into the figures of a run report. FrameEnded goes
 * through three stages: the first call stamps the launch time, later ones wait out the warm-up,
 * and the rest store the time since the previous end. AddTo summarizes a sorted copy of those
 * times, so reporting leaves the recording untouched.
 */
#include "engine/platform/frame_figures.hpp"

#include <algorithm>
#include <cmath>

#include "engine/platform/process_stats.hpp"
#include "engine/platform/run_report.hpp"

namespace engine {
namespace {

// The smallest value with at least `fraction` of the values at or below it.
double NearestRank(const std::vector<float>& sorted, double fraction) {
    const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    // Ranks count from 1: of 10 values, 0.95 gives ceil(9.5) = 10, so index 9. The list must not
    // be empty.
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

double Milliseconds(FrameFigures::Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

FrameTimeSummary SummarizeFrameTimes(std::vector<float> frameMs) {
    if (frameMs.empty()) return {};
    std::sort(frameMs.begin(), frameMs.end());
    FrameTimeSummary s;
    s.frames = static_cast<int>(frameMs.size());
    s.medianMs = NearestRank(frameMs, 0.5);
    s.p95Ms = NearestRank(frameMs, 0.95);
    s.p99Ms = NearestRank(frameMs, 0.99);
    s.worstMs = frameMs.back();
    const double hitch = 2.0 * s.medianMs;
    // Strictly above the limit: 16, 16, 16, 40 has median 16 and limit 32, so one frame counts; a
    // frame of exactly 32 would not.
    s.overTwiceMedian = static_cast<int>(
        frameMs.end() - std::upper_bound(frameMs.begin(), frameMs.end(), hitch,
                                         [](double limit, float ms) { return limit < ms; }));
    return s;
}

void FrameFigures::EndFrame() {
    FrameEnded(Clock::now());
}

void FrameFigures::FrameEnded(Clock::time_point now) {
    if (!firstFrameEnd_) {
        firstFrameEnd_ = now;
        firstFrameSeconds_ = process::SecondsSinceStart();
    } else if (warmupEnd_) {
        frameMs_.push_back(static_cast<float>(Milliseconds(now - *lastFrameEnd_)));
    } else if (Milliseconds(now - *firstFrameEnd_) >= kWarmupSeconds * 1000.0) {
        // The frame that crosses the limit is not recorded itself; it only starts the measured
        // span.
        warmupEnd_ = now;
        cpuSecondsAtWarmup_ = process::CpuSeconds();
    }
    lastFrameEnd_ = now;
}

void FrameFigures::AddTo(RunReport& report) const {
    const FrameTimeSummary s = Summary();
    report.Set("framesMeasured", static_cast<long long>(s.frames));
    report.Set("frameMsMedian", s.medianMs);
    report.Set("frameMsP95", s.p95Ms);
    report.Set("frameMsP99", s.p99Ms);
    report.Set("frameMsWorst", s.worstMs);
    report.Set("framesOverTwiceMedian", static_cast<long long>(s.overTwiceMedian));
    report.Set("peakResidentMb", process::PeakResidentMb());
    if (firstFrameSeconds_) report.Set("firstSceneFrameSeconds", *firstFrameSeconds_);
    // Without a frame after the warm-up the two times are equal, and the division below would be
    // by zero.
    if (warmupEnd_ && lastFrameEnd_ > warmupEnd_) {
        // Processor seconds per wall second: 1 is one core kept busy.
        const double wall = Milliseconds(*lastFrameEnd_ - *warmupEnd_) / 1000.0;
        report.Set("cpuPerSecond", (process::CpuSeconds() - cpuSecondsAtWarmup_) / wall);
    }
}

}  // namespace engine
