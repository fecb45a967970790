/*
 * Puts a RewardedAds component on the GameManager's object and has the three buttons call it. The
 * interface must be built first, since all three pointers in `ui` are dereferenced here.
 */
#include "game/scenes/run/run_rewards.hpp"

#include "engine/ui/button.hpp"
#include "game/ads/rewarded_ads.hpp"
#include "game/run/game_manager.hpp"
#include "game/scenes/run/run_interface.hpp"

namespace game {

void BindRunRewards(GameManager& gm, const RunInterface& ui) {
    engine::GameObject& o = gm.gameObject();
    // The listeners keep a reference to this component, so it has to outlive the buttons' clicks.
    auto& rewards = o.AddComponent<RewardedAds>();
    ui.reviveButton->onClick.AddPersistentListener([&rewards] { rewards._Revive(); });
    ui.doubleRewardButton->onClick.AddPersistentListener([&rewards] { rewards._2xReward(); });
    ui.skipButton->onClick.AddPersistentListener([&rewards] { rewards._SkipLevel(); });
}

}  // namespace game
