#pragma once
// A priced card of the shop: its button shows the store's price, or OWNED
// once the player has what the card sells for good ("NO ADS"), and then
// takes no more taps.
#include "engine/core/component.hpp"
#include "game/frontend/shop_offers.hpp"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class ShopCard : public engine::Component {
  public:
    const ShopOffer* offer = nullptr;
    engine::Button* button = nullptr;
    engine::Text* priceText = nullptr;

    void OnEnable() override { Show(); }
    // A purchase lands while the shop is open.
    void Update() override { Show(); }

  private:
    void Show();
};

}  // namespace game
