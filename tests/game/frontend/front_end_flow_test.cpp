// A launch as a player makes it: boot, main menu, a run and back, with the
// menu autopilot tapping through the interface.
#include <gtest/gtest.h>

#include "game/autopilot/menu_autopilot.hpp"
#include "game/base/mode_numbers.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/scene_index.hpp"
#include "game/run/game_manager.hpp"
#include "game/vehicle/player_controller.hpp"
#include "support/game/game_driver.hpp"

namespace {

using namespace game;
using testing_support::GameDriver;
using testing_support::Launch;

TEST(FrontEndFlow, TheAutopilotPlaysFromTheBootScreenIntoARunAndTheRunComesBackToTheMenu) {
    GameDriver game({.ads = "always", .autopilot = true, .profile = [](engine::Prefs& p) {
                         p.SetInt(ProfileKeys::FirstTime, 1);  // a relaunch: its interstitial too
                         p.SetInt(ProfileKeys::CurrentMode, GameMode::kNoDamage);
                     }});
    game.Run(5.1);
    ASSERT_EQ(game.engine.activeSceneIndex(), SceneIndex::kMainMenu);
    // The ad closed, PLAY, endless, five seconds of loading that stand still
    // while the interstitial shown on leaving the menu covers the game.
    game.Run(21.0);
    ASSERT_EQ(game.engine.activeSceneIndex(), SceneIndex::kGameplay);
    EXPECT_EQ(game.prefs().GetInt(ProfileKeys::CurrentMode), GameMode::kEndless);
    EXPECT_EQ(game.prefs().GetInt(ProfileKeys::ModeType), TrafficDirection::kOneWay);
    game.Run(8.0);
    GameManager& gm = *GameManager::Instance;
    EXPECT_GT(gm.playerController->distance, 0.05f) << "the run's autopilot drives";
    if (game.ads().showing()) game.ads().Close();
    gm._MainMenu();
    game.Run(9.0);  // the interstitial on leaving, closed as it runs out, then the count
    EXPECT_EQ(game.engine.activeSceneIndex(), SceneIndex::kMainMenu);
}

TEST(FrontEndFlow, TheAutopilotTapsOnlyWhatAPlayerCouldTap) {
    GameDriver game({.scene = SceneIndex::kMainMenu, .autopilot = true});
    game.engine.RunFrame();
    MainMenuManager& mm = game.menu();
    engine::Button& play = game.ButtonNamed("Play Button");
    // Not interactable, or under the shop: PLAY is not tapped.
    play.interactable = false;
    game.Run(2.0);
    EXPECT_TRUE(mm.mainmenu->enabled());
    play.interactable = true;
    mm._FreeCash();
    game.Run(2.0);
    EXPECT_TRUE(mm.mainmenu->enabled());
    EXPECT_EQ(game.engine.FindObjectOfType<MenuAutopilot>()->NextStep(), nullptr);
    mm._CloseFreeCash();
    game.Run(0.3);  // it has waited long enough: the tap comes at once
    EXPECT_TRUE(mm.modeselection->enabled()) << "a tap on PLAY, through the interface";
    game.Run(1.0);
    EXPECT_TRUE(mm.loading->enabled()) << "then the endless choice";
}

}  // namespace
