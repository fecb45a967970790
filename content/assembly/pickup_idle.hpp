#pragma once
// The idle spin, bob and pulse of a pickup's model, about its resting place.
#include "content/pickups/pickup_models.hpp"
#include "engine/core/component.hpp"

namespace content {

class PickupIdle : public engine::Component {
  public:
    IdleMotion motion{};
    float phase_s = 0.0f;  // start offset, so a row of pickups does not move in lockstep

    void Update() override;

  private:
    float time_s_ = 0.0f;
};

}  // namespace content
