#pragma once
// The options panel's two tabs, graphics and account: each tab button lights
// its highlight, inks its caption and shows its contents. Opens on graphics.
#include "engine/core/component.hpp"
#include "engine/ui/text.hpp"

namespace game {

class Option : public engine::Component {
  public:
    engine::GameObject* graphicsSelected = nullptr;
    engine::GameObject* accountSelected = nullptr;
    engine::Text* graphicsText = nullptr;
    engine::Text* accountText = nullptr;
    engine::GameObject* graphicsContent = nullptr;
    engine::GameObject* accountContent = nullptr;

    // First frame: the graphics tab, its sound included.
    void Start() override { _Graphics(); }
    void _Graphics() { Select(true); }
    void _Account() { Select(false); }

  private:
    void Select(bool graphics);
};

}  // namespace game
