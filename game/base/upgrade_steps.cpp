/*
 * Reads a car's bought steps from the profile, one key per upgrade and car, and holds each within
 * the allowed range.
 */
#include "game/base/upgrade_steps.hpp"

#include <algorithm>

#include "engine/prefs/player_prefs.hpp"
#include "game/base/profile_keys.hpp"

namespace game {
namespace {

// Indexed by the value of Upgrade, so the order here must follow the enum's.
constexpr const char* kBases[kUpgradeKinds] = {
    ProfileKeys::UpgradeEngine, ProfileKeys::UpgradeNitro, ProfileKeys::UpgradeBrakes,
    ProfileKeys::UpgradeHandling};

}  // namespace

std::string UpgradeKey(Upgrade upgrade, int car) {
    return ProfileKeys::IndexedKey(kBases[static_cast<size_t>(upgrade)], car);
}

UpgradeSteps StoredUpgrades(int car) {
    UpgradeSteps steps;
    for (int u = 0; u < kUpgradeKinds; ++u) {
        const int stored = engine::PlayerPrefs::GetInt(UpgradeKey(static_cast<Upgrade>(u), car));
        // A stored 7 reads as 5 and a stored -2 as 0; the profile itself is left as it was.
        steps.bought[static_cast<size_t>(u)] = std::clamp(stored, 0, kUpgradeSteps);
    }
    return steps;
}

}  // namespace game
