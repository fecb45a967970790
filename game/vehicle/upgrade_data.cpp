#include "game/vehicle/upgrade_data.hpp"

#include <algorithm>
#include <cmath>

#include "content/cars/player_cars.hpp"
#include "game/vehicle/data_range.hpp"

namespace game {
namespace {

// Ranges that keep a car drivable at five steps of everything: the burn never
// reaches nothing, steering never outruns the lane change the traffic allows.
struct EffectRange {
    const char* key;
    float UpgradeEffects::*field;
    float most;
};
constexpr EffectRange kEffects[] = {
    {"topSpeedPerStep", &UpgradeEffects::topSpeed_mps, 3.0f},
    {"accelerationPerStep", &UpgradeEffects::accelerationGain, 0.2f},
    {"nitroBurnCutPerStep", &UpgradeEffects::nitroBurnCut, 0.15f},
    {"nitroRefillPerStep", &UpgradeEffects::nitroRefill_per_s, 5.0f},
    {"brakesPerStep", &UpgradeEffects::brakeGain, 0.3f},
    {"handlingPerStep", &UpgradeEffects::steerGain, 0.1f},
};
constexpr int kMostPrice = 1'000'000;
constexpr float kMostFactor = 100.0f;

class Reader {
  public:
    Reader(const toml::table& table, const std::string& fileName)
        : fileName_(fileName), table_(table) {}

    [[noreturn]] void Fail(const toml::node& where, const std::string& reason) const {
        DataFault(fileName_, where, "upgrades." + reason);
    }

    double Number(const toml::node& node, const std::string& what, double lo, double hi) const {
        return RangedNumber(fileName_, node, "upgrades." + what, lo, hi);
    }

    const toml::array& List(const char* key, size_t count) const {
        const toml::node* node = table_.get(key);
        const toml::array* list = node ? node->as_array() : nullptr;
        if (!list || list->size() != count)
            Fail(node ? *node : table_,
                 std::string(key) + " should be a list of " + std::to_string(count) + " numbers");
        return *list;
    }

    const toml::table& table() const { return table_; }

  private:
    const std::string& fileName_;
    const toml::table& table_;
};

float Scaled(float perStep, int steps) {
    return perStep * static_cast<float>(steps);
}

}  // namespace

int UpgradeData::PriceOf(int car, int bought) const {
    if (bought >= kUpgradeSteps) return 0;
    const size_t c = std::min(static_cast<size_t>(std::max(car, 0)), firstStepPrice.size() - 1);
    const float price = static_cast<float>(firstStepPrice[c]) *
                        stepPriceFactor[static_cast<size_t>(std::max(bought, 0))];
    return static_cast<int>(std::lround(price / 10.0f)) * 10;
}

long long UpgradeData::PriceOfEverything() const {
    long long total = 0;
    for (size_t car = 0; car < firstStepPrice.size(); ++car) {
        for (int step = 0; step < kUpgradeSteps; ++step) {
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
    const Reader read(*upgrades, fileName);
    const toml::array& prices =
        read.List("firstStepPrice", static_cast<size_t>(content::kPlayerCarCount));
    data.firstStepPrice.clear();
    for (const toml::node& price : prices) {
        const std::string what =
            "firstStepPrice[" + std::to_string(data.firstStepPrice.size()) + "]";
        data.firstStepPrice.push_back(static_cast<int>(read.Number(price, what, 10, kMostPrice)));
    }
    const toml::array& factors = read.List("stepPriceFactor", kUpgradeSteps);
    for (size_t step = 0; step < factors.size(); ++step) {
        const float least = step == 0 ? 1.0f : data.stepPriceFactor[step - 1];
        const std::string what = "stepPriceFactor[" + std::to_string(step) + "]";
        data.stepPriceFactor[step] =
            static_cast<float>(read.Number(*factors.get(step), what, least, kMostFactor));
    }
    for (const EffectRange& effect : kEffects) {
        const toml::node* node = read.table().get(effect.key);
        if (!node) read.Fail(read.table(), std::string(effect.key) + " is missing");
        data.perStep.*effect.field =
            static_cast<float>(read.Number(*node, effect.key, 0.0, effect.most));
    }
    return data;
}

}  // namespace game
