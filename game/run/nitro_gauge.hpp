#pragma once
// Follows the car's nitro tank (0..100) on a bar.
#include "engine/core/component.hpp"

namespace engine {
class Image;
}

namespace game {

class GameManager;

class NitroGauge : public engine::Component {
  public:
    const GameManager* gameManager = nullptr;
    engine::Image* fill = nullptr;
    void Update() override;
};

}  // namespace game
