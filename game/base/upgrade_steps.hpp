#pragma once
// A car's four upgrades and how many of their steps the player has bought. The
// steps live in the profile per car, so a car keeps its upgrades when the
// player drives another.
#include <array>
#include <string>

namespace game {

enum class Upgrade { kEngine, kNitro, kBrakes, kHandling };
inline constexpr int kUpgradeKinds = 4;
inline constexpr int kUpgradeSteps = 5;  // steps per upgrade; 0 bought is the car as built

struct UpgradeSteps {
    std::array<int, kUpgradeKinds> bought{};  // by Upgrade, each 0..kUpgradeSteps

    int operator[](Upgrade u) const { return bought[static_cast<size_t>(u)]; }
    int& operator[](Upgrade u) { return bought[static_cast<size_t>(u)]; }
    bool operator==(const UpgradeSteps&) const = default;
};

// "UpgradeEngine3" for car 3's engine.
std::string UpgradeKey(Upgrade upgrade, int car);
// The car's stored steps; a value outside 0..kUpgradeSteps (mended at launch
// anyway) reads as the nearest end.
UpgradeSteps StoredUpgrades(int car);

}  // namespace game
