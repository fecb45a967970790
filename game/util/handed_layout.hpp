#pragma once
// Mirrors a row of buttons left for right while the player's profile asks for
// left-handed controls, and back when it no longer does. Pairs kept in order
// (a left and a right arrow) swap places after the mirror, so the arrow that
// steers left still sits on the left.
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {

class HandedLayout : public engine::Component {
  public:
    std::vector<engine::RectTransform*> mirrored;
    std::vector<std::pair<engine::RectTransform*, engine::RectTransform*>> keptInOrder;

    void Update() override;
    bool isMirrored() const { return mirrored_; }

  private:
    void Flip();
    bool mirrored_ = false;
};

}  // namespace game
