#pragma once
// Holds the blob shadow at road height under the car, turned with its heading only.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace game {

class PlayerShadow : public engine::Component {
  public:
    engine::GameObject* playerRef = nullptr;
    float shadowVerticalOffset = -0.5f;
    float terrainHeight = 0.0f;

    void ActivateShadow(bool active);
    void Start() override;
    void Update() override;

  private:
    engine::DVec3 baseOffset{0.0};
};

}  // namespace game
