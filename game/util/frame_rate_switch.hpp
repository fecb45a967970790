#pragma once
// Shows the frame-rate label of its object while the player's profile asks for
// it (the options' switch, or a launch with --fps). It sits on a persistent
// object, so the label follows the player through every scene.
#include "engine/core/component.hpp"

namespace game {

class FrameRateSwitch : public engine::Component {
  public:
    void Update() override;

    static bool Shown();
    static void SetShown(bool shown);
};

}  // namespace game
