#pragma once
// Writes the command line's choices after the Preloader, made before it, has
// set a first launch's profile up (its wipe would lose them).
#include "engine/core/component.hpp"
#include "game/scenes/launch_choices.hpp"

namespace game {

class ApplyLaunchChoices : public engine::Component {
  public:
    LaunchChoices choices;
    void Start() override;
};

}  // namespace game
