#pragma once
// Breathes an interface element's size gently about its pivot, so a mark
// draws the eye without moving what is around it.
#include "engine/core/component.hpp"

namespace game {

class Pulse : public engine::Component {
  public:
    float amplitude = 0.06f;     // largest growth, as a fraction of the size
    float periodSeconds = 1.4f;  // real seconds per breath

    void OnEnable() override { age_ = 0.0f; }
    void Update() override;

  private:
    float age_ = 0.0f;
};

}  // namespace game
