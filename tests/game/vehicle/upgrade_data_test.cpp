// The cars' upgrades as designed: the shipped balance (a first step within one
// good run, everything about the price of the cars again), prices that rise
// step by step and stop at the last, effects that grow with the steps of their
// own upgrade only, and a faulty table stopping the game naming the line.
#include "game/vehicle/upgrade_data.hpp"

#include <gtest/gtest.h>

#include "engine/core/assets.hpp"
#include "engine/core/data_file.hpp"
#include "game/frontend/car_data.hpp"
#include "game/scenes/gameplay_settings.hpp"

namespace {

using game::Upgrade;
using game::UpgradeData;
using game::UpgradeSteps;

// A good three-minute run's pay, as the tuning's own comment puts it.
constexpr int kGoodRunCoins = 400;

// Reads the real tuning file with its range checks, so a shipped value out of range stops these
// tests as it would a launch. The asset root set here also serves LoadGarageData.
UpgradeData Shipped() {
    engine::Assets::SetRoot(LANESHIFT_TEST_ASSETS);
    return game::ReadUpgradeData(
        engine::LoadDataFile("tuning.toml", game::GameplaySettings::TuningRanges()));
}

TEST(UpgradeDataTest, TheShippedPricesRiseStepByStepAndCostAboutWhatTheCarsDo) {
    const UpgradeData data = Shipped();
    long long cars = 0;
    for (const game::CarData& car : game::LoadGarageData().cars) cars += car.price;
    EXPECT_LE(data.PriceOf(0, 0), kGoodRunCoins) << "the first good run buys a step";
    // The sum of all upgrade prices must lie strictly between 80% and 120% of the cars' total
    // price. Multiplying before dividing keeps the integer arithmetic from rounding the share to
    // zero.
    EXPECT_GT(data.PriceOfEverything(), cars * 8 / 10);
    EXPECT_LT(data.PriceOfEverything(), cars * 12 / 10);
    for (int car = 0; car < 10; ++car) {
        for (int step = 1; step < game::kUpgradeSteps; ++step) {
            EXPECT_GT(data.PriceOf(car, step), data.PriceOf(car, step - 1)) << car << " " << step;
        }
        EXPECT_EQ(data.PriceOf(car, game::kUpgradeSteps), 0) << "nothing past the last step";
        // A dearer car's first step may cost the same as the one before but never less. Car 0 has
        // none before it to compare with.
        if (car > 0) {
            EXPECT_GE(data.PriceOf(car, 0), data.PriceOf(car - 1, 0)) << car;
        }
    }
}

TEST(UpgradeDataTest, PricesRoundToTensAndEffectsGrowWithTheirOwnUpgradeOnly) {
    UpgradeData data;
    // Two cars are enough: one price that is already round and one that needs rounding.
    data.firstStepPrice = {100, 134};
    data.stepPriceFactor = {1.0f, 1.5f, 2.0f, 3.0f, 4.0f};
    data.perStep = {.topSpeed_mps = 1.0f,
                    .accelerationGain = 0.05f,
                    .nitroBurnCut = 0.1f,
                    .nitroRefill_per_s = 0.5f,
                    .brakeGain = 0.2f,
                    .steerGain = 0.04f};
    // 134 x 1.0 rounds down to 130.
    EXPECT_EQ(data.PriceOf(1, 0), 130);
    EXPECT_EQ(data.PriceOf(1, 1), 200) << "134 x 1.5 = 201";
    // Car 7 falls back to the last entry, and 134 x 4.0 = 536 rounds up to 540.
    EXPECT_EQ(data.PriceOf(7, 4), 540) << "a car past the list pays the last one's";

    // Upgrades not set here stay at no steps, which is why brakeGain is expected to be 0 below
    // although its per-step value is 0.2.
    UpgradeSteps steps;
    steps[Upgrade::kEngine] = 2;
    steps[Upgrade::kNitro] = 1;
    steps[Upgrade::kHandling] = 5;
    const game::UpgradeEffects e = data.EffectsOf(steps);
    // Two engine steps raise both top speed (2 x 1.0) and acceleration (2 x 0.05); one upgrade can
    // feed several effects.
    EXPECT_FLOAT_EQ(e.topSpeed_mps, 2.0f);
    EXPECT_FLOAT_EQ(e.accelerationGain, 0.1f);
    EXPECT_FLOAT_EQ(e.nitroBurnCut, 0.1f);
    EXPECT_FLOAT_EQ(e.nitroRefill_per_s, 0.5f);
    EXPECT_FLOAT_EQ(e.brakeGain, 0.0f);
    EXPECT_FLOAT_EQ(e.steerGain, 0.2f);
    EXPECT_EQ(data.EffectsOf({}).topSpeed_mps, 0.0f) << "no steps: the car as built";
}

std::string Table(const std::string& prices, const std::string& factors,
                  const std::string& last = "handlingPerStep = 0.05") {
    return "[upgrades]\nfirstStepPrice = " + prices + "\nstepPriceFactor = " + factors +
           "\ntopSpeedPerStep = 1.25\naccelerationPerStep = 0.05\nnitroBurnCutPerStep = 0.08\n"
           "nitroRefillPerStep = 0.8\nbrakesPerStep = 0.12\n" +
           last + "\n";
}

const std::string kTen = "[100, 110, 120, 130, 140, 150, 165, 180, 205, 280]";
const std::string kFive = "[1.0, 1.5, 2.2, 3.1, 4.2]";

// As a launch reads the file: its numbers checked against their ranges first.
UpgradeData ReadChecked(const std::string& text) {
    // Single numbers are checked against their ranges before ReadUpgradeData builds the table from
    // them.
    return game::ReadUpgradeData(engine::CheckedData(engine::ParseDataText(text, "tuning.toml"),
                                                     "tuning.toml",
                                                     game::GameplaySettings::TuningRanges()));
}

TEST(UpgradeDataTest, FaultsStopTheGameNamingFileLineAndReason) {
    // The unaltered table must load first, so that each failure below comes from the one thing its
    // case changes.
    EXPECT_EQ(ReadChecked(Table(kTen, kFive)).PriceOf(9, 0), 280);
    EXPECT_EQ(game::ReadUpgradeData(toml::table{}).PriceOf(0, 0), 100) << "no table: defaults";
    struct Case {
        std::string text;
        const char* message;
    };
    // The messages are regular expressions matched against part of the error output, hence the
    // escaped brackets. Equal neighbours are allowed: in 1.5, 1.5, 3.1, 3.0 the fault is reported
    // at index 4, not 2.
    const Case cases[] = {
        {Table("[100, 110]", kFive),
         "tuning.toml:2: upgrades.firstStepPrice is 2 long, outside 10"},
        {"[upgrades]\ntopSpeedPerStep = 1",
         "tuning.toml:1: upgrades.firstStepPrice should be a list of 10 numbers"},
        {Table(kTen, "[1.0, 1.5, 2.2, 3.1]"), "stepPriceFactor is 4 long, outside 5 to 5"},
        {Table(kTen, "[1.0, 1.5, 1.2, 3.1, 4.2]"),
         "tuning.toml:3: upgrades.stepPriceFactor\\[2\\] is below the step before it"},
        {Table(kTen, "[1.0, 1.5, 1.5, 3.1, 3.0]"), "stepPriceFactor\\[4\\] is below"},
        {Table(kTen, "[0.5, 1.5, 2.2, 3.1, 4.2]"), "stepPriceFactor\\[0\\] is 0.5, outside 1"},
        {Table("[100, 110, 120, 130, 140, 150, 165, 180, 205, \"x\"]", kFive),
         "firstStepPrice\\[9\\] should be a number from 10"},
        {Table(kTen, kFive, "handlingPerStep = 0.5"),
         "tuning.toml:9: upgrades.handlingPerStep is 0.5, outside 0 to 0.1"},
        {Table(kTen, kFive, "handlingPerStep = -0.01"), "handlingPerStep is -0.01, outside 0"},
        {Table(kTen, kFive, ""), "upgrades.handlingPerStep is missing"},
    };
    for (const Case& c : cases) {
        // The read ends the process with code 1, so each case runs in a child process and the test
        // itself goes on.
        EXPECT_EXIT(ReadChecked(c.text), testing::ExitedWithCode(1), c.message) << c.text;
    }
}

}  // namespace
