#pragma once
// Hides an object a moment after it is shown, in real time, so a toast or a
// flash still goes away on time while the game is paused. Showing the object
// again starts a new wait.
#include "engine/core/component.hpp"

namespace game {

class DisableAfterTime : public engine::Component {
  public:
    float delay = 0.5f;  // real seconds

    void OnEnable() override;

  private:
    engine::Routine DisableLater();
};

}  // namespace game
