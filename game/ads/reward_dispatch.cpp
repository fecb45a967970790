#include "game/ads/reward_dispatch.hpp"

#include <array>

#include "engine/core/engine.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/canvas.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/scene_index.hpp"
#include "game/frontend/car_selection.hpp"
#include "game/frontend/main_menu_manager.hpp"
#include "game/run/game_manager.hpp"
#include "game/util/audio_manager.hpp"

namespace game {
namespace {

namespace PlayerPrefs = engine::PlayerPrefs;

void GrantFreeCoins() {
    PlayerPrefs::SetInt(ProfileKeys::Currency,
                        PlayerPrefs::GetInt(ProfileKeys::Currency) + kFreeCoinsReward);
    AudioManager::Instance->PlaySFX("CoinReceived");
}

void GrantDoubleReward() {
    GameManager::Instance->DoubleReward();
}

void GrantRevive() {
    GameManager::Instance->OnRevive();
}

// Unlocks the next level only from the furthest level reached; from an earlier
// one it jumps to the furthest without unlocking more.
void GrantLevelSkip() {
    const int reached = PlayerPrefs::GetInt(ProfileKeys::LevelReached);
    if (reached < PlayerPrefs::GetInt(ProfileKeys::CurrentLevel) + 1) {
        PlayerPrefs::SetInt(ProfileKeys::LevelReached, reached + 1);
    }
    PlayerPrefs::SetInt(ProfileKeys::CurrentLevel, PlayerPrefs::GetInt(ProfileKeys::LevelReached));
    if (GameManager::Instance) GameManager::Instance->loading->SetEnabled(true);
    engine::SceneManager::LoadScene(SceneIndex::kGameplay);
}

// One watched advertisement towards the car browsed in the garage.
void GrantCarUnlock() {
    MainMenuManager::Instance->GetComponent<CarSelection>()->OnCarUnlock();
}

struct Grant {
    bool PendingRewardFlags::*flag;
    void (*apply)();
};

constexpr std::array<Grant, 5> kGrantOrder{{
    {&PendingRewardFlags::freeCoinsButtonPressed, GrantFreeCoins},
    {&PendingRewardFlags::doubleRewardButtonPressed, GrantDoubleReward},
    {&PendingRewardFlags::reviveButtonPressed, GrantRevive},
    {&PendingRewardFlags::skipLevelButtonPressed, GrantLevelSkip},
    {&PendingRewardFlags::carUnlockButtonPressed, GrantCarUnlock},
}};

}  // namespace

void DispatchReward(PendingRewardFlags& flags) {
    for (const Grant& grant : kGrantOrder) {
        if (!(flags.*grant.flag)) continue;
        flags.*grant.flag = false;
        grant.apply();
        return;
    }
}

}  // namespace game
