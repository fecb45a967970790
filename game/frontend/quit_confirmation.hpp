#pragma once
// What a phone game does on the back key at its main menu: it asks whether to
// quit. The question lies over the menu on its own canvas; STAY (or the back
// key again) puts it away, QUIT ends the game (the profile is written on exit).
#include "engine/core/component.hpp"

namespace engine {
class Canvas;
}

namespace game {

class QuitConfirmation : public engine::Component {
  public:
    engine::Canvas* panel = nullptr;

    bool open() const;
    void Open();
    void _Stay();
    void _Quit();
};

}  // namespace game
