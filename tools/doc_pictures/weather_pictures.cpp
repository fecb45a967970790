// Rain as it plays: spray behind the cars by day and the raindrops on the
// glass from the driver's seat.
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
    GameDriver game(
        {.scene = SceneIndex::kGameplay, .autopilot = true, .car = 3, .window = {{1280, 720}}});
    GameManager& gm = *GameManager::Instance;
    SkyboxBlender& sky = *game.engine.FindObjectOfType<SkyboxBlender>();
    WeatherCycle& weather = *game.engine.FindObjectOfType<WeatherCycle>();
    // Each change of the time of day draws the weather again: held, it is rain.
    weather.held = content::Weather::Rain;
    weather.table.changeSeconds = 0.5f;
    Run(game, 4.0);
    // Round to the day again, in rain.
    for (int i = 0; i < 3; ++i) sky.ChangeSkybox();
    Run(game, 8.0);
    gm._CameraButton();  // the high view, where the spray shows behind every car
    Run(game, 2.0);
    out.Shoot(game.engine, "weather-spray.png");
    gm._CameraButton();  // from the driver's seat
    Run(game, 3.0);
    out.Shoot(game.engine, "weather-drops.png");
}

}  // namespace

void WeatherPictures(Pictures& out) {
    ARainyRun(out);
}

}  // namespace doc_pictures
