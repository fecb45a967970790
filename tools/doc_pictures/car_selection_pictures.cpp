// The garage in the main menu on a locked car and an owned one, the painting
// view mid-blend, the upgrade view part-way through a car's steps, and the
// painted car on the road; locked, painting and upgrade in portrait.
#include "engine/prefs/prefs.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/upgrade_steps.hpp"
#include "game/frontend/car_selection.hpp"
#include "pictures.hpp"
#include "support/game/game_driver.hpp"

namespace doc_pictures {

namespace {

using namespace game;
using testing_support::GameDriver;

// Whole frames of game time, the part of a frame left over dropped.
void Run(GameDriver& game, double seconds) {
    game.engine.RunFrames(static_cast<int>(seconds * 60.0));
}

CarSelection& CarSelectionOf(GameDriver& game) {
    return *game.menu().GetComponent<CarSelection>();
}

void LockedOwnedPaintingAndThePaintOnTheRoad(Pictures& out) {
    // Written before the menu reads it, so every label shows it from the first frame.
    GameDriver game({.scene = SceneIndex::kMainMenu,
                     .profile =
                         [](engine::Prefs& p) {
                             EarnedBefore(p);
                             p.SetInt(ProfileKeys::Currency, 2450);
                             p.SetInt(ProfileKeys::CarEqquipedKey(2), 1);
                             p.SetInt(ProfileKeys::CarADCountKey(4), 1);
                         },
                     .window = {{1280, 720}}});
    Run(game, 0.3);
    game.menu()._Garage();
    CarSelectionOf(game)._SelectCar(4);
    Run(game, 1.2);
    out.Shoot(game.engine, "garage-locked.png");
    CarSelectionOf(game)._SelectCar(2);
    Run(game, 1.2);
    out.Shoot(game.engine, "garage-owned.png");
    CarSelectionOf(game)._Customize();
    Run(game, 0.3);
    CarSelectionOf(game)._SetColor(9);
    Run(game, 0.45);
    out.Shoot(game.engine, "garage-painting.png");
    Run(game, 1.0);
    CarSelectionOf(game)._Select();
    Run(game, 0.2);

    // The same profile in a run: car 2 in its new paint.
    game.engine.LoadSceneNow(SceneIndex::kGameplay);
    Run(game, 7.0);  // past the countdown
    out.Shoot(game.engine, "garage-paint-on-road.png");
}

void PortraitLockedAndPainting(Pictures& out) {
    GameDriver game({.scene = SceneIndex::kMainMenu,
                     .profile =
                         [](engine::Prefs& p) {
                             EarnedBefore(p);
                             p.SetInt(ProfileKeys::Currency, 2450);
                         },
                     .window = {{720, 1280}}});
    Run(game, 0.3);
    game.menu()._Garage();
    CarSelectionOf(game)._SelectCar(4);
    Run(game, 1.2);
    out.Shoot(game.engine, "garage-locked-portrait.png");
    CarSelectionOf(game)._SelectCar(0);
    CarSelectionOf(game)._Customize();
    Run(game, 0.3);
    CarSelectionOf(game)._SetColor(3);
    Run(game, 0.45);
    out.Shoot(game.engine, "garage-painting-portrait.png");
}

// Car 2 with some steps of three upgrades and every step of its brakes.
void UpgradeView(Pictures& out, engine::Vec2 window, const char* file) {
    GameDriver game({.scene = SceneIndex::kMainMenu,
                     .profile =
                         [](engine::Prefs& p) {
                             EarnedBefore(p);
                             p.SetInt(ProfileKeys::Currency, 2450);
                             p.SetInt(ProfileKeys::CarEqquipedKey(2), 1);
                             p.SetInt(UpgradeKey(Upgrade::kEngine, 2), 3);
                             p.SetInt(UpgradeKey(Upgrade::kNitro, 2), 1);
                             p.SetInt(UpgradeKey(Upgrade::kBrakes, 2), 5);
                         },
                     .window = window});
    Run(game, 0.3);
    game.menu()._Garage();
    CarSelectionOf(game)._SelectCar(2);
    Run(game, 1.2);
    CarSelectionOf(game)._Upgrade();
    Run(game, 0.5);
    out.Shoot(game.engine, file);
}

}  // namespace

void CarSelectionPictures(Pictures& out) {
    LockedOwnedPaintingAndThePaintOnTheRoad(out);
    PortraitLockedAndPainting(out);
    UpgradeView(out, {1280, 720}, "garage-upgrade.png");
    UpgradeView(out, {720, 1280}, "garage-upgrade-portrait.png");
}

}  // namespace doc_pictures
