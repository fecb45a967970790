// The feel of speed: the cockpit view by day and by night, in landscape and
// portrait, the speed lines, and a car moving over for the horn.
#include <string>

#include "game/base/scene_index.hpp"
#include "game/run/game_manager.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/world/skybox_blender.hpp"
#include "game/world/traffic_car.hpp"
#include "game/world/traffic_pooling.hpp"
#include "pictures.hpp"
#include "support/game/game_driver.hpp"

namespace doc_pictures {

namespace {

using namespace game;
using testing_support::GameDriver;
using testing_support::Launch;

Launch ADrivenRun(engine::Vec2 window) {
    return {.scene = SceneIndex::kGameplay, .autopilot = true, .car = 3, .window = window};
}

void Run(GameDriver& game, double seconds) {
    game.engine.RunFrames(static_cast<int>(seconds * 60.0));
}

std::string Named(const char* stem, engine::Vec2 window) {
    return std::string(stem) + (window.x > window.y ? ".png" : "-portrait.png");
}

// From the third-person view the camera button goes up to the high view, then
// into the cockpit.
void IntoTheCockpit() {
    GameManager::Instance->_CameraButton();
    GameManager::Instance->_CameraButton();
}

void TheCockpitByDayAndNight(Pictures& out) {
    for (const engine::Vec2 window : {engine::Vec2{1280, 720}, engine::Vec2{720, 1280}}) {
        GameDriver game(ADrivenRun(window));
        Run(game, 7.0);
        IntoTheCockpit();
        Run(game, 2.0);
        out.Shoot(game.engine, Named("cockpit-day", window));
        SkyboxBlender& sky = *game.engine.FindObjectOfType<SkyboxBlender>();
        sky.ChangeSkybox();
        sky.ChangeSkybox();
        Run(game, 0.5);
        out.Shoot(game.engine, Named("cockpit-night", window));
    }
}

// The fastest car as the autopilot drives it: the lines stream past in the
// third-person view and in the cockpit once it is fast enough.
void SpeedLinesOnTheFastestCar(Pictures& out) {
    Launch launch = ADrivenRun({1280, 720});
    launch.car = 9;
    GameDriver game(launch);
    PlayerController& car = *GameManager::Instance->playerController;
    auto untilFast = [&] {
        for (int frame = 0; frame < 60 * 40 && car.currentSpeed < 50.0f; ++frame) {
            game.engine.RunFrames(1);
        }
    };
    Run(game, 6.0);
    untilFast();
    out.Shoot(game.engine, "speed-lines.png");
    IntoTheCockpit();
    Run(game, 2.0);
    untilFast();
    out.Shoot(game.engine, "speed-lines-cockpit.png");
}

bool AnyMovingOver(const TrafficPooling& traffic) {
    for (const TrafficCar* car : traffic.pool()) {
        if (car->laneTarget()) return true;
    }
    return false;
}

// The horn blown at the first car ahead in the lane, caught as it moves over.
void TheHornMovesACarOver(Pictures& out) {
    for (const engine::Vec2 window : {engine::Vec2{1280, 720}, engine::Vec2{720, 1280}}) {
        Launch launch = ADrivenRun(window);
        launch.platform = engine::RuntimePlatform::Android;  // the whole row of buttons
        GameDriver game(launch);
        const TrafficPooling& traffic = *game.engine.FindObjectOfType<TrafficPooling>();
        Run(game, 8.0);
        for (int frame = 0; frame < 60 * 30 && !AnyMovingOver(traffic); ++frame) {
            if (frame % 20 == 0) GameManager::Instance->_Horn();
            game.engine.RunFrames(1);
        }
        Run(game, 0.5);
        out.Shoot(game.engine, Named("horn", window));
    }
}

}  // namespace

void SpeedPictures(Pictures& out) {
    TheCockpitByDayAndNight(out);
    SpeedLinesOnTheFastestCar(out);
    TheHornMovesACarOver(out);
}

}  // namespace doc_pictures
