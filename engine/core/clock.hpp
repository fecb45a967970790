#pragma once
// Where a frame's real duration comes from: the wall clock on the desktop, a
// fixed step in tests and headless runs, so every run with the same seed and
// inputs is the same run.
#include <chrono>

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

}  // namespace engine
