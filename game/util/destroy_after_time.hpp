#pragma once
// Removes a spawned object a moment after it appears. Scaled time: a paused
// game keeps it on screen until play resumes and the rest of the delay passes.
#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"

namespace game {

class DestroyAfterTime : public engine::Component {
  public:
    float delay = 0.5f;  // scaled seconds

    void OnEnable() override;

  private:
    engine::Routine DestroyLater();
};

// The template of a one-shot particle effect, whose every copy removes itself
// once the effect has played out (and not during a pause).
engine::Prefab DestroyedAfterPlaying(engine::Prefab effect);

}  // namespace game
