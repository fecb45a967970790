// The horn in a run: its button on the display and its key sound it, and the
// car ahead in the player's lane moves over for it.
#include <gtest/gtest.h>

#include <cmath>

#include "content/road/road_layout.hpp"
#include "engine/input/input_system.hpp"
#include "game/base/scene_index.hpp"
#include "game/run/game_manager.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/world/traffic_car.hpp"
#include "game/world/traffic_pooling.hpp"
#include "support/game/game_driver.hpp"

namespace {

using namespace game;

// Runs a started game, lines two traffic cars up in the player's lane and sounds the horn first by
// its button and then by key H. The nearest lane centre to the player's x gives the spot where
// both cars are placed. Each press is judged by the running count of Horn sounds and by which car
// has gained a lane target. The pause comes last, because it hides the display the button sits on.
double LaneOf(double x) {
    double lane = content::road::LaneCenterX(0);
    for (int i = 0; i < content::road::kLaneCount; ++i) {
        const double c = content::road::LaneCenterX(i);
        if (std::abs(c - x) < std::abs(lane - x)) lane = c;
    }
    return lane;
}

TEST(HornScene, TheButtonAndItsKeySoundTheHornAndTheCarAheadMovesOver) {
    testing_support::GameDriver game({.scene = SceneIndex::kGameplay});
    game.Run(7.0);
    GameManager& gm = game.run();
    ASSERT_TRUE(gm.gameStarted);
    const engine::DVec3 player = gm.playerController->transform().position();
    TrafficPooling& traffic = game.Find<TrafficPooling>();
    // The road cleared far ahead, then one car and another behind it in the player's lane.
    for (TrafficCar* car : traffic.pool()) {
        // Each pooled car keeps its own x and y and changes only its distance, so none but the two
        // placed below is close ahead.
        engine::DVec3 at = car->transform().position();
        car->transform().SetPosition({at.x, at.y, player.z + 250.0});
    }
    TrafficCar& first = *traffic.pool()[0];
    TrafficCar& second = *traffic.pool()[1];
    for (TrafficCar* car : {&first, &second}) {
        car->gameObject().SetActive(true);
        car->transform().SetPosition({LaneOf(player.x), 0.0, player.z + 30.0});
    }
    // The loop left both cars at 30 m; moving this one to 36 m makes the first the nearer.
    second.transform().SetPosition({LaneOf(player.x), 0.0, player.z + 36.0});
    game.ClearPlayed();

    game.Tap("Horn Button");
    EXPECT_EQ(game.Played("Horn"), 1);
    EXPECT_TRUE(first.laneTarget());
    EXPECT_FALSE(second.laneTarget());

    auto& input = game.engine.Service<engine::InputSystem>();
    input.PressKey(engine::Key::H);
    game.Frames(1);
    input.ReleaseKey(engine::Key::H);
    game.Frames(1);
    EXPECT_EQ(game.Played("Horn"), 2);
    // The first car already has its target, so the second press reaches the next car in the lane.
    EXPECT_TRUE(second.laneTarget()) << "the key taps the button";
    EXPECT_NE(*second.laneTarget(), *first.laneTarget()) << "each to a lane of its own";

    gm._Pause();
    game.Frames(1);
    input.PressKey(engine::Key::H);
    game.Frames(1);
    input.ReleaseKey(engine::Key::H);
    game.Frames(1);
    EXPECT_EQ(game.Played("Horn"), 2) << "not while the display is hidden";
}

}  // namespace
