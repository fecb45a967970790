#pragma once
// The device's accelerometer as the game reads it: whether there is one, its
// latest reading, smoothed a little because phone sensors jitter, and which
// way the screen is turned, which decides what "sideways" is. The platform
// (or a script) reports readings; each frame starts by taking the latest.
#include <optional>

#include "engine/core/math.hpp"
#include "engine/input/tilt.hpp"
#include "engine/input/tilt_script.hpp"

namespace engine {

class Accelerometer {
  public:
    // --- Reading ---
    bool present() const { return present_; }
    // m/s² in the device's axes (see tilt.hpp), smoothed; zero until the first reading.
    Vec3 acceleration() const { return acceleration_; }
    // As the platform reports it, or else from the screen's shape.
    ScreenOrientation orientation() const;
    // Degrees rolled to the right as the player holds the phone now.
    float sidewaysTilt_deg() const { return SidewaysTilt_deg(acceleration_, orientation()); }

    // --- Feeding (platform and scripts) ---
    void SetPresent(bool present) { present_ = present; }
    // A reading; the last one before a frame is the one that counts.
    void Report(Vec3 acceleration) { latest_ = acceleration; }
    void SetDisplayOrientation(ScreenOrientation orientation) { reported_ = orientation; }
    void SetScreenSize(Vec2 pixels) { screen_ = pixels; }
    // Readings from a script instead of a sensor; counts as a sensor.
    void Play(TiltScript script);

    // At the start of a frame, `unscaledTime` seconds into the game.
    void Step(double unscaledTime, float seconds);

  private:
    // Long enough to calm a sensor's jitter, short enough not to feel late.
    static constexpr float kSmoothing_s = 0.05f;

    bool present_ = false;
    std::optional<Vec3> latest_;
    Vec3 acceleration_{0.0f};
    ScreenOrientation reported_ = ScreenOrientation::Unknown;
    Vec2 screen_{1280.0f, 720.0f};
    std::optional<TiltScript> script_;
};

}  // namespace engine
