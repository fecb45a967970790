#pragma once
// The cross-promotion rotator: shows one banner at a time, each for `delay`
// real seconds in list order, wrapping around; enabling it starts again from
// the first banner.
#include <vector>

#include "engine/core/component.hpp"

namespace game {

class UTM : public engine::Component {
  public:
    float delay = 5.0f;  // real seconds each banner stays up
    std::vector<engine::GameObject*> utmAds;

    void OnEnable() override;

  private:
    engine::Routine Rotation();

    int index = -1;
    bool warnedEmpty_ = false;
};

}  // namespace game
