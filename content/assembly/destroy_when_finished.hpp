#pragma once
// Removes its object once the object's particle system has played and
// stopped: one-shot bursts spawned at a contact clean up after themselves.
#include "engine/core/component.hpp"

namespace content {

class DestroyWhenFinished : public engine::Component {
  public:
    void Update() override;

  private:
    bool seenPlaying_ = false;  // a system that never started is not finished
};

}  // namespace content
