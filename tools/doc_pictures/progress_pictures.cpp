// What keeps a player coming back: the records on the mode cards, the traffic
// cards and the level tiles, NEW RECORD on the game-over card, the gate on the
// road at the mode's best distance, the daily reward on the main menu, a
// chain of close calls on the HUD, the achievements and a mission met on the
// road; landscape and portrait.
#include <ctime>

#include "engine/prefs/player_prefs.hpp"
#include "game/base/mode_numbers.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/records.hpp"
#include "game/base/upgrade_steps.hpp"
#include "game/frontend/daily_reward.hpp"
#include "game/frontend/daily_streak.hpp"
#include "game/frontend/main_menu_manager.hpp"
#include "game/modes/mode_selection.hpp"
#include "game/run/game_manager.hpp"
#include "game/vehicle/player_controller.hpp"
#include "pictures.hpp"
#include "support/game/game_driver.hpp"

namespace doc_pictures {

namespace {

using namespace game;
using testing_support::GameDriver;
using testing_support::Launch;

constexpr engine::Vec2 kLandscape{1280, 720};
constexpr engine::Vec2 kPortrait{720, 1280};

void Run(GameDriver& game, double seconds) {
    game.engine.RunFrames(static_cast<int>(seconds * 60.0));
}

void SomeRecords(engine::Prefs& p) {
    testing_support::PlayerSomeWayIn(p);
    p.SetFloat(BestDistanceKey(GameMode::kEndless, TrafficDirection::kOneWay), 6.42f);
    p.SetFloat(BestDistanceKey(GameMode::kEndless, TrafficDirection::kTwoWay), 3.18f);
    p.SetFloat(BestDistanceKey(GameMode::kNoDamage, TrafficDirection::kTwoWay), 11.05f);
    p.SetFloat(LevelBestKey(0), 820.0f);
    p.SetFloat(LevelBestKey(1), 455.0f);
    p.SetFloat(LevelBestKey(2), 38.4f);
    p.SetFloat(LevelBestKey(3), 312.0f);
}

void MenuRecords(Pictures& out, engine::Vec2 window, const std::string& suffix) {
    GameDriver game(
        Launch{.scene = SceneIndex::kMainMenu, .profile = SomeRecords, .window = window});
    Run(game, 0.3);
    game.menu()._Play();
    Run(game, 0.6);
    out.Shoot(game.engine, "records-modes" + suffix + ".png");
    game.Find<ModeSelection>(game.menu().modeselection)._SelectMode(GameMode::kEndless);
    Run(game, 0.6);
    out.Shoot(game.engine, "records-traffic" + suffix + ".png");
    game.menu()._LevelSelection();
    Run(game, 0.6);
    out.Shoot(game.engine, "records-levels" + suffix + ".png");
}

void GameOverRecord(Pictures& out, engine::Vec2 window, const std::string& suffix) {
    GameDriver game(Launch{.scene = SceneIndex::kGameplay, .window = window});
    Run(game, 7.0);
    if (!game.ReachGameOver()) return out.Note("records-gameover" + suffix + ".png", false);
    Run(game, 0.3);
    out.Shoot(game.engine, "records-gameover" + suffix + ".png");
}

// The gate ahead of the car, a short way before the best run's distance.
void RoadMarker(Pictures& out, engine::Vec2 window, const std::string& suffix) {
    GameDriver game(Launch{
        .scene = SceneIndex::kGameplay,
        .autopilot = true,
        .profile =
            [](engine::Prefs& p) { p.SetFloat(BestDistanceKey(GameMode::kEndless, 0), 0.32f); },
        .window = window});
    Run(game, 9.5);
    out.Shoot(game.engine, "records-road-marker" + suffix + ".png");
}

}  // namespace

// The daily reward waiting on the main menu, on day three of a streak.
void DailyRewardCard(Pictures& out, engine::Vec2 window, const std::string& suffix) {
    GameDriver game(Launch{.scene = SceneIndex::kMainMenu,
                           .profile =
                               [](engine::Prefs& p) {
                                   testing_support::PlayerSomeWayIn(p);
                                   p.SetInt(ProfileKeys::DailyRewardDay,
                                            LocalDayNumber(std::time(nullptr)) - 1);
                                   p.SetInt(ProfileKeys::DailyRewardStreak, 2);
                               },
                           .window = window});
    Run(game, 1.0);
    out.Shoot(game.engine, "daily-reward" + suffix + ".png");
    game.Find<DailyReward>()._Claim();
    Run(game, 0.4);
    out.Shoot(game.engine, "daily-reward-claimed" + suffix + ".png");
}

// A chain of close calls on the HUD, at x3 with its window half run out.
void ChainOnTheHud(Pictures& out, engine::Vec2 window, const std::string& suffix) {
    GameDriver game(Launch{.scene = SceneIndex::kGameplay, .autopilot = true, .window = window});
    Run(game, 7.0);
    PlayerController& car = *game.run().playerController;
    for (int i = 0; i < 3; ++i) {
        car.closeCallChain.Count();
        Run(game, 0.4);
    }
    Run(game, 1.0);
    out.Shoot(game.engine, "play-close-call-chain" + suffix + ".png");
}

// A player well on: a few achievements earned, the rest part of the way.
void AchievementsProfile(engine::Prefs& p) {
    using namespace ProfileKeys;
    testing_support::PlayerSomeWayIn(p);
    for (const int car : {0, 3}) p.SetInt(CarEqquipedKey(car), 1);
    p.SetInt(ColorIndexKey(3), 2);
    p.SetInt(UpgradeKey(Upgrade::kEngine, 3), 2);
    p.SetInt(LifetimeCloseCalls, 240);
    p.SetInt(LongestChain, 6);
    p.SetInt(LifetimeCoins, 14'200);
    p.SetFloat(LifetimeNitro, 212.0f);
    p.SetInt(RunsPlayed, 37);
    p.SetInt(MissionsHanded, 9);  // six met; the slots hold the next three
    for (int slot = 0; slot < 3; ++slot) p.SetInt(IndexedKey(ProfileKeys::Mission, slot), 6 + slot);
    p.SetInt(DailyRewardStreak, 4);
    p.SetFloat(BestDistanceKey(GameMode::kEndless, TrafficDirection::kOneWay), 6.42f);
}

// The notice of what the profile has reached on the way into the menu, then the screen.
void AchievementsScreen(Pictures& out, engine::Vec2 window, const std::string& suffix) {
    GameDriver game(
        Launch{.scene = SceneIndex::kMainMenu, .profile = AchievementsProfile, .window = window});
    Run(game, 0.6);
    out.Shoot(game.engine, "achievements-earned" + suffix + ".png");
    Run(game, 2.0);
    game.menu()._Achievements();
    Run(game, 0.6);
    out.Shoot(game.engine, "achievements" + suffix + ".png");
}

// A mission met during the run: its notice over the road as it happens.
void MissionDoneOnTheRoad(Pictures& out, engine::Vec2 window, const std::string& suffix) {
    GameDriver game(Launch{.scene = SceneIndex::kGameplay, .autopilot = true, .window = window});
    Run(game, 8.0);
    game.run().playerController->closeCall = 5;  // the first mission's five close calls
    Run(game, 0.4);
    out.Shoot(game.engine, "play-mission-done" + suffix + ".png");
}

void ProgressPictures(Pictures& out) {
    AchievementsScreen(out, kLandscape, "");
    AchievementsScreen(out, kPortrait, "-portrait");
    MissionDoneOnTheRoad(out, kLandscape, "");
    MissionDoneOnTheRoad(out, kPortrait, "-portrait");
    MenuRecords(out, kLandscape, "");
    MenuRecords(out, kPortrait, "-portrait");
    GameOverRecord(out, kLandscape, "");
    GameOverRecord(out, kPortrait, "-portrait");
    RoadMarker(out, kLandscape, "");
    RoadMarker(out, kPortrait, "-portrait");
    DailyRewardCard(out, kLandscape, "");
    DailyRewardCard(out, kPortrait, "-portrait");
    ChainOnTheHud(out, kLandscape, "");
    ChainOnTheHud(out, kPortrait, "-portrait");
}

}  // namespace doc_pictures
