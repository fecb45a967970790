#pragma once
// The cars' upgrades as designed ([upgrades] in assets/data/tuning.toml, beside
// the cars' driving tuning): what each bought step adds to a car as built, and
// what each step costs on each car.
#include <toml++/toml.h>

#include <array>
#include <string>
#include <vector>

#include "game/base/upgrade_steps.hpp"

namespace game {

// What bought steps add to a car as built; all zero is the car as built.
struct UpgradeEffects {
    float topSpeed_mps = 0.0f;       // engine: added to the top speed, and so to nitro's
    float accelerationGain = 0.0f;   // engine: fraction added to the speed gain
    float nitroBurnCut = 0.0f;       // nitro: fraction taken off the burn, so a tank lasts longer
    float nitroRefill_per_s = 0.0f;  // nitro: tank points a second while it is not burning
    float brakeGain = 0.0f;          // brakes: fraction added to the braking
    float steerGain = 0.0f;          // handling: fraction added to the sideways speed
};

struct UpgradeData {
    std::vector<int> firstStepPrice{100};  // coins, by car
    // Each step's price is the car's first step's times its factor.
    std::array<float, kUpgradeSteps> stepPriceFactor{1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    UpgradeEffects perStep;

    // Coins for the car's next step after `bought` steps, rounded to tens; 0
    // when every step is bought. A car past the list pays the last car's.
    int PriceOf(int car, int bought) const;
    // Coins for every step of every upgrade of every car.
    long long PriceOfEverything() const;
    UpgradeEffects EffectsOf(const UpgradeSteps& steps) const;
};

inline constexpr const char* kUpgradeDataFile = "tuning.toml";

// A missing table leaves the defaults; a price list other than one per car, a
// factor list other than one per step or falling, or a value of the wrong kind
// stops the game naming the file, line and reason. The values' ranges are the
// tuning's range table's, checked as the file loads.
UpgradeData ReadUpgradeData(const toml::table& tuning,
                            const std::string& fileName = kUpgradeDataFile);

}  // namespace game
