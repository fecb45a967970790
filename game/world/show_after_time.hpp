#pragma once
// Brings a group of objects back a moment after one of them asked, for
// instance the coins of a row after one coin of it was collected.
#include <vector>

#include "engine/core/component.hpp"

namespace engine {
class GameObject;
}

namespace game {

class ShowAfterTime : public engine::Component {
  public:
    float delay = 0.15f;  // scaled seconds
    std::vector<engine::GameObject*> pickups;

    // Each call schedules its own reappearance; it outlives the caller's deactivation.
    void ShowObjects();

  private:
    void Show();
};

}  // namespace game
