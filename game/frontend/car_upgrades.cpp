/*
 * Shows the browsed car's upgrades and sells their next steps for coins. The profile is the only
 * record of what is bought: Show reads it for a car and ShowRow paints each bar, effect text,
 * price and button from the count. A press runs through _Buy, which checks steps and balance and
 * puts a question, and Purchase, which checks both again before writing. The UpgradeData prices
 * and effects are shared by the labels and the sale, so the price shown is the price charged.
 */
#include "game/frontend/car_upgrades.hpp"

#include <cmath>

#include "engine/prefs/player_prefs.hpp"
#include "game/base/label_formats.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/ui_theme.hpp"
#include "game/util/audio_manager.hpp"
#include "game/util/confirmation.hpp"
#include "game/vehicle/player_controller.hpp"

namespace game {
namespace {

namespace PlayerPrefs = engine::PlayerPrefs;

std::string Percent(float fraction) {
    return "+" + std::to_string(static_cast<int>(std::lround(fraction * 100.0f))) + "%";
}

// Seconds a full tank burns with `cut` taken off the burn.
float NitroSeconds(float cut) {
    // The burn rate shrinks by the cut, so the time grows by 1 / (1 - cut): a cut of 0.2 gives
    // 1.25 times the seconds. The cut must stay below 1, or the divisor reaches zero.
    return (100.0f - PlayerController::kNosBurnFloor) /
           (PlayerController::kNosBurn_per_s * (1.0f - cut));
}

}  // namespace

const char* UpgradeName(Upgrade upgrade) {
    constexpr const char* kNames[kUpgradeKinds] = {"ENGINE", "NITRO", "BRAKES", "HANDLING"};
    // Indexed by the enum's value, so the names must keep the order of Upgrade.
    return kNames[static_cast<size_t>(upgrade)];
}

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
            // The gain is a difference of two burn times because equal cuts don't add equal
            // seconds. With 0.1 a step, the first adds 0.11 of the base time and the second 0.14.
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
    if (row.price) row.price->text = maxed ? "MAX" : FormatCoins(data.PriceOf(car_, bought));
    if (row.buy) row.buy->interactable = !maxed;
}

void CarUpgrades::_Buy(Upgrade upgrade) {
    // Read from the profile at each press, not taken from what the row shows.
    const int bought = StoredUpgrades(car_)[upgrade];
    if (bought >= kUpgradeSteps) {
        PlaySound("NullButton");
        return;
    }
    const int price = data.PriceOf(car_, bought);
    if (PlayerPrefs::GetInt(ProfileKeys::Currency) < price) {
        // The callback is optional, and calling an empty std::function would throw.
        if (coinsShort) coinsShort();
        return;
    }
    // Coins are only spent on a yes, for the car and step asked about.
    const int car = car_;
    Confirmation::Instance->Ask("UPGRADE " + std::string(UpgradeName(upgrade)) + "?",
                                FormatCoins(price) + " COINS",
                                [this, car, upgrade, bought] { Purchase(car, upgrade, bought); });
}

void CarUpgrades::Purchase(int car, Upgrade upgrade, int bought) {
    // A second yes to the same question costs nothing: the first stored bought + 1, so the
    // comparison below no longer matches.
    const int price = data.PriceOf(car, bought);
    const int coins = PlayerPrefs::GetInt(ProfileKeys::Currency);
    // The balance or the steps may have changed while the question was up.
    if (coins < price || StoredUpgrades(car)[upgrade] != bought) return;
    PlaySound("Purchase");
    PlayerPrefs::SetInt(ProfileKeys::Currency, coins - price);
    PlayerPrefs::SetInt(UpgradeKey(upgrade, car), bought + 1);
    // Another car may be on show by now; its row is left alone, and Show reads the new step when
    // this car is browsed again.
    if (car == car_) ShowRow(upgrade, bought + 1);
}

}  // namespace game
