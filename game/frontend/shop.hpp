#pragma once
// The shop overlay's three tabs: offers, gold coins and bundles. Opens on gold
// coins. It sells nothing itself: the tabs' contents and price labels are
// scene content, and their buttons are bound to other components' handlers.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/ui/text.hpp"

namespace game {

class Shop : public engine::Component {
  public:
    engine::GameObject* offers = nullptr;
    engine::GameObject* goldCoins = nullptr;
    engine::GameObject* bundles = nullptr;
    engine::Text* offersText = nullptr;
    engine::Text* goldCoinsText = nullptr;
    engine::Text* bundlesText = nullptr;
    // Tab highlights: 0 offers, 1 gold coins, 2 bundles.
    std::vector<engine::GameObject*> selectedImages;
    // Scene content; no code writes them.
    std::vector<engine::Text*> offerPrices;
    std::vector<engine::Text*> goldCoinPrices;
    std::vector<engine::Text*> bundlePrices;

    // First frame: the gold coins tab.
    void Start() override { _GolsCoins(); }
    void _Offers() { SelectTab(0); }
    void _GolsCoins() { SelectTab(1); }
    void _Bundles() { SelectTab(2); }

  private:
    void SelectTab(int tab);
};

}  // namespace game
