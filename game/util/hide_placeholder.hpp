#pragma once
// Shows placeholders for online content (cross-promotion cards, link buttons)
// only when the device had a network at the first frame; it decides once.
#include <vector>

#include "engine/core/component.hpp"

namespace game {

class HidePlaceholder : public engine::Component {
  public:
    std::vector<engine::GameObject*> placeholders;

    void Start() override;
};

}  // namespace game
