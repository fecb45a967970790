// One `--autopilot` launch plays on past its first run: lost, revived, lost
// again, played again, out to the menu, round the achievements, the options
// and the garage, and into the next mode, all through taps on what is on
// screen, claiming the daily reward and buying an upgrade on the way; and an
// advertisement over a run never holds it up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/canvas.hpp"
#include "game/autopilot/menu_autopilot.hpp"
#include "game/base/mode_numbers.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/upgrade_steps.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/run_tally.hpp"
#include "sdk/ad_runtime.hpp"
#include "support/game/game_driver.hpp"

namespace {

using namespace game;
using testing_support::GameDriver;

// Where the player is, in a word.
std::string Place(GameDriver& game) {
    if (game.engine.activeSceneIndex() == SceneIndex::kGameplay) {
        return GameManager::Instance && GameManager::Instance->gameStarted ? "run" : "";
    }
    if (game.engine.activeSceneIndex() != SceneIndex::kMainMenu || !MainMenuManager::Instance)
        return "";
    const MainMenuManager& mm = game.menu();
    if (mm.options->enabled()) return "options";
    if (mm.achievements->enabled()) return "awards";
    if (mm.carselection->enabled()) return "garage";
    return mm.mainmenu->enabled() ? "menu" : "";
}

TEST(AutopilotRoute, OneLaunchGoesThroughGameOverReviveTheMenuOptionsAndGarageIntoTheNextMode) {
    GameDriver game({.ads = "always", .autopilot = true});
    const RunTally& tally = *RunTally::Find();
    std::vector<std::string> places;
    // Minutes of game time, as the route's runs are driven for a while before they are lost.
    const int limitFrames = 420 * 60;
    int frame = 0;
    for (; frame < limitFrames; ++frame) {
        game.engine.RunFrame();
        const std::string place = Place(game);
        if (!place.empty() && (places.empty() || places.back() != place)) places.push_back(place);
        if (tally.runs == 3 && place == "run") break;
    }
    ASSERT_LT(frame, limitFrames) << "the third run never started";
    // The first two runs show as one: play again goes from a run straight into
    // the next. The main menu lies between the others.
    std::erase(places, "menu");
    EXPECT_EQ(places, (std::vector<std::string>{"run", "awards", "options", "garage", "run"}));
    EXPECT_EQ(tally.gameOvers, 2) << "the revived run and the one played again";
    EXPECT_EQ(tally.revives, 1);
    EXPECT_EQ(game.prefs().GetInt(ProfileKeys::CurrentMode), GameMode::kEndless);
    EXPECT_EQ(game.prefs().GetInt(ProfileKeys::ModeType), TrafficDirection::kTwoWay)
        << "the next mode on the route";
    EXPECT_GT(game.engine.FindObjectOfType<MenuAutopilot>()->stepsTaken(), 20u);
    // The menu round claims the day's reward, whose coins buy car 0's first engine step.
    EXPECT_EQ(game.prefs().GetInt(ProfileKeys::DailyRewardStreak), 1);
    EXPECT_EQ(game.prefs().GetInt(UpgradeKey(Upgrade::kEngine, 0)), 1);
}

// Headless runs never stall behind an advertisement: the autopilot closes it.
TEST(RunAutopilot, ClosesAnAdvertisementOverTheRunOnceItsCountdownAllows) {
    testing_support::GameDriver game(
        {.scene = SceneIndex::kGameplay, .ads = "always", .autopilot = true});
    game.engine.RunFrames(5 * 60);
    game.run()._Pause();  // shows the loaded interstitial
    sdk::AdOverlay& overlay = game.ads();
    ASSERT_TRUE(overlay.showing());
    game.engine.RunFrames(2 * 60);
    EXPECT_TRUE(overlay.showing()) << "not before its countdown";
    game.engine.RunFrames(20 * 60);
    EXPECT_FALSE(overlay.showing());
}

}  // namespace
