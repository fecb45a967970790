#include "game/frontend/car_upgrades.hpp"

#include <cmath>

#include "engine/prefs/player_prefs.hpp"
#include "game/base/label_formats.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/ui_theme.hpp"
#include "game/util/audio_manager.hpp"
#include "game/vehicle/player_controller.hpp"

namespace game {
namespace {

namespace PlayerPrefs = engine::PlayerPrefs;

std::string Percent(float fraction) {
    return "+" + std::to_string(static_cast<int>(std::lround(fraction * 100.0f))) + "%";
}

// Seconds a full tank burns with `cut` taken off the burn.
float NitroSeconds(float cut) {
    return (100.0f - PlayerController::kNosBurnFloor) /
           (PlayerController::kNosBurn_per_s * (1.0f - cut));
}

}  // namespace

std::string UpgradeEffectLabel(Upgrade upgrade, const UpgradeData& data, int bought) {
    if (bought >= kUpgradeSteps) return "FULLY UPGRADED";
    const UpgradeEffects& step = data.perStep;
    switch (upgrade) {
        case Upgrade::kEngine:
            return "+" +
                   std::to_string(
                       static_cast<int>(std::lround(step.topSpeed_mps * kSpeedDisplayFactor))) +
                   " KM/H, " + Percent(step.accelerationGain) + " PULL";
        case Upgrade::kNitro: {
            const float now = NitroSeconds(step.nitroBurnCut * static_cast<float>(bought));
            const float next = NitroSeconds(step.nitroBurnCut * static_cast<float>(bought + 1));
            return "+" + FormatFixed(next - now, 1) + " S NITRO, REFILLS " +
                   FormatFixed(step.nitroRefill_per_s * static_cast<float>(bought + 1), 1) + "/S";
        }
        case Upgrade::kBrakes:
            return Percent(step.brakeGain) + " BRAKING";
        case Upgrade::kHandling:
            return Percent(step.steerGain) + " STEERING";
    }
    return "";
}

void CarUpgrades::Show(int car) {
    car_ = car;
    const UpgradeSteps steps = StoredUpgrades(car);
    for (int u = 0; u < kUpgradeKinds; ++u) ShowRow(static_cast<Upgrade>(u), steps.bought[u]);
}

void CarUpgrades::ShowRow(Upgrade upgrade, int bought) {
    Row& row = rows[static_cast<size_t>(upgrade)];
    for (size_t s = 0; s < row.steps.size(); ++s) {
        row.steps[s]->color = static_cast<int>(s) < bought ? UiTheme::kAccent : UiTheme::kTrack;
    }
    if (row.effect) row.effect->text = UpgradeEffectLabel(upgrade, data, bought);
    const bool maxed = bought >= kUpgradeSteps;
    if (row.price) row.price->text = maxed ? "MAX" : std::to_string(data.PriceOf(car_, bought));
    if (row.buy) row.buy->interactable = !maxed;
}

void CarUpgrades::_Buy(Upgrade upgrade) {
    const std::string key = UpgradeKey(upgrade, car_);
    const int bought = StoredUpgrades(car_)[upgrade];
    if (bought >= kUpgradeSteps) {
        PlaySound("NullButton");
        return;
    }
    const int price = data.PriceOf(car_, bought);
    const int coins = PlayerPrefs::GetInt(ProfileKeys::Currency);
    if (coins < price) {
        if (coinsShort) coinsShort();
        return;
    }
    PlaySound("Purchase");
    PlayerPrefs::SetInt(ProfileKeys::Currency, coins - price);
    PlayerPrefs::SetInt(key, bought + 1);
    ShowRow(upgrade, bought + 1);
}

}  // namespace game
