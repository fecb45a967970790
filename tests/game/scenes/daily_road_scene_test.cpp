// A run of the daily road: today's seed, the endless rules without the revive
// offer, and the day's best score kept when it ends.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/canvas.hpp"
#include "game/base/mode_numbers.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/scene_index.hpp"
#include "game/modes/daily_road.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/replay_store.hpp"
#include "game/vehicle/player_controller.hpp"
#include "support/game/game_driver.hpp"

namespace {

using namespace game;

TEST(DailyRoadRun, TodaysRoadEndsAtTheFirstWreckAndKeepsTheDaysBest) {
    testing_support::GameDriver game(
        {.scene = SceneIndex::kGameplay, .profile = [](engine::Prefs& p) {
             // The profile asks for two-way traffic on purpose: the setup below must still come
             // out one-way, because the daily road does not follow the menu's direction.
             p.SetInt(ProfileKeys::CurrentMode, GameMode::kDailyRoad);
             p.SetInt(ProfileKeys::ModeType, TrafficDirection::kTwoWay);
         }});
    GameManager& gm = game.run();
    EXPECT_EQ(gm.setup.mode, GameMode::kDailyRoad);
    EXPECT_EQ(gm.setup.trafficDirection, TrafficDirection::kOneWay);
    EXPECT_EQ(gm.setup.day, Today());
    game.Run(9.0);
    game.Wreck();
    // A single frame after the wreck is enough for the crashed panel to be up, where an ordinary
    // endless run would first wait out the revive offer.
    game.Frames(1);
    EXPECT_FALSE(gm.revive->activeSelf()) << "no revive on the daily road";
    EXPECT_TRUE(gm.crashed->enabled());
    // Long enough for the crashed panel's three seconds to pass and the game over panel to follow.
    game.Run(4.0);
    ASSERT_TRUE(gm.gameover->enabled());
    // The stored best is a whole number, so the score is cut the same way before comparing: 812.9
    // would be kept as 812.
    const int score = static_cast<int>(gm.playerController->score);
    EXPECT_GT(score, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ProfileKeys::DailyBestKey(Today())), score);
    EXPECT_EQ(ReplayStore::Find()->last()->setup.seed, DailySeed(Today()))
        << "every player's road of the day";
}

}  // namespace
