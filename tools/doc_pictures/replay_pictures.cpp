// Recorded runs: the ghost of the best run beside the player, the REPLAY view
// of the last run, and the daily road's card with a week of bests.
#include <cmath>

#include "engine/prefs/player_prefs.hpp"
#include "game/autopilot/autopilot.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/scene_index.hpp"
#include "game/modes/daily_road.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/ghost_car.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/vehicle/player_input.hpp"
#include "pictures.hpp"
#include "support/game/game_driver.hpp"

namespace doc_pictures {

namespace {

using namespace game;
using testing_support::GameDriver;
using testing_support::Launch;

constexpr engine::Vec2 kLandscape{1280, 720};
constexpr engine::Vec2 kPortrait{720, 1280};

// A best run to race: weaving across the lanes on nitro until it is wrecked.
bool DriveABestRun(GameDriver& game) {
    GameManager& gm = game.run();
    if (auto* pilot = gm.playerController->GetComponent<Autopilot>()) pilot->SetEnabled(false);
    uint64_t frame = 0;
    gm.playerController->playerInput->replayFeed = [&frame] {
        const int8_t steer = (frame / 50) % 3 == 0 ? 0 : ((frame / 150) % 2 ? 100 : -100);
        return InputSteps{steer, 100, 0};
    };
    for (; !gm.gameover->enabled() && frame < 60 * 400; ++frame) game.engine.RunFrame();
    gm.playerController->playerInput->replayFeed = nullptr;
    return gm.gameover->enabled();
}

// The autopilot drives the next run; the picture waits for the best's ghost
// to be a few car lengths ahead in another lane.
void Ghost(Pictures& out, engine::Vec2 window, const std::string& file) {
    GameDriver game(
        Launch{.scene = SceneIndex::kGameplay, .autopilot = true, .car = 3, .window = window});
    if (!DriveABestRun(game)) return out.Note(file, false);
    game.engine.LoadSceneNow(SceneIndex::kGameplay);
    const GhostCar* ghost = game.engine.FindObjectOfType<GhostCar>();
    const engine::Transform& car = game.run().playerController->transform();
    auto framed = [&] {
        const double across = ghost->transform().position().x - car.position().x;
        return ghost->driving() && ghost->lead_m() < -8.0 && ghost->lead_m() > -16.0 &&
               std::abs(across) > 2.5;
    };
    for (int frame = 0; ghost && frame < 60 * 20 && !framed(); ++frame) game.engine.RunFrame();
    if (!ghost || !framed()) return out.Note(file, false);
    out.Shoot(game.engine, file);
}

// The last run played again from the game-over card.
void ReplayView(Pictures& out, engine::Vec2 window, const std::string& file) {
    GameDriver game(Launch{.scene = SceneIndex::kGameplay, .car = 3, .window = window});
    if (!DriveABestRun(game)) return out.Note(file, false);
    game.Run(0.5);
    game.Tap("Replay Button");
    game.Run(12.0);
    out.Shoot(game.engine, file);
}

// A week of the daily road, some days played.
void DailyCard(Pictures& out, engine::Vec2 window, const std::string& file) {
    GameDriver game(Launch{.scene = SceneIndex::kMainMenu,
                           .profile =
                               [](engine::Prefs& p) {
                                   testing_support::PlayerSomeWayIn(p);
                                   const int today = Today();
                                   const int bests[] = {1840, 0, 2675, 990, 0, 0, 1203};
                                   for (int d = 0; d < 7; ++d) {
                                       if (bests[d])
                                           p.SetInt(ProfileKeys::DailyBestKey(today - d), bests[d]);
                                   }
                               },
                           .window = window});
    game.Run(0.3);
    game.menu()._Play();
    game.Run(0.6);
    out.Shoot(game.engine, file);
}

}  // namespace

void ReplayPictures(Pictures& out) {
    Ghost(out, kLandscape, "ghost.png");
    Ghost(out, kPortrait, "ghost-portrait.png");
    ReplayView(out, kLandscape, "replay-view.png");
    ReplayView(out, kPortrait, "replay-view-portrait.png");
    DailyCard(out, kLandscape, "modes-daily-road.png");
    DailyCard(out, kPortrait, "modes-daily-road-portrait.png");
}

}  // namespace doc_pictures
