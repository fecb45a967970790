// The screenshots under docs/ of the boot screen, the main menu, the options
// tabs (the steering rows with and without a tilt sensor) and the shop, in
// landscape and portrait, and the shop fading in. Drawn in software, so only
// when asked:
// LANESHIFT_WRITE_DOCS=1 build/debug/tests/test_game_frontend --gtest_filter='FrontEndShots*'
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/input_system.hpp"
#include "game/base/profile_keys.hpp"
#include "game/frontend/option.hpp"
#include "support/doc_pictures.hpp"
#include "support/game/game_driver.hpp"

namespace {

using namespace game;
using testing_support::GameDriver;

struct Orientation {
    const char* suffix;
    engine::Vec2 window;
};
constexpr Orientation kOrientations[] = {{"", {1280, 720}}, {"-portrait", {720, 1280}}};

class FrontEndShots : public testing_support::DocPictures {
  protected:
    static void Shot(GameDriver& game, const std::string& file) {
        testing_support::Shoot(game.engine, file);
    }

    // A player with some progress, so the labels show real figures.
    static void Progress(engine::Prefs& p) {
        p.SetInt(ProfileKeys::FirstTime, 1);
        p.SetInt(ProfileKeys::Currency, 12450);
        p.SetFloat(ProfileKeys::TotalDistance, 86.37f);
        p.SetFloat(ProfileKeys::Music, 0.6f);
        p.SetFloat(ProfileKeys::SFX, 0.8f);
        p.SetInt(ProfileKeys::SelectedCarIndex, 3);
    }
};

TEST_F(FrontEndShots, TheBootScreen) {
    for (const Orientation& o : kOrientations) {
        GameDriver game({.profile = Progress, .window = o.window});
        game.Run(2.3);  // a later launch: the count is done and the caption reads LOADING AD...
        Shot(game, std::string("front-boot") + o.suffix + ".png");
    }
}

TEST_F(FrontEndShots, TheMainMenuOptionsAndShop) {
    for (const Orientation& o : kOrientations) {
        GameDriver game({.scene = SceneIndex::kMainMenu, .profile = Progress, .window = o.window});
        const std::string s = o.suffix;
        game.Run(1.5);
        Shot(game, "front-menu" + s + ".png");
        game.menu()._Options();
        game.Run(0.3);
        Shot(game, "front-options-graphics" + s + ".png");
        game.engine.FindObjectOfType<Option>()->_Account();
        game.Run(0.3);
        Shot(game, "front-options-account" + s + ".png");
        game.menu()._CloseOptions();
        game.menu()._FreeCash();
        game.Run(0.3);
        Shot(game, "front-shop" + s + ".png");
    }
}

// The account tab on a phone with a tilt sensor, tilt chosen.
TEST_F(FrontEndShots, TheSteeringRowsWithATiltSensor) {
    for (const Orientation& o : kOrientations) {
        GameDriver game({.scene = SceneIndex::kMainMenu,
                         .profile =
                             [](engine::Prefs& p) {
                                 Progress(p);
                                 p.SetInt(ProfileKeys::SteeringTilt, 1);
                                 p.SetFloat(ProfileKeys::TiltSensitivity, 0.7f);
                             },
                         .window = o.window});
        engine::InputSystem::Current()->accelerometer().SetPresent(true);
        game.Run(0.5);
        game.menu()._Options();
        game.engine.FindObjectOfType<Option>()->_Account();
        game.Run(0.3);
        Shot(game, std::string("front-options-tilt") + o.suffix + ".png");
    }
}

// The shop three frames into its fade, rising over the menu.
TEST_F(FrontEndShots, TheShopFadingIn) {
    GameDriver game({.scene = SceneIndex::kMainMenu, .profile = Progress, .window = {{1280, 720}}});
    game.Run(1.5);
    game.menu()._FreeCash();
    game.engine.RunFrames(2);
    Shot(game, "front-shop-opening.png");
}

}  // namespace
