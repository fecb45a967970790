#pragma once
// Fades a dissolve copy of a car body from fully dissolved to solid over
// `speed` seconds, then shows the real body and switches itself off. The chase
// camera shows the car from the side meanwhile.
#include <memory>

#include "engine/core/component.hpp"

namespace engine {
class Material;
class Transform;
}  // namespace engine

namespace game {

class DissolveOverTime : public engine::Component {
  public:
    std::shared_ptr<engine::Material> _material;  // its "_Dissolve" is animated
    engine::GameObject* go = nullptr;             // the real body
    float speed = 0.5f;                           // seconds

    void OnEnable() override;
    float dissolve() const { return lerpAmount; }

  private:
    engine::Routine Fade(float duration);
    float lerpAmount = 0.0f;
    engine::Transform* reference = nullptr;
};

}  // namespace game
