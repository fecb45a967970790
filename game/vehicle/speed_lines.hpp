#pragma once
// Streaks rushing past the camera once the car is fast: they fade in from
// `fromSpeed` to full at `fullSpeed`, slide back at the car's speed and start
// over each stretch. Only while the camera looks down the road from behind
// the car or from its eye (not from above, nor in a side shot), and never
// under reduced motion.
#include "engine/core/component.hpp"

namespace engine {
class MeshRenderer;
}

namespace game {

class CameraController;
class PlayerController;

class SpeedLines : public engine::Component {
  public:
    engine::MeshRenderer* lines = nullptr;  // a child of the camera
    const PlayerController* car = nullptr;
    const CameraController* chase = nullptr;
    float fromSpeed = 38.0f;  // m/s (152 KM/H)
    float fullSpeed = 52.0f;  // m/s
    float alpha = 0.45f;      // at full strength
    float stretch_m = 20.0f;  // the mesh's repeat along the view

    // 0 (not shown) to 1 for the car's speed now.
    float Strength() const;

    void LateUpdate() override;

  private:
    float slid_m = 0.0f;
};

}  // namespace game
