#include "game/ads/rewarded_ads.hpp"
#include "game/frontend/back_key.hpp"
#include "game/frontend/main_menu_manager.hpp"
#include "game/scenes/main_menu/menu_parts.hpp"

namespace game::menu_ui {

void BindMenuRewards(MenuBuild& menu) {
    engine::GameObject& o = menu.manager.gameObject();
    auto& rewards = o.AddComponent<RewardedAds>();
    OnClick(*menu.freeCoinsOffer, [&rewards] { rewards._FreeCoins(); });
    o.AddComponent<BackKey>();
}

}  // namespace game::menu_ui
