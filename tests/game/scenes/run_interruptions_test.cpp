// What the back key and focus loss do in each state of a run.
#include <gtest/gtest.h>

#include "ad_run_fixture.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input_system.hpp"
#include "engine/ui/canvas.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/base/scene_index.hpp"
#include "game/frontend/main_menu_manager.hpp"
#include "game/run/game_manager.hpp"
#include "game/util/audio_manager.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/world/traffic_car.hpp"
#include "sdk/ad_runtime.hpp"
#include "support/game/game_driver.hpp"

namespace {

using namespace game;

// With advertisements always ready, so pausing may bring an interstitial up.
class RunInterruptionsTest : public AdRunTest {};

TEST_F(RunInterruptionsTest, BackKeyPausesClosesOptionsAndResumes) {
    game.Back();  // during the countdown: nothing to pause yet
    EXPECT_FALSE(gm().pause->enabled());
    game.Run(5.0);
    game.Back();
    ASSERT_TRUE(gm().pause->enabled());
    ASSERT_TRUE(overlay().showing()) << "pausing shows the interstitial loaded at the start";
    game.Back();
    EXPECT_TRUE(overlay().showing()) << "no way out while its countdown runs";
    while (!overlay().countdownDone()) game.engine.RunFrame();
    game.Back();
    EXPECT_FALSE(overlay().showing()) << "back closes it once it may be closed";
    EXPECT_TRUE(gm().pause->enabled()) << "and goes no further than the advertisement";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    gm()._Options();
    game.Back();
    EXPECT_FALSE(gm().options->enabled());
    EXPECT_TRUE(gm().pause->enabled()) << "closing options leaves the game paused";
    game.Back();
    EXPECT_TRUE(gm().gameplay->enabled());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(RunInterruptionsTest, BackKeyAndFocusLossLeaveTheReviveOfferAloneAndBackLeavesGameOver) {
    Crash();
    for (int i = 0; i < 2; ++i) {
        i == 0 ? game.Back() : (game.engine.SetFocus(false), game.engine.RunFrame());
        EXPECT_TRUE(gm().revive->activeInHierarchy());
        EXPECT_FALSE(gm().pause->enabled());
    }
    game.engine.SetFocus(true);
    game.Run(9.0);
    if (overlay().showing()) overlay().Close();
    game.engine.RunFrame();
    ASSERT_TRUE(gm().gameover->enabled());
    game.engine.SetFocus(false);
    game.engine.RunFrame();
    EXPECT_FALSE(gm().pause->enabled()) << "focus loss leaves the game-over panel up";
    game.engine.SetFocus(true);
    // Back is the panel's way out, MENU, and once on its way a second press starts nothing.
    game.ClearPlayed();
    game.Back();
    EXPECT_TRUE(gm().loading->enabled());
    if (overlay().showing()) overlay().Close();
    game.Back();
    EXPECT_EQ(game.Played("ForwardButton"), 1);
    EXPECT_FALSE(gm().pause->enabled());
    game.Run(6.0);
    EXPECT_NE(MainMenuManager::Instance, nullptr) << "in the main menu";
}

TEST_F(RunInterruptionsTest, LosingFocusPausesARunningRunAndKeepsItPaused) {
    game.Run(7.0);
    if (overlay().showing()) overlay().Close();
    game.engine.SetFocus(false);
    game.engine.RunFrame();
    EXPECT_TRUE(gm().pause->enabled());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    if (overlay().showing()) overlay().Close();
    game.engine.SetFocus(true);
    game.Run(1.0);
    EXPECT_TRUE(gm().pause->enabled()) << "coming back does not resume by itself";
}

// A full-screen advertisement over a running run (the one the menu showed as it
// loaded the run, say) holds the whole game as a phone would: the car, the
// traffic, the clocks and the sound stand still, and input waits.
TEST_F(RunInterruptionsTest, AFullScreenAdvertisementHoldsTheRunUntilItCloses) {
    game.Run(7.0);
    ASSERT_FALSE(overlay().showing());
    ASSERT_TRUE(AdsManager::Instance->IsInterstitialLoaded());
    PlayerController& car = *gm().playerController;
    const auto traffic = game.engine.FindObjectsOfType<TrafficCar>();
    ASSERT_FALSE(traffic.empty());
    AdsManager::Instance->ShowInterstitial();
    const engine::DVec3 carAt = car.transform().position();
    const engine::DVec3 trafficAt = traffic.front()->transform().position();
    const float distance = car.distance;
    const float gameTime = engine::Time::time();
    const float music = AudioManager::Instance->musicSource->time();
    game.engine.Service<engine::InputSystem>().PressKey(engine::Key::Escape);
    game.Run(4.0);  // within its countdown
    game.engine.Service<engine::InputSystem>().ReleaseKey(engine::Key::Escape);
    game.Run(16.0);
    EXPECT_EQ(car.transform().position(), carAt);
    EXPECT_EQ(traffic.front()->transform().position(), trafficAt);
    EXPECT_FLOAT_EQ(car.distance, distance);
    EXPECT_FLOAT_EQ(engine::Time::time(), gameTime);
    EXPECT_FLOAT_EQ(AudioManager::Instance->musicSource->time(), music);
    EXPECT_FALSE(gm().pause->enabled()) << "the back key went to the advertisement";
    EXPECT_FALSE(gm().gameOver);
    overlay().Close();
    game.Run(1.0);
    EXPECT_GT(car.transform().position().z, carAt.z + 10.0);
    EXPECT_GT(engine::Time::time(), gameTime);
    EXPECT_GT(AudioManager::Instance->musicSource->time(), music);
}

}  // namespace
