/*
 * Refreshes a card from the purchase state when it is enabled and on each update, so no purchase
 * has to notify it.
 */
#include "game/frontend/shop_card.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/frontend/shop_purchases.hpp"

namespace game {

void ShopCard::Show() {
    const bool owned = ShopPurchases::Owned(*offer);
    button->interactable = !owned;
    priceText->text = owned ? "OWNED" : ShopPurchases::Find()->PriceOf(*offer);
}

}  // namespace game
