#pragma once
// Holds the frame loop to the device's target frame rate: at the end of each
// frame it sleeps until that frame's deadline, so a menu asked to run at
// 30 fps draws 30 frames a second and leaves the processor idle in between.
// With no target (-1) frames follow one another as fast as the swap allows.
#include <chrono>
#include <optional>

#include "engine/core/subsystem.hpp"

namespace engine {

class Device;

// The schedule of deadlines, one period apart. A late frame keeps the
// schedule when it is less than a period late, so the rate holds on average;
// a frame later than that starts a new schedule instead of rushing the next
// ones to catch up.
class FrameDeadlines {
  public:
    using Clock = std::chrono::steady_clock;

    // When a frame ending at `now` should wake; nullopt when it need not wait.
    std::optional<Clock::time_point> Next(Clock::time_point now, int targetFps);

  private:
    std::optional<Clock::time_point> last_;
    int fps_ = 0;
};

class FramePacer : public Subsystem {
  public:
    explicit FramePacer(const Device& device) : device_(device) {}
    // Phase 7: sleeps to the frame's deadline.
    void EndFrame() override;

  private:
    const Device& device_;
    FrameDeadlines deadlines_;
};

}  // namespace engine
