#pragma once
// The back key in the menus (Escape, Android's back key, the pad's B): it does
// what the back arrow of the panel on top does; on the main menu itself it
// asks whether to quit; and it does nothing on the loading count or while an
// advertisement covers the screen.
#include "engine/core/component.hpp"

namespace engine {
class Canvas;
}

namespace game {

class QuitConfirmation;

class BackKey : public engine::Component {
  public:
    const engine::Canvas* mainMenu = nullptr;
    QuitConfirmation* quit = nullptr;

    void Update() override;
};

}  // namespace game
