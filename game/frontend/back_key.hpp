#pragma once
// The back key in the menus (Escape, Android's back key, the pad's B): it does
// what the back arrow of the panel on screen does, and nothing on a screen
// without one (the main menu itself, the loading count) or while an
// advertisement covers the screen.
#include "engine/core/component.hpp"

namespace game {

class BackKey : public engine::Component {
  public:
    void Update() override;
};

}  // namespace game
