// The autopilot in the whole game: a long endless run in one-way traffic that
// it stays in, near the car's top speed, with nitro and close calls, and a
// star level it completes by steering for the stars.
#include <gtest/gtest.h>

#include "engine/core/random.hpp"
#include "engine/prefs/prefs.hpp"
#include "game/base/mode_numbers.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/scene_index.hpp"
#include "game/run/game_manager.hpp"
#include "game/vehicle/player_controller.hpp"
#include "support/headless_game.hpp"

namespace {

using namespace game;

testing_support::HeadlessGame AutopilotGame(uint64_t seed) {
    engine::LaunchOptions options = testing_support::HeadlessOptions();
    options.seed = seed;
    engine::Random::InitState(seed);  // the headless game leaves the seed to its caller
    game::GameOptions gameOptions = testing_support::HeadlessGameOptions();
    gameOptions.autopilot = true;
    return testing_support::HeadlessGame(options, gameOptions);
}

TEST(AutopilotDrive, ThreeMinutesOfOneWayTrafficNearTopSpeedWithNitro) {
    testing_support::HeadlessGame game = AutopilotGame(10);
    const GameManager& gm = *GameManager::Instance;
    while (!gm.gameStarted) game.engine.RunFrame();
    const PlayerController& car = *gm.playerController;
    double speedSum = 0.0;
    int nitroFrames = 0;
    constexpr int kFrames = 3 * 60 * 60;
    for (int frame = 0; frame < kFrames; ++frame) {
        game.engine.RunFrame();
        speedSum += car.currentSpeed / car.maxSpeed;
        nitroFrames += car.usingNos() ? 1 : 0;
    }
    EXPECT_FALSE(gm.gameOver);
    EXPECT_LE(gm.hits(), 1.0f);
    EXPECT_GT(speedSum / kFrames, 0.7) << "mean speed over the car's top speed";
    EXPECT_GT(nitroFrames, 60) << "a second of nitro at least";
    EXPECT_GT(car.closeCall, 20);
    EXPECT_GT(car.distance, 3.5f);
}

TEST(AutopilotDrive, SteersForTheStarsOfAStarLevel) {
    // Level 9: ten stars on the road. Driving past them takes a minute and a half.
    testing_support::HeadlessGame game = AutopilotGame(4);
    engine::Prefs& prefs = game.engine.Service<engine::Prefs>();
    prefs.SetInt(ProfileKeys::CurrentMode, GameMode::kChallenge);
    prefs.SetInt(ProfileKeys::CurrentLevel, 9);
    prefs.SetInt(ProfileKeys::LevelReached, 9);
    game.engine.LoadSceneNow(SceneIndex::kGameplay);
    const GameManager& gm = *GameManager::Instance;
    while (!gm.gameStarted) game.engine.RunFrame();
    for (int frame = 0; frame < 50 * 60 && !gm.gameOver; ++frame) game.engine.RunFrame();
    EXPECT_TRUE(gm.gameOver);
    EXPECT_EQ(prefs.GetInt(ProfileKeys::LevelReached), 10) << "the level was completed";
}

}  // namespace
