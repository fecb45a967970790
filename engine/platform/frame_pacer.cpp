/*
 * Sleeps out the rest of a frame, counting from the previous deadline rather than from the
 * previous wake-up, so small oversleeps do not add up. A first frame or a changed target only
 * starts the schedule.
 */
#include "engine/platform/frame_pacer.hpp"

#include <thread>

#include "engine/platform/device.hpp"

namespace engine {

std::optional<FrameDeadlines::Clock::time_point> FrameDeadlines::Next(Clock::time_point now,
                                                                      int targetFps) {
    if (targetFps <= 0 || targetFps != fps_ || !last_) {
        fps_ = targetFps;
        last_ = targetFps > 0 ? std::optional(now) : std::nullopt;
        return std::nullopt;
    }
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFps));
    const Clock::time_point deadline = *last_ + period;
    // At 50 fps, with a deadline at 100 ms, a frame ending at 115 keeps 100 as the base; one
    // ending at 120 restarts from 120.
    last_ = now >= deadline + period ? now : deadline;
    if (deadline <= now) return std::nullopt;
    return deadline;
}

void FramePacer::EndFrame() {
    const auto wake = deadlines_.Next(FrameDeadlines::Clock::now(), device_.targetFrameRate());
    if (wake) std::this_thread::sleep_until(*wake);
}

}  // namespace engine
