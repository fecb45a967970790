/*
 * Turns the [upgrades] table into an UpgradeData and works out what steps cost and give.
 * ReadUpgradeData starts from the struct's defaults and overwrites them list by list, checking
 * each list's length before reading its elements by path. PriceOf multiplies a car's first price
 * by a step's factor, PriceOfEverything sums that over cars and steps, and EffectsOf scales the
 * per-step gains by the steps bought. The price lookup needs firstStepPrice to hold at least one
 * entry.
 */
#include "game/vehicle/upgrade_data.hpp"

#include <algorithm>
#include <cmath>

#include "content/cars/player_cars.hpp"
#include "engine/core/data_file.hpp"

namespace game {
namespace {

// Each effect's key under [upgrades]; its range is in the tuning's range table.
struct EffectKey {
    const char* key;
    float UpgradeEffects::*field;
};
// A new effect needs a row here to be read and a line in EffectsOf to be scaled. A key listed here
// becomes mandatory wherever [upgrades] exists.
constexpr EffectKey kEffects[] = {
    {"topSpeedPerStep", &UpgradeEffects::topSpeed_mps},
    {"accelerationPerStep", &UpgradeEffects::accelerationGain},
    {"nitroBurnCutPerStep", &UpgradeEffects::nitroBurnCut},
    {"nitroRefillPerStep", &UpgradeEffects::nitroRefill_per_s},
    {"brakesPerStep", &UpgradeEffects::brakeGain},
    {"handlingPerStep", &UpgradeEffects::steerGain},
};

// The list at upgrades.<key>, `count` long.
const toml::array& ListOf(const engine::DataReader& read, const toml::table& upgrades,
                          const std::string& key, size_t count) {
    const toml::node* node = upgrades.get(key);
    const toml::array* list = node ? node->as_array() : nullptr;
    // A missing key and a value that is not an array both leave `list` null. The failure points at
    // the value if there is one, otherwise at the whole table.
    if (!list || list->size() != count) {
        read.Fail(node ? *node : upgrades,
                  "upgrades." + key + " should be a list of " + std::to_string(count) + " numbers");
    }
    // Dereferencing here relies on Fail not returning.
    return *list;
}

float Scaled(float perStep, int steps) {
    return perStep * static_cast<float>(steps);
}

}  // namespace

int UpgradeData::PriceOf(int car, int bought) const {
    // Has to come before the factor lookup, where kUpgradeSteps would index one past the end.
    if (bought >= kUpgradeSteps) return 0;
    // Clamped at both ends: with three cars, car 7 uses index 2 and car -1 uses index 0.
    const size_t c = std::min(static_cast<size_t>(std::max(car, 0)), firstStepPrice.size() - 1);
    const float price = static_cast<float>(firstStepPrice[c]) *
                        stepPriceFactor[static_cast<size_t>(std::max(bought, 0))];
    // Rounds in tens: 100 coins at a factor of 1.26 make 126, then 12.6, 13 and finally 130.
    return static_cast<int>(std::lround(price / 10.0f)) * 10;
}

long long UpgradeData::PriceOfEverything() const {
    long long total = 0;
    for (size_t car = 0; car < firstStepPrice.size(); ++car) {
        // `step` is the number already bought, so 0 to kUpgradeSteps - 1 meets each purchase once.
        for (int step = 0; step < kUpgradeSteps; ++step) {
            // All kinds share one price ladder, so a step's price is counted once per kind.
            total += kUpgradeKinds * PriceOf(static_cast<int>(car), step);
        }
    }
    return total;
}

UpgradeEffects UpgradeData::EffectsOf(const UpgradeSteps& steps) const {
    const int engine = steps[Upgrade::kEngine];
    const int nitro = steps[Upgrade::kNitro];
    return {.topSpeed_mps = Scaled(perStep.topSpeed_mps, engine),
            .accelerationGain = Scaled(perStep.accelerationGain, engine),
            .nitroBurnCut = Scaled(perStep.nitroBurnCut, nitro),
            .nitroRefill_per_s = Scaled(perStep.nitroRefill_per_s, nitro),
            .brakeGain = Scaled(perStep.brakeGain, steps[Upgrade::kBrakes]),
            .steerGain = Scaled(perStep.steerGain, steps[Upgrade::kHandling])};
}

UpgradeData ReadUpgradeData(const toml::table& tuning, const std::string& fileName) {
    UpgradeData data;
    const toml::table* upgrades = tuning["upgrades"].as_table();
    if (!upgrades) return data;
    const engine::DataReader read(tuning, fileName);
    const size_t cars = static_cast<size_t>(content::kPlayerCarCount);
    // Called only for its length check; the numbers are read by path below.
    ListOf(read, *upgrades, "firstStepPrice", cars);
    // Drops the default entry, which would otherwise stay in front and shift every car's price by
    // one.
    data.firstStepPrice.clear();
    for (size_t car = 0; car < cars; ++car) {
        const std::string path = "upgrades.firstStepPrice[" + std::to_string(car) + "]";
        // The cast drops any fraction, so 149.9 becomes 149.
        data.firstStepPrice.push_back(static_cast<int>(read.Number(path, 0)));
    }
    // The length check also keeps the writes below inside the fixed-size stepPriceFactor.
    const toml::array& factors = ListOf(read, *upgrades, "stepPriceFactor", kUpgradeSteps);
    for (size_t step = 0; step < factors.size(); ++step) {
        const std::string path = "upgrades.stepPriceFactor[" + std::to_string(step) + "]";
        data.stepPriceFactor[step] = static_cast<float>(read.Number(path, 1));
        // Equal neighbours pass: 1, 1.5, 1.5 is accepted, while 1, 1.5, 1.4 fails at index 2.
        if (step > 0 && data.stepPriceFactor[step] < data.stepPriceFactor[step - 1]) {
            read.Fail(*factors.get(step), path +
                                              " is below the step before it: no step may cost "
                                              "less than the one it follows");
        }
    }
    for (const EffectKey& effect : kEffects) {
        const std::string path = "upgrades." + std::string(effect.key);
        if (!upgrades->get(effect.key)) read.Fail(*upgrades, path + " is missing");
        data.perStep.*effect.field = static_cast<float>(read.Number(path, 0));
    }
    return data;
}

}  // namespace game
