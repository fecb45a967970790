#pragma once
// Where a frame's real duration comes from: the wall clock on the desktop, a
// fixed step in tests and headless runs, so every run with the same seed and
// inputs is the same run.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>

namespace engine {

class FrameClock {
  public:
    virtual ~FrameClock() = default;
    // Real seconds since the previous call (the first call returns the nominal step).
    virtual double NextFrameSeconds() = 0;
};

class FixedClock final : public FrameClock {
  public:
    explicit FixedClock(double secondsPerFrame = 1.0 / 60.0) : step_(secondsPerFrame) {}
    double NextFrameSeconds() override { return step_; }

  private:
    double step_;
};

class RealClock final : public FrameClock {
  public:
    double NextFrameSeconds() override {
        const auto now = std::chrono::steady_clock::now();
        if (!started_) {
            started_ = true;
            last_ = now;
            return 1.0 / 60.0;
        }
        const double seconds = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        return seconds;
    }

  private:
    bool started_ = false;
    std::chrono::steady_clock::time_point last_;
};

// Rounds another clock's frames to whole ticks of 1/240 s, carrying the
// remainder into the next frame so game time keeps pace with the wall. A
// frame is then a small whole number (4 at 60 Hz), which a replay stores
// in a byte and which re-simulates to the same bits on every machine.
class TickClock final : public FrameClock {
  public:
    static constexpr double kTicksPerSecond = 240.0;
    static constexpr double Seconds(uint32_t ticks) { return ticks / kTicksPerSecond; }
    static uint32_t Ticks(double seconds) {
        return static_cast<uint32_t>(std::lround(std::max(seconds, 0.0) * kTicksPerSecond));
    }

    explicit TickClock(std::unique_ptr<FrameClock> source) : source_(std::move(source)) {}
    double NextFrameSeconds() override {
        owed_ += std::max(source_->NextFrameSeconds(), 0.0) * kTicksPerSecond;
        const double ticks = std::max(0.0, std::round(owed_));
        owed_ -= ticks;
        return Seconds(static_cast<uint32_t>(ticks));
    }

  private:
    std::unique_ptr<FrameClock> source_;
    double owed_ = 0.0;
};

}  // namespace engine
