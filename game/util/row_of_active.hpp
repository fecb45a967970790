#pragma once
// Lines up the active children side by side from the left edge, `gap` apart,
// so whichever widgets a screen shows sit together.
#include "engine/core/component.hpp"

namespace game {

class RowOfActive : public engine::Component {
  public:
    float gap = 16.0f;
    void LateUpdate() override;
};

}  // namespace game
