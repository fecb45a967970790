/*
 * Holds a table of the game's screens, each with its scene, the canvas to look for and a function
 * that opens it. A caller launches a GameDriver at the row's scene and passes both to Reach, which
 * runs a short lead and then the function. The functions call the menu's or the run's own
 * handlers, or press buttons, and step time where the next action needs the last one to have taken
 * hold. Several depend on the profile the game was launched with, such as its coins or the level
 * reached.
 */
#include "support/game/screens.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/frontend/car_selection.hpp"
#include "game/frontend/option.hpp"
#include "game/frontend/shop.hpp"
#include "game/modes/level_selection.hpp"
#include "game/modes/mode_selection.hpp"
#include "game/run/game_manager.hpp"
#include "game/vehicle/player_controller.hpp"

namespace testing_support {

namespace {

namespace SceneIndex = game::SceneIndex;

// Three, two, one, GO! and the two seconds before the run is released.
void PastTheCountdown(GameDriver& g) {
    // Every row that needs a moving run starts with this, so a longer countdown has to be matched
    // here alone.
    g.Run(6.0);
}

// The tile of the furthest level the player may start.
void ChooseTheFrontierLevel(GameDriver& g) {
    // Uses the saved level as a tile index counted from zero: with 15 tiles, a value of 6 presses
    // the seventh, and 15 or more is held to the last, index 14. The panel must have at least one
    // tile.
    game::LevelSelection& levels = g.Find<game::LevelSelection>();
    const int last = levels.buttonsPanel->childCount() - 1;
    const int tile = std::min(g.prefs().GetInt(game::ProfileKeys::LevelReached), last);
    g.Press(*levels.buttonsPanel->GetChild(tile).gameObject().GetComponent<engine::Button>());
}

}  // namespace

// Built on the first call and kept for the life of the program, so references to its rows stay
// valid.
const std::vector<Screen>& Screens() {
    static const std::vector<Screen> screens = {
        {"boot", SceneIndex::kBoot, "Boot Screen", [](GameDriver&) {}},
        {"main menu", SceneIndex::kMainMenu, "Main Menu", [](GameDriver&) {}},
        {"options, graphics", SceneIndex::kMainMenu, "Options",
         [](GameDriver& g) { g.menu()._Options(); }},
        {"options, account", SceneIndex::kMainMenu, "Options",
         [](GameDriver& g) {
             // Opens the panel and gives it six frames before turning to the account side.
             g.menu()._Options();
             g.Run(0.1);
             g.Find<game::Option>()._Account();
         }},
        {"quit question", SceneIndex::kMainMenu, "Quit", [](GameDriver& g) { g.Back(); }},
        {"shop", SceneIndex::kMainMenu, "Shop", [](GameDriver& g) { g.menu()._FreeCash(); }},
        // As FREE COINS opens it.
        {"shop, offers", SceneIndex::kMainMenu, "Shop",
         [](GameDriver& g) { g.Tap("FREE COINS Button"); }},
        {"shop, bundles", SceneIndex::kMainMenu, "Shop",
         [](GameDriver& g) {
             // Unlike the rows that wait for their panel, this one changes the shop's side before
             // any frame has run.
             g.menu()._FreeCash();
             g.Find<game::Shop>()._Bundles();
         }},
        // The store's sheet over the shop, for a coin pack.
        {"store sheet", SceneIndex::kMainMenu, "Store Sheet",
         [](GameDriver& g) {
             // The shop has to be open before the tap, since a label is found only on an enabled
             // canvas. The price is matched as text, so changing it in the shop breaks this row.
             g.menu()._FreeCash();
             g.Run(0.3);
             g.Tap("$4.99");
             g.Run(0.5);
         }},
        {"garage", SceneIndex::kMainMenu, "Garage", [](GameDriver& g) { g.menu()._Garage(); }},
        {"garage, paint", SceneIndex::kMainMenu, "Garage",
         [](GameDriver& g) {
             g.menu()._Garage();
             g.Run(0.3);
             g.Find<game::CarSelection>()._Customize();
         }},
        // The question before coins are spent, on a car the coins cover.
        {"purchase question", SceneIndex::kMainMenu, "Confirmation",
         [](GameDriver& g) {
             // Written here so that the row works with any launch profile, and before the garage
             // opens so that it sees the new sum.
             g.prefs().SetInt(game::ProfileKeys::Currency, 12450);
             g.menu()._Garage();
             g.Run(0.3);
             g.Find<game::CarSelection>()._SelectCar(6);
             g.Find<game::CarSelection>()._Buy();
         }},
        // A car the coins do not cover: the shop, and why it opened.
        {"not enough coins", SceneIndex::kMainMenu, "Notice",
         [](GameDriver& g) {
             // Leaves the currency as launched, so the profile must hold less than car 9 costs;
             // with more, the purchase question would come up instead.
             g.menu()._Garage();
             g.Run(0.3);
             g.Find<game::CarSelection>()._SelectCar(9);
             g.Find<game::CarSelection>()._Buy();
         }},
        {"modes", SceneIndex::kMainMenu, "Mode Selection", [](GameDriver& g) { g.menu()._Play(); }},
        {"traffic choice", SceneIndex::kMainMenu, "Mode Selection",
         [](GameDriver& g) {
             // Choosing a mode needs the panel open, so 0.3 s, or 18 frames, pass first.
             g.menu()._Play();
             g.Run(0.3);
             g.Find<game::ModeSelection>()._SelectMode(0);
         }},
        {"levels", SceneIndex::kMainMenu, "Level Selection",
         [](GameDriver& g) { g.menu()._LevelSelection(); }},
        {"level description", SceneIndex::kMainMenu, "Level Selection",
         [](GameDriver& g) {
             // The level described depends on the profile, as the tile is picked from the saved
             // level reached.
             g.menu()._LevelSelection();
             g.Run(0.3);
             ChooseTheFrontierLevel(g);
             g.Run(2.0);  // typing
         }},
        // A locked tile says which level opens it.
        {"locked level", SceneIndex::kMainMenu, "Notice",
         [](GameDriver& g) {
             // Presses the last tile, which is locked only while the level reached in the profile
             // is below that tile's index.
             g.menu()._LevelSelection();
             g.Run(0.3);
             game::LevelSelection& levels = g.Find<game::LevelSelection>();
             g.Press(*levels.buttonsPanel->GetChild(levels.buttonsPanel->childCount() - 1)
                          .gameObject()
                          .GetComponent<engine::Button>());
         }},
        {"achievements", SceneIndex::kMainMenu, "Achievements",
         [](GameDriver& g) { g.Tap("AWARDS Button"); }},
        {"loading", SceneIndex::kMainMenu, "Loading", [](GameDriver& g) { g.menu()._Loading(); }},
        // A rewarded video over the menu, with a banner, once its close button shows.
        {"advertisement", SceneIndex::kMainMenu, nullptr,
         [](GameDriver& g) {
             // Handed straight to the overlay, so no ad has to be loaded. The overlay is not one
             // of the game's canvases, hence the null canvas name in this row.
             g.ads().ShowBanner({.network = "Test", .heightPixels = 150, .testAd = true});
             g.ads().Present({.network = "Test", .rewarded = true, .testAd = true});
             g.Run(6.0);
         }},
        {"countdown", SceneIndex::kGameplay, "Resume Counter", [](GameDriver&) {}},
        {"driving", SceneIndex::kGameplay, "Gameplay", PastTheCountdown},
        // A mission met on the road: its notice over the driving.
        {"mission met", SceneIndex::kGameplay, "Notice",
         [](GameDriver& g) {
             // The count is set on the player directly instead of driving past cars; the six
             // frames after it let the mission be noticed and its notice appear.
             PastTheCountdown(g);
             g.run().playerController->closeCall = 5;  // the first mission's five
             g.Run(0.1);
         }},
        {"pause", SceneIndex::kGameplay, "Pause",
         [](GameDriver& g) {
             PastTheCountdown(g);
             g.run()._Pause();
         }},
        {"options over the run", SceneIndex::kGameplay, "Options",
         [](GameDriver& g) {
             // Options is reached through the pause panel, as in play, so both handlers run in
             // that order.
             PastTheCountdown(g);
             g.run()._Pause();
             g.run()._Options();
         }},
        {"revive offer", SceneIndex::kGameplay, "Revive",
         [](GameDriver& g) {
             // Stops right after the third hit, with no frame run, so the offer is still to open
             // when this returns.
             PastTheCountdown(g);
             g.Wreck();
         }},
        {"crashed", SceneIndex::kGameplay, "Crashed",
         [](GameDriver& g) {
             // The 5.5 s must outlast the revive offer yet end within the crashed panel's three
             // seconds, or another panel would be up.
             PastTheCountdown(g);
             g.Wreck();
             g.Run(5.5);  // the revive offer runs out
         }},
        {"game over", SceneIndex::kGameplay, "Game Over",
         [](GameDriver& g) {
             // The crashed row's 5.5 s plus that panel's three seconds make 8.5, so 9.0 leaves
             // half a second over. No ad is closed here, unlike in ReachGameOver, so the launch
             // should keep ads from showing.
             PastTheCountdown(g);
             g.Wreck();
             g.Run(9.0);  // the revive offer, then the crashed panel's three seconds
         }},
    };
    return screens;
}

// The name must match in full, comma and all, as in "garage, paint". The reference points into the
// static table and may be kept.
const Screen& ScreenNamed(std::string_view name) {
    for (const Screen& s : Screens()) {
        if (s.name == name) return s;
    }
    throw std::runtime_error("no screen named " + std::string(name));
}

// Does not check the scene: a game launched elsewhere fails inside the row's function, for
// instance when menu() finds no menu. It returns as soon as the screen is asked for, so the caller
// runs further frames until slides and fades are done.
void Reach(GameDriver& game, const Screen& screen, double lead) {
    game.Run(lead);
    screen.open(game);
}

}  // namespace testing_support
