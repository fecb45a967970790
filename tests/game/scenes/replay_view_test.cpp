// The REPLAY button of the game-over panel: the last run plays again with its
// controls over it (pause, speed, view, exit), nothing of it is paid twice,
// and the back key leaves it for the menu with the profile as it was.
#include <gtest/gtest.h>

#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/scene_index.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/replay_player.hpp"
#include "game/vehicle/camera_controller.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/vehicle/player_input.hpp"
#include "support/game/game_driver.hpp"

namespace {

using namespace game;

struct WatchedRun {
    // A run that meets traffic for real, so its replay reaches the game-over
    // panel and settles its coins as the run did.
    WatchedRun() : game({.scene = SceneIndex::kGameplay}) {
        GameManager& gm = game.run();
        gm.playerController->playerInput->replayFeed = [frame = 0]() mutable {
            ++frame;
            const int8_t steer = (frame / 50) % 3 == 0 ? 0 : ((frame / 150) % 2 ? 100 : -100);
            return InputSteps{steer, 100, 0};
        };
        for (int k = 0; k < 60 * 300 && !gm.gameover->enabled(); ++k) game.Frames(1);
        EXPECT_TRUE(gm.gameover->enabled());
        coins = engine::PlayerPrefs::GetInt(ProfileKeys::Currency);
        distance = engine::PlayerPrefs::GetFloat(ProfileKeys::TotalDistance);
        game.Tap("Replay Button");
        game.Frames(1);
    }
    ReplayPlayer& player() { return *ReplayPlayer::Find(); }
    double CarZ() { return GameManager::Instance->playerController->transform().position().z; }

    testing_support::GameDriver game;
    int coins = 0;
    float distance = 0.0f;
};

TEST(ReplayView, TheLastRunPlaysAgainAndPaysNothingTwice) {
    WatchedRun w;
    ASSERT_TRUE(w.player().playing());
    EXPECT_TRUE(w.game.ButtonNamed("Replay Exit").gameObject().activeInHierarchy());
    EXPECT_FALSE(GameManager::Instance->gameover->enabled()) << "a fresh run, not the old panel";
    while (!w.player().done()) w.game.Frames(1);
    EXPECT_FALSE(w.player().parting());
    EXPECT_TRUE(GameManager::Instance->gameover->enabled()) << "the replayed run settled its coins";
    w.game.Back();
    w.game.Frames(2);
    EXPECT_EQ(engine::Engine::Current().activeSceneIndex(), SceneIndex::kMainMenu);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ProfileKeys::Currency), w.coins) << "paid once";
    EXPECT_EQ(engine::PlayerPrefs::GetFloat(ProfileKeys::TotalDistance), w.distance);
}

TEST(ReplayView, PauseHoldsTheRunStillAndTheControlsAnswer) {
    WatchedRun w;
    w.game.Run(8.0);
    const double z = w.CarZ();
    w.game.Tap("Replay Pause");
    w.game.Frames(90);
    EXPECT_EQ(w.CarZ(), z) << "paused: nothing moves";
    w.game.Tap("Replay Pause");
    w.game.Frames(10);
    EXPECT_GT(w.CarZ(), z);

    w.game.Tap("Replay Speed");
    EXPECT_EQ(w.player().speed(), 4);
    w.game.Tap("Replay Speed");
    EXPECT_EQ(w.player().speed(), 1);
    const int view = GameManager::Instance->cameraController->cameraSwitchCount;
    w.game.Tap("Replay View");
    EXPECT_NE(GameManager::Instance->cameraController->cameraSwitchCount, view);
    while (!w.player().done()) w.game.Frames(1);
    EXPECT_FALSE(w.player().parting()) << "pausing and switching views change nothing";

    w.game.Tap("Replay Exit");
    w.game.Frames(2);
    EXPECT_EQ(engine::Engine::Current().activeSceneIndex(), SceneIndex::kMainMenu);
}

}  // namespace
