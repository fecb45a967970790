#pragma once
// Fades a body in through its dissolve copy each time the car switches to it
// during the run (the body chosen at the start simply appears).
#include "engine/core/component.hpp"

namespace game {

class DissolveOnShow : public engine::Component {
  public:
    engine::GameObject* dissolveCopy = nullptr;
    void OnEnable() override;
};

}  // namespace game
