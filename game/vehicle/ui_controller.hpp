#pragma once
// An on-screen hold button as a smoothed value: rises to 1 in 0.2 s while
// held and falls back to 0 in 0.2 s after release.
#include "engine/core/component.hpp"

namespace game {

class UIController : public engine::Component {
  public:
    // Buttons settle before PlayerInput reads them in the same frame.
    static constexpr int kExecutionOrder = -200;

    bool pressing = false;
    float input = 0.0f;              // always within 0..1
    const float sensitivity = 5.0f;  // rise per second while pressed
    const float gravity = 5.0f;      // fall per second while released

    // Bound to the button's pointer-pressed and pointer-released events.
    void OnPointerDown() { pressing = true; }
    void OnPointerUp() { pressing = false; }

    void Update() override;
    // A button that disappears under the finger never stays held.
    void OnDisable() override;
};

}  // namespace game
