#pragma once
// A trigger volume that answers the player car driving into it. The road's
// volumes recycle the road and move the time of day on this way, so the car
// knows nothing of either. Traffic and the pickups' volumes pass unanswered.
#include <functional>

#include "engine/core/component.hpp"

namespace game {

class PlayerTrigger : public engine::Component {
  public:
    std::function<void()> onPlayerEnter;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
