// What the back key and focus loss do in each state of a run.
#include <gtest/gtest.h>

#include "ad_run_fixture.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/canvas.hpp"
#include "game/base/scene_index.hpp"
#include "game/frontend/main_menu_manager.hpp"
#include "game/run/game_manager.hpp"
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
    if (overlay().showing()) {  // pausing shows an interstitial when one is ready
        game.Back();
        EXPECT_TRUE(overlay().showing()) << "an advertisement is closed by its own button only";
        EXPECT_TRUE(gm().pause->enabled());
        overlay().Close();
    }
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

}  // namespace
