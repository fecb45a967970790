#pragma once
// Keeps the interface's text scale on the profile's choice, every frame: it
// sits on a persistent object, so every scene and a change in the options
// follow it at once.
#include "engine/core/component.hpp"

namespace game {

class TextScaleFollower : public engine::Component {
  public:
    void Update() override;
};

}  // namespace game
