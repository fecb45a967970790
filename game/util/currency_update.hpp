#pragma once
// Keeps a label showing the player's coin balance. It reads the balance once a
// scaled second, so a purchase shows within a second; coins that arrived count
// up to the new figure over kCountUpSeconds (well inside the second, so the
// next read finds the count done), while a spend shows at once: a price is
// paid, not counted away. Scaled time throughout, so a paused game holds still.
// Until the first read the label keeps the scene's text, and the first read
// writes the balance as it stands.
#include "engine/core/component.hpp"

namespace engine {
class Text;
}

namespace game {

class CurrencyUpdate : public engine::Component {
  public:
    static constexpr float kCountUpSeconds = 0.6f;
    engine::Text* currencyText = nullptr;

    void Start() override;
    void Update() override;

  private:
    engine::Routine Refresh();
    void Show(int coins);

    bool read_ = false;  // the balance has been read once
    int from_ = 0;       // where the running count started
    int target_ = 0;
    int shown_ = 0;
    float counted_ = kCountUpSeconds;  // scaled seconds into the count
};

}  // namespace game
