#pragma once
// Turns SDL's keyboard, mouse, touch and controller events into InputEvents.
// Owns the open game controllers and the mapping of SDL finger ids to the
// small pointer ids the game sees.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"

union SDL_Event;
struct _SDL_GameController;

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

  private:
    int PointerIdFor(int64_t finger, bool allocate);
    void ReleaseFinger(int64_t finger);

    static constexpr int kMaxFingers = 10;
    std::array<int64_t, kMaxFingers> fingers_{};
    std::array<bool, kMaxFingers> fingerUsed_{};
    std::vector<_SDL_GameController*> controllers_;
};

}  // namespace engine
