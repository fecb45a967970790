// Rain as it plays: spray behind the cars by day, the raindrops on the glass
// from the driver's seat, and the wet road catching the lights at night.
#include "content/places/weather.hpp"
#include "game/run/game_manager.hpp"
#include "game/world/skybox_blender.hpp"
#include "game/world/weather_cycle.hpp"
#include "pictures.hpp"
#include "support/game/game_driver.hpp"

namespace doc_pictures {
namespace {

using namespace game;
using testing_support::GameDriver;
using testing_support::Launch;

void Run(GameDriver& game, double seconds) {
    game.engine.RunFrames(static_cast<int>(seconds * 60.0));
}

void ARainyRun(Pictures& out) {
    GameDriver game({.scene = SceneIndex::kGameplay,
                     .autopilot = true,
                     .car = 3,
                     .window = {{1280, 720}}});
    GameManager& gm = *GameManager::Instance;
    SkyboxBlender& sky = *game.engine.FindObjectOfType<SkyboxBlender>();
    WeatherCycle& weather = *game.engine.FindObjectOfType<WeatherCycle>();
    // Each change of the time of day draws the weather again: held, it is rain.
    weather.held = content::Weather::Rain;
    weather.table.changeSeconds = 0.5f;
    auto phases = [&](int count) {
        for (int i = 0; i < count; ++i) sky.ChangeSkybox();
    };
    Run(game, 4.0);
    phases(3);  // round to the day again, in rain
    Run(game, 10.0);
    out.Shoot(game.engine, "weather-spray.png");
    gm._CameraButton();
    Run(game, 2.0);
    out.Shoot(game.engine, "weather-spray-top.png");
    gm._CameraButton();
    Run(game, 3.0);
    out.Shoot(game.engine, "weather-drops.png");
    gm._CameraButton();
    phases(2);  // night
    Run(game, 4.0);
    out.Shoot(game.engine, "weather-wet-road-night.png");
}

}  // namespace

void WeatherPictures(Pictures& out) {
    ARainyRun(out);
}

}  // namespace doc_pictures
