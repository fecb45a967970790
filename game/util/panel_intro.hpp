#pragma once
// Eases a panel in each time it is shown, whether its canvas is enabled or
// its object activated: it fades up from clear and rises a little into place
// over `duration` real seconds, so it also plays in a paused game. Its buttons
// take taps from the first frame; only the look moves (see CanvasGroup).
#include "engine/core/component.hpp"

namespace engine {
class CanvasGroup;
}

namespace game {

class PanelIntro : public engine::Component {
  public:
    static constexpr float kDuration = 0.18f;
    float duration = kDuration;  // real seconds
    float rise = 40.0f;          // layout units it travels up into place

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    // Progress 0..1 to the group's look.
    void Apply(float progress);

    engine::CanvasGroup* group_ = nullptr;
    bool shown_ = false;
    float elapsed_ = 0.0f;
};

}  // namespace game
