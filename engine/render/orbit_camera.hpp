#pragma once
// Turns its camera around a target point: drag with the mouse or a finger to
// orbit, scroll to move closer, A/D or the arrow keys to turn. Left alone it
// drifts slowly round, so an unattended view still moves.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

class OrbitCamera : public Component {
  public:
    DVec3 target{0.0, 1.0, 0.0};
    float distance = 14.0f;  // world units from the target
    float minDistance = 3.0f;
    float maxDistance = 60.0f;
    float yaw = 30.0f;    // degrees round the vertical axis; 0 looks along +z
    float pitch = 20.0f;  // degrees down towards the target
    float degreesPerPixel = 0.25f;
    float keyDegreesPerSecond = 90.0f;
    float idleDegreesPerSecond = 6.0f;

    void Start() override;
    void LateUpdate() override;

  private:
    void Place();
};

}  // namespace engine
