#pragma once
// A look shared by everything drawn under its object: an opacity and a drawn
// shift, as a panel eases in. Only the look moves; pointers still meet the
// elements where they are laid out, so a tap aimed where a button lands hits
// it mid-animation. Full-bleed backdrops and dims take the fade but not the
// shift, so a sliding panel never bares a screen edge.
#include "engine/core/component.hpp"

namespace engine {

class CanvasGroup : public Component {
  public:
    float alpha = 1.0f;  // multiplies the opacity of the whole subtree
    Vec2 shift{0.0f};    // layout units of the canvas; nested groups add up
};

}  // namespace engine
