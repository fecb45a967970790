#pragma once
// Drifts a shared material's main colour: every five scaled seconds a
// one-second blend begins towards a new random opaque colour, each from where
// the last one ended. Every object using the material changes with it.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {
class Material;
}

namespace game {

class ChangeColor : public engine::Component {
  public:
    std::shared_ptr<engine::Material> _materialToChange;

    void Start() override;

    engine::Routine CheckAfterTime();
    static engine::Routine LerpFunction(std::shared_ptr<engine::Material> materialToChange,
                                        engine::Color startValue, engine::Color endValue,
                                        float duration);
};

}  // namespace game
