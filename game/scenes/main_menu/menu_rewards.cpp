/*
 * Binds the shop's free-coins offer and the garage's watch-video button to one RewardedAds
 * component on the manager's object; both buttons and the CarSelection must exist before the call.
 */
#include "engine/ui/button.hpp"
#include "game/ads/rewarded_ads.hpp"
#include "game/frontend/car_selection.hpp"
#include "game/frontend/main_menu_manager.hpp"
#include "game/scenes/main_menu/menu_parts.hpp"

namespace game::menu_ui {

void BindMenuRewards(MenuBuild& menu) {
    engine::GameObject& o = menu.manager.gameObject();
    auto& rewards = o.AddComponent<RewardedAds>();
    OnClick(*menu.freeCoinsOffer, [&rewards] { rewards._FreeCoins(); });
    CarSelection& garage = *o.GetComponent<CarSelection>();
    OnClick(*garage.watchVideoButton->GetComponent<engine::Button>(),
            [&rewards] { rewards._UnlockCar(); });
}

}  // namespace game::menu_ui
