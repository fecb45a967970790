#pragma once
// Grows the label and settles it back each time its text changes: a countdown's beat.
#include <string>

#include "engine/core/component.hpp"

namespace engine {
class Text;
}

namespace game {

class PopOnChange : public engine::Component {
  public:
    engine::Text* label = nullptr;
    float popScale = 1.35f;
    float seconds = 0.3f;
    // Each showing pops again.
    void OnEnable() override { shown_.clear(); }
    void LateUpdate() override;

  private:
    std::string shown_;
    float age_ = 1e9f;
};

}  // namespace game
