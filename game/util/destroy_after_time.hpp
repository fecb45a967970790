#pragma once
// Removes a spawned object a moment after it appears. Scaled time: a paused
// game keeps it on screen until play resumes and the rest of the delay passes.
#include "engine/core/component.hpp"

namespace game {

class DestroyAfterTime : public engine::Component {
  public:
    float delay = 0.5f;  // scaled seconds

    void OnEnable() override;

  private:
    engine::Routine DestroyLater();
};

}  // namespace game
