#pragma once
// The HUD's chain counter: "x2", "x3"... while close calls chain, popping as it
// grows, with a bar that drains as the chain's window runs out; it goes when
// the chain breaks.
#include "engine/core/component.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class PlayerController;

class CloseCallCombo : public engine::Component {
  public:
    PlayerController* car = nullptr;
    engine::GameObject* counter = nullptr;  // shown from x2 on
    engine::Text* multiplierText = nullptr;
    engine::Image* windowFill = nullptr;

    void LateUpdate() override;
};

}  // namespace game
