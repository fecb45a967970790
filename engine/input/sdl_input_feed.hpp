#pragma once
// Turns SDL's keyboard, mouse, touch, controller and sensor events into
// InputEvents and readings. Owns the open game controllers, the open
// accelerometer and the mapping of SDL finger ids to the small pointer ids
// the game sees.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/input/vibration.hpp"

union SDL_Event;
struct _SDL_GameController;
struct _SDL_Sensor;
struct _SDL_Haptic;

namespace engine {

class InputSystem;

// Window points to drawable pixels, with y flipped to a bottom-left origin.
struct PixelMapping {
    Vec2 windowPoints{1.0f};
    Vec2 drawablePixels{1.0f};
};

class SdlInputFeed {
  public:
    SdlInputFeed() = default;
    ~SdlInputFeed();
    SdlInputFeed(const SdlInputFeed&) = delete;
    SdlInputFeed& operator=(const SdlInputFeed&) = delete;

    // Returns true when the event was an input event (handled or not).
    bool Feed(const SDL_Event& event, InputSystem& input, const PixelMapping& mapping);
    // Opens the device's accelerometer, if it has one, and reports it and the
    // screen's orientation; later calls do nothing.
    void OpenAccelerometer(InputSystem& input);
    // Rumbles every open game controller and, on a phone, its vibrator.
    void Vibrate(const VibrationPulse& pulse);

  private:
    int PointerIdFor(int64_t finger, bool allocate);
    void ReleaseFinger(int64_t finger);

    static constexpr int kMaxFingers = 10;
    std::array<int64_t, kMaxFingers> fingers_{};
    std::array<bool, kMaxFingers> fingerUsed_{};
    std::vector<_SDL_GameController*> controllers_;
    bool accelerometerTried_ = false;
    _SDL_Sensor* accelerometer_ = nullptr;
    [[maybe_unused]] bool vibratorTried_ = false;  // read on Android only
    _SDL_Haptic* vibrator_ = nullptr;
};

}  // namespace engine
