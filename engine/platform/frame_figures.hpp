#pragma once
// What a player gets from the frame loop: the wall time of every frame after
// a warm-up (input to present, pacing included), peak resident memory, how
// long the launch took to show its first frame and how much processor time
// the run cost. Added to the --report object at exit.
#include <chrono>
#include <optional>
#include <vector>

#include "engine/core/subsystem.hpp"

namespace engine {

class RunReport;

struct FrameTimeSummary {
    int frames = 0;
    double medianMs = 0.0;
    double p95Ms = 0.0;
    double p99Ms = 0.0;
    double worstMs = 0.0;
    int overTwiceMedian = 0;  // frames a player feels as a hitch
};

// Nearest-rank percentiles of `frameMs`; all zero when it is empty.
FrameTimeSummary SummarizeFrameTimes(std::vector<float> frameMs);

class FrameFigures : public Subsystem {
  public:
    using Clock = std::chrono::steady_clock;
    // The first frames upload meshes and compile shaders; they are left out.
    static constexpr double kWarmupSeconds = 1.0;

    // Phase 7, last of the frame: the frame's wall time since the previous one.
    void EndFrame() override;
    // Records a frame ending at `now` (EndFrame passes the clock's time).
    void FrameEnded(Clock::time_point now);

    FrameTimeSummary Summary() const { return SummarizeFrameTimes(frameMs_); }
    // Seconds from the process's start to the end of its first frame, the
    // first scene's first picture (the window shows a plain one before it).
    std::optional<double> firstFrameSeconds() const { return firstFrameSeconds_; }
    void AddTo(RunReport& report) const;

  private:
    std::optional<Clock::time_point> firstFrameEnd_;
    std::optional<Clock::time_point> lastFrameEnd_;
    std::optional<double> firstFrameSeconds_;
    std::vector<float> frameMs_;
    double cpuSecondsAtWarmup_ = 0.0;
    std::optional<Clock::time_point> warmupEnd_;
};

}  // namespace engine
