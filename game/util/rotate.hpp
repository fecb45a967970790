#pragma once
// Spins an object about one of its own axes in real time, so pickups and menu
// props keep turning through slow motion and pauses.
#include "engine/core/component.hpp"

namespace game {

class Rotate : public engine::Component {
  public:
    enum AXIS { X = 0, Y = 1, Z = 2 };

    float speed = 0.0f;  // degrees per real second
    AXIS _axis = Y;

    void Update() override;
};

}  // namespace game
