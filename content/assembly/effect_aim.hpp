#pragma once
// Turns an instantiated effect to its look's direction, relative to the pose
// it was instantiated with: callers place bursts with a plain rotation (often
// none), while a look may spray upwards.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace content {

class EffectAim : public engine::Component {
  public:
    explicit EffectAim(engine::Quat aimToApply) : aim(aimToApply) {}
    engine::Quat aim;

    // After Instantiate has set the pose, before the system's OnEnable plays it.
    void Awake() override;
};

}  // namespace content
