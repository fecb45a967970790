#pragma once
// A bar that follows a percentage label as the loading count writes it, full at its top.
#include "engine/core/component.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class PercentageBar : public engine::Component {
  public:
    const engine::Text* percentage = nullptr;
    engine::Image* fill = nullptr;
    void Update() override;
};

}  // namespace game
