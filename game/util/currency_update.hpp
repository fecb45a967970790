#pragma once
// Keeps a label showing the player's coin balance. It refreshes once a scaled
// second, so a purchase shows within a second and a paused game holds still;
// until the first refresh the label keeps the scene's text.
#include "engine/core/component.hpp"

namespace engine {
class Text;
}

namespace game {

class CurrencyUpdate : public engine::Component {
  public:
    engine::Text* currencyText = nullptr;

    void Start() override;

  private:
    engine::Routine Refresh();
};

}  // namespace game
