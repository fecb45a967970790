#pragma once
// The revive offer's countdown: 5, 4, 3, 2, 1, 0 over five seconds, then the
// crashed panel.
#include "engine/core/component.hpp"

namespace engine {
class Text;
}

namespace game {

class Revive : public engine::Component {
  public:
    engine::Text* _text = nullptr;

    void OnEnable() override;

  private:
    engine::Routine StartTimer(float seconds);
    float lerpAmount = 0.0f;
};

}  // namespace game
