#pragma once
// Keeps an object active exactly while a canvas is shown. Menus show a panel
// by enabling its canvas and leave its objects active; a panel whose
// components must refresh each time it opens (and whose timed routines must
// end when it closes) puts them on a content object that this follows.
#include "engine/core/component.hpp"

namespace engine {
class Canvas;
}

namespace game {

class ActiveWhileShown : public engine::Component {
  public:
    const engine::Canvas* canvas = nullptr;
    engine::GameObject* content = nullptr;

    // After the frame's handlers and routines, before anything is drawn.
    void LateUpdate() override;
};

}  // namespace game
